// The settings files on Windows: the same promises as on other systems, kept with the
// Windows calls. Paths arrive as UTF-8 and go to Windows as wide "\\?\" paths, so that a
// folder named in any language, at any depth, is the folder written.
#include <windows.h>

#include <algorithm>
#include <optional>
#include <random>
#include <string_view>
#include <utility>

#include "core/file_io.h"
#include "core/windows_path.h"

namespace {

constexpr std::wstring_view kTemporaryFileLetters = L"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTemporarySuffixLength = 6;
// Names taken by someone else this often in a row mean something else is wrong.
constexpr int kMostNameAttempts = 100;
// What a replaced file keeps of the old one's attributes (read-only was refused before); a
// new file is marked for backup as Windows marks every new file. The temporary file is
// hidden until then.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
constexpr DWORD kLargestTransfer = 1u << 20;

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (IsOpen()) ::CloseHandle(handle_);
    }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, INVALID_HANDLE_VALUE)) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

// Only a file on a disk counts: a folder cannot be opened like this, and a device or pipe
// named like a settings file must not be read as one.
Handle OpenRegularFile(const std::string& path)
{
    const std::optional<std::wstring> wide = ExtendedLengthPath(path);
    if (!wide) return Handle(INVALID_HANDLE_VALUE);
    Handle file(::CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
    if (file.IsOpen() && ::GetFileType(file.Get()) != FILE_TYPE_DISK) return Handle(INVALID_HANDLE_VALUE);
    return file;
}

std::optional<unsigned long long> SizeOf(const Handle& file)
{
    LARGE_INTEGER size{};
    if (!file.IsOpen() || ::GetFileSizeEx(file.Get(), &size) == 0) return std::nullopt;
    return static_cast<unsigned long long>(size.QuadPart);
}

WriteFailure FailureOf(DWORD error)
{
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_FILE_TOO_LARGE: return WriteFailure::CardFull;
    case ERROR_WRITE_PROTECT: return WriteFailure::ReadOnlyCard;
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return WriteFailure::NoPermission;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE: return WriteFailure::FileInUse;
    case ERROR_NOT_READY:
    case ERROR_NO_MEDIA_IN_DRIVE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_DEVICE_REMOVED:
    case ERROR_MEDIA_CHANGED:
    case ERROR_UNRECOGNIZED_VOLUME:
    case ERROR_INVALID_DRIVE:
    case ERROR_GEN_FAILURE:
    case ERROR_IO_DEVICE:
    case ERROR_CRC:
    case ERROR_SECTOR_NOT_FOUND:
    case ERROR_WRITE_FAULT:
    case ERROR_FILE_NOT_FOUND:                      // what was just created is gone
    case ERROR_PATH_NOT_FOUND: return WriteFailure::CardRemoved;  // the folder path no longer leads to a folder
    case ERROR_DIRECTORY:
    case ERROR_CANT_RESOLVE_FILENAME: return WriteFailure::NotARegularFile;
    default: return WriteFailure::Other;
    }
}

WriteResult Failed(DWORD error, bool opened) { return {FailureOf(error), static_cast<int>(error), opened}; }

// The file a path names, links followed, and its attributes when it exists.
struct WriteTarget {
    std::wstring path;
    std::optional<DWORD> attributes;  // nothing when the file does not exist yet
    DWORD error = ERROR_SUCCESS;      // why the path cannot be used, ERROR_SUCCESS when it can
};

std::optional<std::wstring> FinalPathOf(const std::wstring& link)
{
    const Handle file(::CreateFileW(link.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsOpen()) return std::nullopt;
    const DWORD needed = ::GetFinalPathNameByHandleW(file.Get(), nullptr, 0, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (needed == 0) return std::nullopt;
    std::wstring final(needed, L'\0');
    const DWORD length =
        ::GetFinalPathNameByHandleW(file.Get(), final.data(), needed, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
    if (length == 0 || length >= needed) return std::nullopt;
    final.resize(length);
    return final;
}

WriteTarget FindTarget(const std::string& path)
{
    const std::optional<std::wstring> wide = ExtendedLengthPath(path);
    if (!wide) return {{}, std::nullopt, ERROR_INVALID_NAME};
    WriteTarget target{*wide, std::nullopt, ERROR_SUCCESS};
    DWORD attributes = ::GetFileAttributesW(target.path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) target.error = error;
        return target;
    }
    if ((attributes & FILE_ATTRIBUTE_REPARSE_POINT) != 0 && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0) {
        // A link is written through to the file it names; a broken one names no file.
        const std::optional<std::wstring> final = FinalPathOf(target.path);
        if (!final) return {target.path, std::nullopt, ERROR_CANT_RESOLVE_FILENAME};
        target.path = *final;
        attributes = ::GetFileAttributesW(target.path.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES) return {target.path, std::nullopt, ::GetLastError()};
    }
    target.attributes = attributes;
    return target;
}

struct SplitPath {
    std::wstring folder;  // with its closing backslash
    std::wstring name;
};

SplitPath Split(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L'\\');
    return {path.substr(0, slash + 1), path.substr(slash + 1)};
}

// Hidden, and in the same folder so that the final move stays on one volume.
std::wstring TemporaryFilePrefix(const std::wstring& name) { return L"." + name + L"."; }

bool IsOurTemporaryFileName(std::wstring_view name, std::wstring_view prefix)
{
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) return false;
    return name.substr(prefix.size()).find_first_not_of(kTemporaryFileLetters) == std::wstring_view::npos;
}

