#include "core/menu_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <span>
#include <utility>

#include "core/scramble.h"
#include "core/time_zone.h"

namespace {

constexpr std::string_view kMenuFileName = "menu.dat";
// Hidden, and in the same folder so that the final rename stays on one file system.
constexpr std::string_view kTemporaryFilePattern = ".menu.dat.XXXXXX";
constexpr mode_t kNewFileMode = 0644;

constexpr int kFamilyF2 = 2;
constexpr int kLargestRecordSize = MenuRecordSize(kFamilyF2);
using RecordImage = std::array<std::uint8_t, kLargestRecordSize>;

constexpr std::uint16_t kWrittenFlagF0 = 0x8080;
constexpr std::uint16_t kWrittenFlagF2 = 0x8083;

// The family-2 clock byte on disk: SetClock in bits 0-1, the time-zone index in
// bits 2-6 and bit 7 telling the camera that the zone bits are valid.
constexpr std::size_t kClockByteOffset = offsetof(S_SET_MENU_DATA1, SetClock);
constexpr std::uint8_t kSetClockMask = 0x03;
constexpr int kZoneShift = 2;
constexpr std::uint8_t kZoneMask = 0x1F;
constexpr std::uint8_t kZoneValid = 0x80;

void Trace(const TraceFn& trace, const char* format, ...) __attribute__((format(printf, 2, 3)));

void Trace(const TraceFn& trace, const char* format, ...)
{
    if (!trace) {
        return;
    }
    va_list arguments;
    va_start(arguments, format);
    trace(FormatTraceLine(format, arguments));
    va_end(arguments);
}

void TraceSeparator(const TraceFn& trace)
{
    Trace(trace, "________________________________________________\n");
}

class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : descriptor_(descriptor) {}
    ~FileDescriptor()
    {
        if (IsOpen()) {
            ::close(descriptor_);
        }
    }
    FileDescriptor(FileDescriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    bool IsOpen() const { return descriptor_ >= 0; }
    int Get() const { return descriptor_; }

    // Closes now; a delayed write error of the file system can surface here.
    bool Close()
    {
        const int descriptor = descriptor_;
        descriptor_ = -1;
        return ::close(descriptor) == 0;
    }

private:
    int descriptor_;
};

// Only a regular file counts as openable: a directory cannot be read as a
// record, and a pipe or device named menu.dat must not block the program.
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
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(count);
    }
    return true;
}

bool ReadExactly(int descriptor, std::uint8_t* buffer, std::size_t length)
{
    return TransferExactly(descriptor, buffer, length, ::read);
}

bool WriteExactly(int descriptor, const std::uint8_t* buffer, std::size_t length)
{
    return TransferExactly(descriptor, buffer, length, ::write);
}

std::span<std::uint8_t> RecordBytes(MenuStore& store, int family)
{
    switch (family) {
    case 0:
        return {reinterpret_cast<std::uint8_t*>(&store.F0), sizeof store.F0};
    case 1:
        return {reinterpret_cast<std::uint8_t*>(&store.F1), sizeof store.F1};
    case kFamilyF2:
        return {reinterpret_cast<std::uint8_t*>(&store.F2), sizeof store.F2};
    default:
        return {};
    }
}

void TraceReadValues(const MenuStore& store, int family, const TraceFn& trace)
{
    switch (family) {
    case 0:
        Trace(trace, "CapMode = %d\n", store.F0.CapMode);
        Trace(trace, "ImgSize = %d\n", store.F0.ImgSize);
        Trace(trace, "Flag = 0x%04X\n", unsigned{store.F0.Flag});
        break;
    case 1:
        Trace(trace, "CapMode = %d\n", store.F1.CapMode);
        Trace(trace, "ImgSize = %d\n", store.F1.ImgSize);
        Trace(trace, "PirInterval = %d\n", store.F1.PirInterval);
        Trace(trace, "Flag = 0x%04X\n", unsigned{store.F1.Flag});
        Trace(trace, "[读menu.dat保存的时间]Y:%d,M:%d,D:%d, h:%d, m:%d, s:%d\n", store.F1.ClockYear,
              store.F1.ClockMonth, store.F1.ClockDay, store.F1.ClockHour, store.F1.ClockMinute,
              store.F1.ClockSecond);
        Trace(trace, "byPirInterval = 0x%04X\n", unsigned{store.F1.PirInterval});
        break;
    case kFamilyF2:
        Trace(trace, "* CapMode = %d\n", store.F2.CapMode);
        Trace(trace, "* ImgSize = %d\n", store.F2.ImgSize);
        Trace(trace, "* Flag1 = 0x%04X\n", unsigned{store.F2.Flag1});
        Trace(trace, "* VideoSound = %d\n", store.F2.VideoSound);
        Trace(trace, "* Reset = %d\n", store.F2.Reset);
        break;
    default:
        break;
    }
}

