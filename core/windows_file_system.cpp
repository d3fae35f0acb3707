/*
 * Implements the FileSystem calls on Win32. Unlink turns a UTF-8 path into an extended-length wide
 * path, deletes it through the virtual Delete and maps the Windows error to an errno value. Each
 * WindowsFileSystem override wraps one Windows call and reports success as a bool.
 */
#include "core/windows_file_system.h"

#include <windows.h>

#include <cerrno>

#include "core/windows_path.h"

int FileSystem::Unlink(const std::string& path)
{
    const std::optional<std::wstring> wide = ExtendedLengthPath(path);
    if (!wide) {
        // A path that is not valid UTF-8, or cannot be made absolute, fails as an invalid argument
        // before any file call is made.
        errno = EINVAL;
        return -1;
    }
    if (Delete(*wide)) return 0;
    // Several Windows codes fold into each errno value. A missing file or folder becomes ENOENT;
    // access, sharing and lock conflicts become EACCES; anything else becomes EIO.
    switch (::GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: errno = ENOENT; break;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: errno = EACCES; break;
    default: errno = EIO; break;
    }
    return -1;
}

void* WindowsFileSystem::CreateNew(const std::wstring& path)
{
    // No sharing: a file being written is nobody else's until it is in place, and the
    // clean-up of another write cannot delete it meanwhile.
    const HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_HIDDEN,
                                      nullptr);
    // CreateFileW fails with INVALID_HANDLE_VALUE, not null, so that value is mapped to nullptr as
    // the interface expects.
    return file == INVALID_HANDLE_VALUE ? nullptr : file;
}

bool WindowsFileSystem::Write(void* file, const void* buffer, unsigned long length, unsigned long& written)
{
    DWORD count = 0;
    const bool ok = ::WriteFile(file, buffer, length, &count, nullptr) != 0;
    // `written` is set even when WriteFile fails, so a caller still sees the count the call
    // reported.
    written = count;
    return ok;
}

bool WindowsFileSystem::Flush(void* file) { return ::FlushFileBuffers(file) != 0; }

bool WindowsFileSystem::Close(void* file) { return ::CloseHandle(file) != 0; }

bool WindowsFileSystem::SetAttributes(const std::wstring& path, unsigned long attributes)
{
    return ::SetFileAttributesW(path.c_str(), attributes) != 0;
}

bool WindowsFileSystem::Replace(const std::wstring& from, const std::wstring& to)
{
    return ::MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
}

bool WindowsFileSystem::Delete(const std::wstring& path) { return ::DeleteFileW(path.c_str()) != 0; }
