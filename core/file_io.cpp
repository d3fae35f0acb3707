#include "core/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <optional>
#include <utility>

namespace {

// A call interrupted this often in a row is not going to get through.
constexpr int kMostInterruptedAttempts = 16;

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

// Repeats a call that a signal interrupted, but not without end.
template <typename Call>
auto RetryInterrupted(Call call)
{
    for (int attempt = 1;; ++attempt) {
        const auto result = call();
        if (result >= 0 || errno != EINTR || attempt == kMostInterruptedAttempts) return result;
    }
}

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
