/*
 * Reads a settings file whole through the FileSystem calls and gives the reason when it cannot.
 * ReadRegularFile opens the path, checks the open descriptor's status for a regular file of an
 * accepted size, then reads until the buffer is full, retrying each call a signal interrupts
 * through RetryInterrupted. ReadFileOfSize narrows the accepted sizes to one value, and
 * ReadWholeFile drops the reason.
 */
#include "core/file_read.h"

#include <sys/stat.h>

#include <cerrno>
#include <utility>

#include "core/file_system.h"
#include "core/interrupted.h"

namespace {

// Closed through the same calls that opened it, so that a test sees every call.
class OpenFile {
public:
    // Takes the descriptor even when negative, so the open's failure is checked only after
    // construction, and every return path closes a real one.
    OpenFile(FileSystem& fileSystem, int descriptor) : fileSystem_(fileSystem), descriptor_(descriptor) {}
    ~OpenFile()
    {
        // Nothing was written, so a failing close loses nothing; retrying could close another file.
        if (descriptor_ >= 0) static_cast<void>(fileSystem_.Close(descriptor_));
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    int Get() const { return descriptor_; }

private:
    FileSystem& fileSystem_;
    int descriptor_;
};

ReadFailure FailureOfOpen(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    // ENOTDIR means some part of the path is no folder, so no file of that name can exist there
    // either.
    case ENOTDIR: return ReadFailure::Missing;
    case EACCES:
    case EPERM: return ReadFailure::NoPermission;
    default: return ReadFailure::Unreadable;
    }
}

// The size stays 0 when it was never found out; the bytes are always left empty.
FileContent Failed(ReadFailure failure, int errorNumber, long long size = 0)
{
    return {{failure, errorNumber, size}, {}};
}

}  // namespace

FileContent ReadRegularFile(const std::string& path, const std::function<bool(std::size_t)>& acceptsSize,
                            FileSystem& fileSystem)
{
    const OpenFile file(fileSystem, RetryInterrupted([&] { return fileSystem.OpenForReading(path); }));
    if (file.Get() < 0) return Failed(FailureOfOpen(errno), errno);

    struct stat status {};
    // The status comes from the open descriptor, not the path, so the file checked is the very
    // file read.
    if (RetryInterrupted([&] { return fileSystem.FileStatus(file.Get(), status); }) != 0) {
        return Failed(ReadFailure::Unreadable, errno);
    }
    if (!S_ISREG(status.st_mode)) return Failed(ReadFailure::NotARegularFile, 0);
    const auto size = static_cast<long long>(status.st_size);
    // A negative size is refused before the cast that would turn it into a huge one.
    if (status.st_size < 0 || !acceptsSize(static_cast<std::size_t>(status.st_size))) {
        return Failed(ReadFailure::WrongSize, 0, size);
    }

    // A size of 0 that the caller accepts gives an empty buffer, skips the loop and counts as Ok.
    FileContent content{{ReadFailure::None, 0, size}, std::vector<std::uint8_t>(static_cast<std::size_t>(size))};
    std::size_t done = 0;
    while (done < content.bytes.size()) {
        // Each call asks for all that is left, so a short read simply loops for the rest.
        const ssize_t count = RetryInterrupted(
            [&] { return fileSystem.Read(file.Get(), content.bytes.data() + done, content.bytes.size() - done); });
        // A file that ends before its size was read has been cut short under us.
        if (count <= 0) return Failed(ReadFailure::Unreadable, count == 0 ? EIO : errno, size);
        done += static_cast<std::size_t>(count);
    }
    return content;
}

FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize, FileSystem& fileSystem)
{
    return ReadRegularFile(path, [expectedSize](std::size_t size) { return size == expectedSize; }, fileSystem);
}

FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize)
{
    PosixFileSystem fileSystem;
    return ReadFileOfSize(path, expectedSize, fileSystem);
}

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize)
{
    FileContent content = ReadFileOfSize(path, expectedSize);
    if (!content.result) return std::nullopt;
    return std::move(content.bytes);
}
