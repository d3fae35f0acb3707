#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

namespace {

constexpr mode_t kNewFileMode = 0644;

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (IsOpen()) ::close(descriptor_);
    }
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

    // Closes now; a delayed write error of the file system can surface here.
    bool Close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// Only a regular file counts as openable: a directory cannot be read as a
// record, and a pipe or device named like a settings file must not block the program.
FileDescriptor OpenRegularFile(const std::string& path)
{
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (file.IsOpen() && (::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))) {
        return FileDescriptor(-1);
    }
    return file;
}

// Reads or writes all of a buffer, however many calls the kernel takes for it.
template <typename Byte, typename Transfer>
bool TransferExactly(int descriptor, Byte* buffer, std::size_t length, Transfer transfer)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = transfer(descriptor, buffer + done, length - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            if (count == 0) errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

WriteFailure FailureOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC:
    case EDQUOT: return WriteFailure::CardFull;
    case EROFS: return WriteFailure::ReadOnlyCard;
    case EACCES:
    case EPERM: return WriteFailure::NoPermission;
    case EIO:
    case ENODEV:
    case ENXIO:
    case ENOENT: return WriteFailure::CardRemoved;
    default: return WriteFailure::Other;
    }
}

WriteResult Failed(int errorNumber, bool opened) { return {FailureOf(errorNumber), errorNumber, opened}; }

// Where the new file goes: through a link to the file it names, as writing to the
// link would; the folder it lies in takes the temporary file.
std::filesystem::path WriteTarget(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path) : target;
}

// A write-protected file is left alone, as opening it for writing would be refused.
bool IsWriteProtected(const std::filesystem::path& target)
{
    return ::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0;
}

// Hidden, and in the same folder so that the final rename stays on one file system.
std::string TemporaryFilePattern(const std::filesystem::path& target)
{
    return (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
}

// mkstemp creates the file private to its owner; the new file keeps the old
// one's permissions instead. Best effort: FAT cards have none to keep.
void MatchTargetMode(int descriptor, const std::string& targetPath)
{
    struct stat status {};
    const mode_t mode = ::stat(targetPath.c_str(), &status) == 0 ? (status.st_mode & 07777) : kNewFileMode;
    static_cast<void>(::fchmod(descriptor, mode));
}

// Makes the rename itself durable. Best effort: the file has already been
// replaced, and a folder that cannot be synced changes nothing about that.
void SyncFolder(const std::filesystem::path& folder)
{
    const FileDescriptor directory(::open((folder.string() + "/").c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) static_cast<void>(::fsync(directory.Get()));
}

}  // namespace

long long QueryFileSize(const std::string& path)
{
    const FileDescriptor file = OpenRegularFile(path);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) return 0;
    return static_cast<long long>(status.st_size);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize)
{
    const FileDescriptor file = OpenRegularFile(path);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 ||
        static_cast<unsigned long long>(status.st_size) != expectedSize) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes(expectedSize);
    if (!TransferExactly(file.Get(), bytes.data(), bytes.size(), ::read)) return std::nullopt;
    return bytes;
}

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes)
{
    const std::filesystem::path target = WriteTarget(path);
    if (IsWriteProtected(target)) return {WriteFailure::FileWriteProtected, EACCES, false};

    std::string temporaryPath = TemporaryFilePattern(target);
    FileDescriptor temporary(::mkostemp(temporaryPath.data(), O_CLOEXEC));
    if (!temporary.IsOpen()) return Failed(errno, false);
    MatchTargetMode(temporary.Get(), target.string());

    const bool replaced = TransferExactly(temporary.Get(), bytes.data(), bytes.size(), ::write) &&
                          ::fsync(temporary.Get()) == 0 && temporary.Close() &&
                          ::rename(temporaryPath.c_str(), target.c_str()) == 0;
    if (!replaced) {
        const int errorNumber = errno;
        ::unlink(temporaryPath.c_str());
        return Failed(errorNumber, true);
    }
    SyncFolder(target.parent_path());
    return {WriteFailure::None, 0, true};
}
