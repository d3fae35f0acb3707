#include "core/file_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "core/interrupted.h"

namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0644;
// Read and write bits only: an old file's set-user, set-group, sticky or execute bits
// have no business on a settings file we create.
constexpr mode_t kKeptModeBits = 0666;
constexpr mode_t kAnyWriteBit = 0222;
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinksFollowed = 40;
constexpr std::string_view kTemporaryFileLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::string_view kTemporarySuffix = "XXXXXX";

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

private:
    int descriptor_;
};

// Reads or writes all of a buffer, however many calls the kernel takes for it.
template <typename Byte, typename Transfer>
bool TransferExactly(int descriptor, Byte* buffer, std::size_t length, Transfer transfer)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = RetryInterrupted([&] { return transfer(descriptor, buffer + done, length - done); });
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
    case EDQUOT:
    case EFBIG: return WriteFailure::CardFull;
    case EROFS: return WriteFailure::ReadOnlyCard;
    case EACCES:
    case EPERM: return WriteFailure::NoPermission;
    case EIO:
    case ENODEV:
    case ENXIO:
    case ENOENT:
    case ENOTDIR: return WriteFailure::CardRemoved;  // the folder path no longer leads to a folder
    case ELOOP:
    case EISDIR: return WriteFailure::NotARegularFile;
    default: return WriteFailure::Other;
    }
}

WriteResult Failed(int errorNumber, bool opened) { return {FailureOf(errorNumber), errorNumber, opened}; }

// The file a path names once every link on the way is followed; the folder it lies in
// takes the temporary file. A missing file is a fine answer: the write creates it.
struct WriteTarget {
    fs::path path;
    std::optional<struct stat> status;  // nothing when the file does not exist yet
    int errorNumber = 0;                // why the path cannot be followed, 0 when it can
};

WriteTarget FollowLinks(const std::string& path)
{
    fs::path current = path;
    for (int links = 0; links <= kMostLinksFollowed; ++links) {
        struct stat status {};
        if (::lstat(current.c_str(), &status) != 0) {
            if (errno == ENOENT) return {current, std::nullopt, 0};
            return {current, std::nullopt, errno};
        }
        if (!S_ISLNK(status.st_mode)) return {current, status, 0};
        std::error_code error;
        const fs::path next = fs::read_symlink(current, error);
        if (error) return {current, std::nullopt, error.value()};
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return {current, std::nullopt, ELOOP};
}

// Judged from the permission bits as a read-only attribute would be, not from access(),
// which tells the superuser that every file is writable.
bool IsWriteProtected(const struct stat& status) { return (status.st_mode & kAnyWriteBit) == 0; }

// Hidden, and in the same folder so that the final rename stays on one file system.
std::string TemporaryFilePrefix(const fs::path& target) { return "." + target.filename().string() + "."; }

std::string TemporaryFilePattern(const fs::path& target)
{
    return (target.parent_path() / (TemporaryFilePrefix(target) + std::string(kTemporarySuffix))).string();
}

bool IsOurTemporaryFileName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kTemporarySuffix.size() || !name.starts_with(prefix)) return false;
    return name.substr(prefix.size()).find_first_not_of(kTemporaryFileLetters) == std::string_view::npos;
}

