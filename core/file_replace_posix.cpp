// Replacing a settings file on a POSIX system: every step of one write works through one
// descriptor of the card folder, so that a folder swapped or unmounted under the write
// cannot draw the file elsewhere, and the write notices when that happened.

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/file_io.h"
#include "core/file_system.h"
#include "core/interrupted.h"

namespace {

// Read and write bits only: an old file's set-user, set-group, sticky or execute bits
// have no business on a settings file we create.
constexpr mode_t kKeptModeBits = 0666;
constexpr mode_t kAnyWriteBit = 0222;
// The system takes the umask off this one.
constexpr mode_t kEveryoneMode = 0666;
constexpr mode_t kOwnerOnlyMode = 0600;
// As many links as the system itself follows before it gives up with ELOOP.
constexpr int kMostLinksFollowed = 40;
// Names taken by other files before one is free; more means something else is wrong.
constexpr int kMostNameAttempts = 64;
constexpr std::string_view kTemporaryFileLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kTemporarySuffixLength = 6;

// Reads or writes all of a buffer, however many calls the kernel takes for it.
template <typename Byte, typename Transfer>
bool TransferExactly(Byte* buffer, std::size_t length, Transfer transfer)
{
    std::size_t done = 0;
    while (done < length) {
        const ssize_t count = RetryInterrupted([&] { return transfer(buffer + done, length - done); });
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
    case ENAMETOOLONG: return WriteFailure::PathTooLong;
    case ELOOP:
    case EISDIR: return WriteFailure::NotARegularFile;
    default: return WriteFailure::Other;
    }
}

WriteResult Failed(int errorNumber, bool opened) { return {FailureOf(errorNumber), errorNumber, opened}; }

// The folder of the file and the file's own name; a path without a slash lies in the
// current folder.
std::pair<std::string, std::string> SplitPath(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return {".", path};
    return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

// The folder a write works in, opened once, and what it was when opened.
class Folder {
public:
    Folder(FileSystem& fileSystem, std::string path) : fileSystem_(fileSystem), path_(std::move(path))
    {
        descriptor_ = RetryInterrupted([&] { return fileSystem_.OpenFolder(path_); });
        if (descriptor_ < 0) {
            errorNumber_ = errno;
        } else if (RetryInterrupted([&] { return fileSystem_.FileStatus(descriptor_, opened_); }) != 0) {
            errorNumber_ = errno;
            static_cast<void>(fileSystem_.Close(std::exchange(descriptor_, -1)));
        }
    }
    ~Folder()
    {
        if (IsOpen()) static_cast<void>(fileSystem_.Close(descriptor_));
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Descriptor() const { return descriptor_; }
    int ErrorNumber() const { return errorNumber_; }

    // None while the folder's path still leads to the folder opened. A path that leads
    // onto another file system, or nowhere, means the card was removed (an unmounted
    // card leaves its empty mount point behind); another folder on the same one means
    // the folder was moved or swapped.
    WriteFailure Moved() const
    {
        struct stat now {};
        if (RetryInterrupted([&] { return fileSystem_.Status(path_, now); }) != 0 || now.st_dev != opened_.st_dev) {
            return WriteFailure::CardRemovedWhileWriting;
        }
        return now.st_ino == opened_.st_ino ? WriteFailure::None : WriteFailure::FolderReplaced;
    }

private:
    FileSystem& fileSystem_;
    std::string path_;
    int descriptor_ = -1;
    int errorNumber_ = 0;
    struct stat opened_ {};
};

// The name in the folder whose file the write replaces: the file's own name, or the
// regular file of the same folder that a link there leads to.
struct WriteTarget {
    std::string name;
    std::optional<struct stat> status;  // nothing when the file does not exist yet
    WriteFailure refusal = WriteFailure::None;
    int errorNumber = 0;
};

WriteTarget Refused(WriteFailure refusal, int errorNumber = 0) { return {{}, std::nullopt, refusal, errorNumber}; }

WriteTarget RefusedFor(int errorNumber) { return Refused(FailureOf(errorNumber), errorNumber); }

// Where a link with a slash leads, when that is an entry of the folder itself (an absolute
// link to the folder's own file, say); nothing when it leads anywhere else.
std::optional<std::string> NameInFolder(FileSystem& fileSystem, int folder, const std::string& text,
                                        const struct stat& followed)
{
    const std::string name = text.substr(text.find_last_of('/') + 1);
    if (name.empty() || name == "." || name == "..") return std::nullopt;
    struct stat entry {};
    if (RetryInterrupted([&] { return fileSystem.StatusAt(folder, name, entry, false); }) != 0 ||
        S_ISLNK(entry.st_mode) || entry.st_dev != followed.st_dev || entry.st_ino != followed.st_ino) {
        return std::nullopt;
    }
    return name;
}

WriteTarget ResolveTarget(FileSystem& fileSystem, int folder, const std::string& fileName)
{
    std::string name = fileName;
    for (int links = 0; links <= kMostLinksFollowed; ++links) {
        struct stat status {};
        if (RetryInterrupted([&] { return fileSystem.StatusAt(folder, name, status, false); }) != 0) {
            if (errno != ENOENT) return RefusedFor(errno);
            // A link to nothing must not create a file wherever it points.
            if (links > 0) return Refused(WriteFailure::BrokenLink);
            return {name, std::nullopt};
        }
        if (!S_ISLNK(status.st_mode)) {
            if (!S_ISREG(status.st_mode)) return Refused(WriteFailure::NotARegularFile);
            return {name, status};
        }
        std::string text;
        if (RetryInterrupted([&] { return fileSystem.ReadLinkAt(folder, name, text); }) < 0) return RefusedFor(errno);
        if (text.find('/') == std::string::npos) {
            name = text;
            continue;
        }
        struct stat followed {};
        if (RetryInterrupted([&] { return fileSystem.StatusAt(folder, name, followed, true); }) != 0) {
            if (errno == ENOENT) return Refused(WriteFailure::BrokenLink);
            return RefusedFor(errno);
        }
        const std::optional<std::string> inFolder = NameInFolder(fileSystem, folder, text, followed);
        if (!inFolder) return Refused(WriteFailure::LinkOutOfFolder);
        name = *inFolder;
    }
    return Refused(WriteFailure::NotARegularFile, ELOOP);
}

// Judged from the permission bits as a read-only attribute would be, not from access(),
// which tells the superuser that every file is writable.
bool IsWriteProtected(const struct stat& status) { return (status.st_mode & kAnyWriteBit) == 0; }

// Hidden, and in the same folder so that the final rename stays on one file system.
std::string TemporaryFilePrefix(std::string_view target) { return "." + std::string(target) + "."; }

bool IsOurTemporaryFileName(std::string_view name, std::string_view prefix)
{
    if (name.size() != prefix.size() + kTemporarySuffixLength || !name.starts_with(prefix)) return false;
    return name.substr(prefix.size()).find_first_not_of(kTemporaryFileLetters) == std::string_view::npos;
}

std::vector<std::string> EntryNames(FileSystem& fileSystem, int folder)
{
    std::vector<std::string> names;
    const int listing =
        RetryInterrupted([&] { return fileSystem.OpenAt(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); });
    if (listing < 0) return names;
    DIR* entries = ::fdopendir(listing);
    if (entries == nullptr) {
        static_cast<void>(fileSystem.Close(listing));
        return names;
    }
    while (const dirent* entry = ::readdir(entries)) names.emplace_back(entry->d_name);
    ::closedir(entries);
    return names;
}

// A write cut short, by a pulled card for example, leaves its temporary file behind.
// Such leftovers of this file are removed; one that another write still holds locked is
// in use and stays, and nothing that is not a regular file of our own pattern is touched.
void RemoveLeftoverTemporaryFiles(FileSystem& fileSystem, int folder, std::string_view target)
{
    const std::string prefix = TemporaryFilePrefix(target);
    for (const std::string& name : EntryNames(fileSystem, folder)) {
        if (!IsOurTemporaryFileName(name, prefix)) continue;
        const int leftover = RetryInterrupted(
            [&] { return fileSystem.OpenAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0); });
        if (leftover < 0) continue;
        struct stat status {};
        if (RetryInterrupted([&] { return fileSystem.FileStatus(leftover, status); }) == 0 &&
            S_ISREG(status.st_mode) && RetryInterrupted([&] { return ::flock(leftover, LOCK_EX | LOCK_NB); }) == 0) {
            static_cast<void>(RetryInterrupted([&] { return fileSystem.UnlinkAt(folder, name); }));
        }
        static_cast<void>(fileSystem.Close(leftover));
    }
}

std::string RandomSuffix()
{
    std::random_device seed;
    std::mt19937 generator(seed());
    std::uniform_int_distribution<std::size_t> pick(0, kTemporaryFileLetters.size() - 1);
    std::string suffix(kTemporarySuffixLength, ' ');
    for (char& letter : suffix) letter = kTemporaryFileLetters[pick(generator)];
    return suffix;
}

// The new file while it is being written: removed again unless it replaced the target.
class TemporaryFile {
public:
    TemporaryFile(FileSystem& fileSystem, int folder, std::string_view target, mode_t mode)
        : fileSystem_(fileSystem), folder_(folder)
    {
        constexpr int kFlags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
        for (int attempt = 0; attempt < kMostNameAttempts; ++attempt) {
            name_ = TemporaryFilePrefix(target) + RandomSuffix();
            descriptor_ = RetryInterrupted([&] { return fileSystem_.OpenAt(folder_, name_, kFlags, mode); });
            if (IsOpen() || errno != EEXIST) break;
        }
        created_ = IsOpen();
        // Held until closed, so that another write's clean-up leaves this file alone.
        if (created_) static_cast<void>(RetryInterrupted([&] { return ::flock(descriptor_, LOCK_EX | LOCK_NB); }));
    }
    ~TemporaryFile()
    {
        if (IsOpen()) static_cast<void>(fileSystem_.Close(descriptor_));
        if (created_ && !committed_) {
            static_cast<void>(RetryInterrupted([&] { return fileSystem_.UnlinkAt(folder_, name_); }));
        }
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

    bool ReplaceTarget(const std::string& target)
    {
        committed_ = RetryInterrupted([&] { return fileSystem_.RenameAt(folder_, name_, target); }) == 0;
        return committed_;
    }

private:
    FileSystem& fileSystem_;
    int folder_;
    std::string name_;
    int descriptor_ = -1;
    bool created_ = false;
    bool committed_ = false;
};

// The old file's owner and group where the system lets us give them, so that a write
// run by the superuser does not take the file from its owner; its permission bits too.
void MatchOldFile(FileSystem& fileSystem, int descriptor, const struct stat& old)
{
    static_cast<void>(RetryInterrupted([&] { return fileSystem.ChangeOwner(descriptor, old.st_uid, old.st_gid); }));
    static_cast<void>(RetryInterrupted([&] { return fileSystem.ChangeMode(descriptor, old.st_mode & kKeptModeBits); }));
}

// Makes the rename itself durable. A file system that cannot sync a folder (EINVAL)
// has nothing more to give; any other failure leaves the new file possibly unwritten.
int SyncFolder(FileSystem& fileSystem, int folder)
{
    if (RetryInterrupted([&] { return fileSystem.Sync(folder); }) == 0 || errno == EINVAL) return 0;
    return errno;
}

// 0 when the folder's file under `name` holds exactly `bytes`; else the error that
// stopped the reading, or EIO for other bytes.
int ReadBackError(FileSystem& fileSystem, int folder, const std::string& name, std::span<const std::uint8_t> bytes)
{
    const int file = RetryInterrupted(
        [&] { return fileSystem.OpenAt(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0); });
    if (file < 0) return errno;
    struct stat status {};
    std::vector<std::uint8_t> back(bytes.size());
    const auto read = [&](std::uint8_t* buffer, std::size_t length) { return fileSystem.Read(file, buffer, length); };
    int errorNumber = 0;
    if (RetryInterrupted([&] { return fileSystem.FileStatus(file, status); }) != 0 ||
        !TransferExactly(back.data(), back.size(), read)) {
        errorNumber = errno;
    } else if (!S_ISREG(status.st_mode) || static_cast<std::size_t>(status.st_size) != bytes.size() ||
               !std::ranges::equal(back, bytes)) {
        errorNumber = EIO;
    }
    static_cast<void>(fileSystem.Close(file));
    return errorNumber;
}

}  // namespace

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, NewFileAccess access)
{
    PosixFileSystem fileSystem;
    return WriteFileReplacing(path, bytes, fileSystem, access);
}

WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fileSystem,
                               NewFileAccess access)
{
    const auto [folderPath, fileName] = SplitPath(path);
    if (fileName.empty() || fileName == "." || fileName == "..") return {WriteFailure::NotARegularFile, EISDIR, false};
    const Folder folder(fileSystem, folderPath);
    if (!folder.IsOpen()) return Failed(folder.ErrorNumber(), false);

    const WriteTarget target = ResolveTarget(fileSystem, folder.Descriptor(), fileName);
    if (target.refusal != WriteFailure::None) return {target.refusal, target.errorNumber, false};
    if (target.status && IsWriteProtected(*target.status)) return {WriteFailure::FileWriteProtected, EACCES, false};

    RemoveLeftoverTemporaryFiles(fileSystem, folder.Descriptor(), target.name);
    // A replaced file's bits are given once its content is in; until then only we may read it.
    const mode_t mode = !target.status && access == NewFileAccess::Everyone ? kEveryoneMode : kOwnerOnlyMode;
    TemporaryFile temporary(fileSystem, folder.Descriptor(), target.name, mode);
    if (!temporary.IsOpen()) {
        const int errorNumber = errno;
        // Writing into the old file instead could leave half a file on the card.
        if (target.status && (errorNumber == EACCES || errorNumber == EPERM)) {
            return {WriteFailure::FolderWriteProtected, errorNumber, false};
        }
        return Failed(errorNumber, false);
    }
    if (target.status) MatchOldFile(fileSystem, temporary.Descriptor(), *target.status);

    const auto write = [&](const std::uint8_t* buffer, std::size_t length) {
        return fileSystem.Write(temporary.Descriptor(), buffer, length);
    };
    if (!TransferExactly(bytes.data(), bytes.size(), write) ||
        RetryInterrupted([&] { return fileSystem.Sync(temporary.Descriptor()); }) != 0 || !temporary.Close()) {
        return Failed(errno, true);
    }
    // The folder's path must still lead to the card before its file is replaced.
    if (const WriteFailure moved = folder.Moved(); moved != WriteFailure::None) return {moved, 0, true};
    if (!temporary.ReplaceTarget(target.name)) return Failed(errno, true);

    const int syncError = SyncFolder(fileSystem, folder.Descriptor());
    if (const WriteFailure moved = folder.Moved(); moved != WriteFailure::None) return {moved, syncError, true};
    if (syncError != 0) return {WriteFailure::NotDurable, syncError, true};
    if (const int readError = ReadBackError(fileSystem, folder.Descriptor(), target.name, bytes); readError != 0) {
        return {WriteFailure::NotVerified, readError, true};
    }
    return {WriteFailure::None, 0, true};
}