void UnpackClockByte(MenuStore& store)
{
    const std::uint8_t clockByte = store.F2.SetClock;
    // Zone bits of 25-31 are taken as they are; the page shows them as UTC+00.
    if ((clockByte & ~kSetClockMask) != 0) {
        store.TimeZoneIndex = (clockByte >> kZoneShift) & kZoneMask;
    }
    store.F2.SetClock = clockByte & kSetClockMask;
}

// Masked so that an out-of-range value in memory cannot spill into the
// neighbouring bits of the byte.
std::uint8_t PackClockByte(std::uint8_t setClock, std::uint8_t timeZoneIndex)
{
    return static_cast<std::uint8_t>((setClock & kSetClockMask) | ((timeZoneIndex & kZoneMask) << kZoneShift) |
                                     kZoneValid);
}

void StampWriterFlag(MenuStore& store, int family, const TraceFn& trace)
{
    switch (family) {
    case 0:
        store.F0.Flag = kWrittenFlagF0;
        Trace(trace, "[W]Flag = 0x%04X\n", unsigned{store.F0.Flag});
        break;
    case 1:
        // The caller tells Generate from Default through this flag.
        Trace(trace, "[W]Flag = 0x%04X\n", unsigned{store.F1.Flag});
        break;
    case kFamilyF2:
        store.F2.Flag1 = kWrittenFlagF2;
        Trace(trace, "[W]Flag1 = 0x%04X\n", unsigned{store.F2.Flag1});
        break;
    default:
        break;
    }
}

RecordImage ScrambledImage(MenuStore& store, int family)
{
    RecordImage image{};
    const std::span<std::uint8_t> record = RecordBytes(store, family);
    std::ranges::copy(record, image.begin());
    if (family == kFamilyF2) {
        image[kClockByteOffset] = PackClockByte(store.F2.SetClock, store.TimeZoneIndex);
    }
    ScrambleBytes(image.data(), static_cast<int>(record.size()));
    return image;
}

// Where the new menu.dat goes: through a link to the file it names, as writing to the
// link would; the folder it lies in takes the temporary file.
std::filesystem::path WriteTarget(const std::string& path)
{
    std::error_code error;
    if (!std::filesystem::is_symlink(path, error)) return path;
    const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
    return error ? std::filesystem::path(path) : target;
}

// A write-protected menu.dat is left alone, as opening it for writing would be refused.
bool IsWriteProtected(const std::filesystem::path& target)
{
    return ::access(target.c_str(), F_OK) == 0 && ::access(target.c_str(), W_OK) != 0;
}

std::string TemporaryFilePattern(std::string_view folder)
{
    std::string pattern(folder);
    pattern += '/';
    pattern += kTemporaryFilePattern;
    return pattern;
}

// mkstemp creates the file private to its owner; the new menu.dat keeps the
// old one's permissions instead. Best effort: FAT cards have none to keep.
void MatchTargetMode(int descriptor, const std::string& targetPath)
{
    struct stat status {};
    const mode_t mode = ::stat(targetPath.c_str(), &status) == 0 ? (status.st_mode & 07777) : kNewFileMode;
    static_cast<void>(::fchmod(descriptor, mode));
}