// A write cut short, by a pulled card for example, leaves its temporary file behind.
// Such leftovers of this file are removed; one that another write still holds locked is
// in use and stays, and nothing that is not a regular file of our own pattern is touched.
void RemoveLeftoverTemporaryFiles(const fs::path& target, FileSystem& fileSystem)
{
    const fs::path folder = target.parent_path().empty() ? fs::path(".") : target.parent_path();
    const std::string prefix = TemporaryFilePrefix(target);
    std::error_code error;
    for (fs::directory_iterator entries(folder, error), end; !error && entries != end; entries.increment(error)) {
        const std::string name = entries->path().filename().string();
        if (!IsOurTemporaryFileName(name, prefix)) continue;
        const std::string leftover = (target.parent_path() / name).string();
        const FileDescriptor file(::open(leftover.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat status {};
        if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) continue;
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        static_cast<void>(fileSystem.Unlink(leftover));
    }
}

// The new file while it is being written: removed again unless it replaced the target.
class TemporaryFile {
public:
    TemporaryFile(FileSystem& fileSystem, const fs::path& target) : fileSystem_(fileSystem)
    {
        descriptor_ = RetryInterrupted([&] {
            path_ = TemporaryFilePattern(target);
            return fileSystem_.MakeTemporary(path_);
        });
        created_ = IsOpen();
        // Held until closed, so that another write's clean-up leaves this file alone.
        if (created_) static_cast<void>(::flock(descriptor_, LOCK_EX | LOCK_NB));
    }
    ~TemporaryFile()
    {
        if (IsOpen()) static_cast<void>(fileSystem_.Close(descriptor_));
        if (created_ && !committed_) static_cast<void>(fileSystem_.Unlink(path_));
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }

    // Closes now; a delayed write error of the file system can surface here. An
    // interrupted close has still released the descriptor, and the data were synced
    // before, so it is no failure; closing again could hit another file.
    bool Close()
    {
        const int descriptor = std::exchange(descriptor_, -1);
        return fileSystem_.Close(descriptor) == 0 || errno == EINTR;
    }

    bool ReplaceTarget(const fs::path& target)
    {
        committed_ = RetryInterrupted([&] { return fileSystem_.Rename(path_, target.string()); }) == 0;
        return committed_;
    }

private:
    FileSystem& fileSystem_;
    std::string path_;
    int descriptor_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

// The old file's owner and group where the system lets us give them, so that a write
// run by the superuser does not take the file from its owner; its permission bits too.
void MatchTarget(FileSystem& fileSystem, int descriptor, const std::optional<struct stat>& old)
{
    if (!old) {
        static_cast<void>(fileSystem.ChangeMode(descriptor, kNewFileMode));
        return;
    }
    static_cast<void>(fileSystem.ChangeOwner(descriptor, old->st_uid, old->st_gid));
    static_cast<void>(fileSystem.ChangeMode(descriptor, old->st_mode & kKeptModeBits));
}

// Makes the rename itself durable. A file system that cannot sync a folder (EINVAL)
// has nothing more to give; any other failure leaves the new file possibly unwritten.
int SyncFolder(FileSystem& fileSystem, const fs::path& folder)
{
    const int descriptor =
        RetryInterrupted([&] { return fileSystem.OpenFolder(folder.empty() ? "." : folder.string()); });
    if (descriptor < 0) return errno;
    const int synced = RetryInterrupted([&] { return fileSystem.Sync(descriptor); });
    const int errorNumber = synced == 0 || errno == EINVAL ? 0 : errno;
    static_cast<void>(fileSystem.Close(descriptor));
    return errorNumber;
}

}  // namespace

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes)
{
    PosixFileSystem fileSystem;
    return WriteFileReplacing(path, bytes, fileSystem);
}

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fileSystem)
{
    const WriteTarget target = FollowLinks(path);
    if (target.errorNumber != 0) return Failed(target.errorNumber, false);
    if (target.status && !S_ISREG(target.status->st_mode)) return {WriteFailure::NotARegularFile, 0, false};
    if (target.status && IsWriteProtected(*target.status)) return {WriteFailure::FileWriteProtected, EACCES, false};

    RemoveLeftoverTemporaryFiles(target.path, fileSystem);
    TemporaryFile temporary(fileSystem, target.path);
    if (!temporary.IsOpen()) {
        const int errorNumber = errno;
        // Writing into the old file instead could leave half a file on the card.
        if (target.status && (errorNumber == EACCES || errorNumber == EPERM)) {
            return {WriteFailure::FolderWriteProtected, errorNumber, false};
        }
        return Failed(errorNumber, false);
    }
    MatchTarget(fileSystem, temporary.Descriptor(), target.status);

    const auto write = [&fileSystem](int descriptor, const std::uint8_t* buffer, std::size_t length) {
        return fileSystem.Write(descriptor, buffer, length);
    };
    const bool replaced =
        TransferExactly(temporary.Descriptor(), bytes.data(), bytes.size(), write) &&
        RetryInterrupted([&] { return fileSystem.Sync(temporary.Descriptor()); }) == 0 && temporary.Close() &&
        temporary.ReplaceTarget(target.path);
    if (!replaced) return Failed(errno, true);

    const int syncError = SyncFolder(fileSystem, target.path.parent_path());
    if (syncError != 0) return {WriteFailure::NotDurable, syncError, true};
    return {WriteFailure::None, 0, true};
}