// A write cut short, by a pulled card for example, leaves its temporary file behind.
// Such leftovers of this file are removed; one that another write still has open cannot
// be deleted and stays.
void RemoveLeftoverTemporaryFiles(const SplitPath& target, FileSystem& fileSystem)
{
    const std::wstring prefix = TemporaryFilePrefix(target.name);
    const std::wstring pattern = target.folder + prefix + L"*";
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW(pattern.c_str(), FindExInfoBasic, &found, FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE) return;
    do {
        const bool plainFile = (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
        if (plainFile && IsOurTemporaryFileName(found.cFileName, prefix)) {
            static_cast<void>(fileSystem.Delete(target.folder + found.cFileName));
        }
    } while (::FindNextFileW(search, &found) != 0);
    ::FindClose(search);
}

// The new file while it is being written: removed again unless it replaced the target.
class TemporaryFile {
public:
    TemporaryFile(FileSystem& fileSystem, const SplitPath& target) : fileSystem_(fileSystem)
    {
        std::random_device random;
        std::uniform_int_distribution<std::size_t> letter(0, kTemporaryFileLetters.size() - 1);
        for (int attempt = 0; attempt < kMostNameAttempts; ++attempt) {
            std::wstring suffix;
            for (std::size_t i = 0; i < kTemporarySuffixLength; ++i) suffix += kTemporaryFileLetters[letter(random)];
            path_ = target.folder + TemporaryFilePrefix(target.name) + suffix;
            file_ = fileSystem_.CreateNew(path_);
            if (file_ != nullptr || ::GetLastError() != ERROR_FILE_EXISTS) break;
        }
        created_ = file_ != nullptr;
        error_ = created_ ? ERROR_SUCCESS : ::GetLastError();
    }
    ~TemporaryFile()
    {
        if (file_ != nullptr) static_cast<void>(fileSystem_.Close(file_));
        if (created_ && !committed_) static_cast<void>(fileSystem_.Delete(path_));
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return file_ != nullptr; }
    DWORD CreateError() const { return error_; }

    bool WriteAll(std::span<const std::uint8_t> bytes)
    {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kLargestTransfer));
            unsigned long written = 0;
            if (!fileSystem_.Write(file_, bytes.data() + done, chunk, written)) return false;
            if (written == 0) {
                ::SetLastError(ERROR_WRITE_FAULT);
                return false;
            }
            done += written;
        }
        return true;
    }

    bool Flush() { return fileSystem_.Flush(file_); }

    // Closes now; a delayed write error of the file system can surface here.
    bool Close()
    {
        void* const file = std::exchange(file_, nullptr);
        return fileSystem_.Close(file);
    }

    bool SetAttributes(DWORD attributes) { return fileSystem_.SetAttributes(path_, attributes); }

    bool ReplaceTarget(const std::wstring& target)
    {
        committed_ = fileSystem_.Replace(path_, target);
        return committed_;
    }

private:
    FileSystem& fileSystem_;
    std::wstring path_;
    void* file_ = nullptr;
    bool created_ = false;
    bool committed_ = false;
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace

long long QueryFileSize(const std::string& path)
{
    const std::optional<unsigned long long> size = SizeOf(OpenRegularFile(path));
    return size ? static_cast<long long>(*size) : 0;
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize)
{
    const Handle file = OpenRegularFile(path);
    const std::optional<unsigned long long> size = SizeOf(file);
    if (!size || *size != expectedSize) return std::nullopt;
    std::vector<std::uint8_t> bytes(expectedSize);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, kLargestTransfer));
        DWORD count = 0;
        if (::ReadFile(file.Get(), bytes.data() + done, chunk, &count, nullptr) == 0 || count == 0) return std::nullopt;
        done += count;
    }
    return bytes;
}

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes)
{
    WindowsFileSystem fileSystem;
    return WriteFileReplacing(path, bytes, fileSystem);
}

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fileSystem)
{
    const WriteTarget target = FindTarget(path);
    if (target.error != ERROR_SUCCESS) return Failed(target.error, false);
    if (target.attributes && (*target.attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
        return {WriteFailure::NotARegularFile, 0, false};
    }
    // The read-only attribute is how Windows write-protects one file.
    if (target.attributes && (*target.attributes & FILE_ATTRIBUTE_READONLY) != 0) {
        return {WriteFailure::FileWriteProtected, ERROR_ACCESS_DENIED, false};
    }

    const SplitPath split = Split(target.path);
    RemoveLeftoverTemporaryFiles(split, fileSystem);
    TemporaryFile temporary(fileSystem, split);
    if (!temporary.IsOpen()) {
        const DWORD error = temporary.CreateError();
        // Writing into the old file instead could leave half a file on the card.
        if (target.attributes && error == ERROR_ACCESS_DENIED) {
            return {WriteFailure::FolderWriteProtected, static_cast<int>(error), false};
        }
        return Failed(error, false);
    }

    const DWORD attributes = target.attributes ? (*target.attributes & kKeptAttributes) : FILE_ATTRIBUTE_ARCHIVE;
    const bool replaced = temporary.WriteAll(bytes) && temporary.Flush() && temporary.Close() &&
                          temporary.SetAttributes(attributes != 0 ? attributes : FILE_ATTRIBUTE_NORMAL) &&
                          temporary.ReplaceTarget(target.path);
    if (!replaced) return Failed(::GetLastError(), true);
    return {WriteFailure::None, 0, true};
}
