// Reading a settings file on Windows, with the reason when it cannot be taken, through the
// wide "\\?\" form of its UTF-8 path. The Windows seam covers the calls of a write; a read
// makes the Windows calls directly.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "core/file_read.h"
#include "core/windows_file_system.h"
#include "core/windows_path.h"

namespace {

// ReadFile takes a DWORD count, so a file is read in pieces of at most 1 MiB: 2.5 MiB take three
// calls.
constexpr DWORD kLargestTransfer = 1u << 20;

// Neither copied nor moved, so each handle is closed exactly once, when its owner leaves scope.
class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (handle_ != INVALID_HANDLE_VALUE) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Only the two not-found errors mean Missing; every other error is Unreadable.
ReadFailure FailureOfOpen(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return ReadFailure::Missing;
    case ERROR_ACCESS_DENIED: return ReadFailure::NoPermission;
    default: return ReadFailure::Unreadable;
    }
}

FileContent Failed(ReadFailure failure, DWORD error, long long size = 0)
{
    return {{failure, static_cast<int>(error), size}, {}};
}

}  // namespace

// The FileSystem argument goes unused; it keeps this the signature the header declares.
FileContent ReadRegularFile(const std::string& path, const std::function<bool(std::size_t)>& acceptsSize,
                            FileSystem&)
{
    const std::optional<std::wstring> wide = ExtendedLengthPath(path);
    // A path that cannot be made wide is reported as Missing, with ERROR_INVALID_NAME as the
    // reason.
    if (!wide) return Failed(ReadFailure::Missing, ERROR_INVALID_NAME);
    // Windows refuses to open a folder as a file with "access denied"; it is no file at all.
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return Failed(FailureOfOpen(error), error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failed(ReadFailure::NotARegularFile, 0);

    // Sharing read and write lets other programs keep the file open while it is read; opening with
    // OPEN_EXISTING never creates it.
    const Handle file(::CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) {
        const DWORD error = ::GetLastError();
        return Failed(FailureOfOpen(error), error);
    }
    // A device or pipe can open like a file, so the handle's type is checked before anything is
    // read.
    if (::GetFileType(file.Get()) != FILE_TYPE_DISK) return Failed(ReadFailure::NotARegularFile, 0);
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(file.Get(), &size) == 0) return Failed(ReadFailure::Unreadable, ::GetLastError());
    // The caller's test sees the size as std::size_t; a refused size is still reported in the
    // result.
    if (!acceptsSize(static_cast<std::size_t>(size.QuadPart))) {
        return Failed(ReadFailure::WrongSize, 0, static_cast<long long>(size.QuadPart));
    }

    FileContent content{{ReadFailure::None, 0, static_cast<long long>(size.QuadPart)},
                        std::vector<std::uint8_t>(static_cast<std::size_t>(size.QuadPart))};
    std::size_t done = 0;
    while (done < content.bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(content.bytes.size() - done, kLargestTransfer));
        DWORD count = 0;
        // A successful ReadFile returning 0 bytes means the file ended before its size was read,
        // so it was cut short while being read.
        if (::ReadFile(file.Get(), content.bytes.data() + done, chunk, &count, nullptr) == 0 || count == 0) {
            // With no error recorded for such an early end, ERROR_HANDLE_EOF is given as the
            // reason, so errorNumber never reads 0 on this failure.
            const DWORD error = count == 0 && ::GetLastError() == ERROR_SUCCESS ? ERROR_HANDLE_EOF : ::GetLastError();
            return Failed(ReadFailure::Unreadable, error, static_cast<long long>(size.QuadPart));
        }
        done += count;
    }
    return content;
}

FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize, FileSystem& fileSystem)
{
    return ReadRegularFile(path, [expectedSize](std::size_t size) { return size == expectedSize; }, fileSystem);
}

FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize)
{
    WindowsFileSystem fileSystem;
    return ReadFileOfSize(path, expectedSize, fileSystem);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize)
{
    FileContent content = ReadFileOfSize(path, expectedSize);
    // Any failure, whatever its reason, becomes nothing here.
    if (!content.result) return std::nullopt;
    return std::move(content.bytes);
}