// Makes the rename itself durable. Best effort: menu.dat has already been
// replaced, and a folder that cannot be synced changes nothing about that.
void SyncFolder(std::string_view folder)
{
    std::string path(folder);
    path += '/';
    const FileDescriptor directory(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) {
        static_cast<void>(::fsync(directory.Get()));
    }
}

}  // namespace

std::string MenuFilePath(std::string_view folder)
{
    std::string path(folder);
    path += '/';
    path += kMenuFileName;
    return path;
}

long long QueryFileSize(const std::string& path)
{
    const FileDescriptor file = OpenRegularFile(path);
    struct stat status {};
    if (!file.IsOpen() || ::fstat(file.Get(), &status) != 0) {
        return 0;
    }
    return static_cast<long long>(status.st_size);
}

bool ReadMenuFile(MenuStore& store, const MenuFileContext& context)
{
    const TraceFn& trace = context.trace;
    store.TimeZoneIndex = PcTimeZoneIndex(context.localHourAtEpoch);

    const int recordSize = MenuRecordSize(context.family);
    Trace(trace, "___sizeof menu data:%d___\n", recordSize);
    Trace(trace, "___sizeof S_SET_MENU_DATA1:%d___\n", MenuRecordSize(kFamilyF2));
    if (recordSize == 0) {
        return false;
    }

    const std::string path = MenuFilePath(context.folder);
    const long long fileSize = QueryFileSize(path);
    Trace(trace, "iGetFileSize = %lld\n", fileSize);
    if (fileSize != recordSize) {
        Trace(trace, "File szie != struct size!\n");
        return false;
    }

    // Read aside first so that a file that fails halfway leaves the record alone.
    RecordImage image{};
    const FileDescriptor file = OpenRegularFile(path);
    if (!file.IsOpen() || !ReadExactly(file.Get(), image.data(), static_cast<std::size_t>(recordSize))) {
        Trace(trace, "Open file - \"%s\" err!\n", path.c_str());
        return false;
    }
    Trace(trace, "Open file - \"%s\" success!\n", path.c_str());

    UnscrambleBytes(image.data(), recordSize);
    std::ranges::copy_n(image.begin(), recordSize, RecordBytes(store, context.family).begin());
    TraceReadValues(store, context.family, trace);
    if (context.family == kFamilyF2) {
        UnpackClockByte(store);
    }
    return true;
}

bool WriteMenuFile(MenuStore& store, const MenuFileContext& context)
{
    const TraceFn& trace = context.trace;
    const std::string path = MenuFilePath(context.folder);
    const int recordSize = MenuRecordSize(context.family);
    const std::filesystem::path target = WriteTarget(path);
    const std::string targetFolder = target.parent_path().string();

    std::string temporaryPath = TemporaryFilePattern(targetFolder);
    const bool writable = recordSize != 0 && !IsWriteProtected(target);
    FileDescriptor temporary(writable ? ::mkostemp(temporaryPath.data(), O_CLOEXEC) : -1);
    if (!temporary.IsOpen()) {
        Trace(trace, "Open file - \"%s\" err!\n", path.c_str());
        TraceSeparator(trace);
        return false;
    }
    Trace(trace, "Open file - \"%s\" success!\n", path.c_str());

    // The record in memory takes the writer's flag only once the file holds it.
    MenuStore written = store;
    StampWriterFlag(written, context.family, trace);
    const RecordImage image = ScrambledImage(written, context.family);
    MatchTargetMode(temporary.Get(), target.string());

    const bool replaced = WriteExactly(temporary.Get(), image.data(), static_cast<std::size_t>(recordSize)) &&
                          ::fsync(temporary.Get()) == 0 && temporary.Close() &&
                          ::rename(temporaryPath.c_str(), target.c_str()) == 0;
    if (!replaced) {
        ::unlink(temporaryPath.c_str());
        Trace(trace, "Write file - \"%s\" err!\n", path.c_str());
        TraceSeparator(trace);
        return false;
    }
    SyncFolder(targetFolder);
    store = written;
    TraceSeparator(trace);
    return true;
}
