/*
 * Reads and writes menu.dat, the scrambled copy on disk of the current family's menu record. A
 * read checks the family's record size, reads exactly that many bytes aside and unscrambles them,
 * and only then copies them over the record in the store; for family 2 it also splits the clock
 * byte into SetClock and the store's time-zone index. A write works on a copy of the store: it
 * stamps the writer's flag, packs the family-2 clock byte, scrambles the bytes and passes them to
 * WriteFileReplacing. The stamped record is copied back into the store only once the file was
 * replaced.
 */
#include "core/menu_file.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/scramble.h"
#include "core/time_zone.h"

namespace {

constexpr std::string_view kMenuFileName = "menu.dat";

constexpr int kFamilyF2 = 2;
// This is 68, the family-2 size. Families 0 and 1 are smaller (44 and 60), so one RecordImage
// holds any family's record and its unused tail stays zero.
constexpr int kLargestRecordSize = MenuRecordSize(kFamilyF2);
using RecordImage = std::array<std::uint8_t, kLargestRecordSize>;

// These are stamped into the written copy on every write: family 0 gets 0x8080 and family 2 gets
// 0x8083, while family 1 keeps whatever Flag it holds.
constexpr std::uint16_t kWrittenFlagF0 = 0x8080;
constexpr std::uint16_t kWrittenFlagF2 = 0x8083;

// The family-2 clock byte on disk: SetClock in bits 0-1, the time-zone index in
// bits 2-6 and bit 7 telling the camera that the zone bits are valid.
constexpr std::size_t kClockByteOffset = offsetof(S_SET_MENU_DATA1, SetClock);
// Example: SetClock 1 with zone 12 packs to 1 | (12 << 2) | 0x80 = 0xB1. Unpacking 0xB1 gives zone
// (0xB1 >> 2) & 0x1F = 12 and SetClock 0xB1 & 0x03 = 1.
constexpr std::uint8_t kSetClockMask = 0x03;
constexpr int kZoneShift = 2;
constexpr std::uint8_t kZoneMask = 0x1F;
constexpr std::uint8_t kZoneValid = 0x80;

void TraceSeparator(const TraceFn& trace)
{
    TraceLine(trace, "________________________________________________\n");
}

// Returns a writable byte view over one record in the store. An unknown family gives an empty
// span, so copying from it copies nothing.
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
        TraceLine(trace, "CapMode = %d\n", store.F0.CapMode);
        TraceLine(trace, "ImgSize = %d\n", store.F0.ImgSize);
        TraceLine(trace, "Flag = 0x%04X\n", unsigned{store.F0.Flag});
        break;
    case 1:
        TraceLine(trace, "CapMode = %d\n", store.F1.CapMode);
        TraceLine(trace, "ImgSize = %d\n", store.F1.ImgSize);
        TraceLine(trace, "PirInterval = %d\n", store.F1.PirInterval);
        TraceLine(trace, "Flag = 0x%04X\n", unsigned{store.F1.Flag});
        TraceLine(trace, "[读menu.dat保存的时间]Y:%d,M:%d,D:%d, h:%d, m:%d, s:%d\n", store.F1.ClockYear,
              store.F1.ClockMonth, store.F1.ClockDay, store.F1.ClockHour, store.F1.ClockMinute,
              store.F1.ClockSecond);
        TraceLine(trace, "byPirInterval = 0x%04X\n", unsigned{store.F1.PirInterval});
        break;
    case kFamilyF2:
        TraceLine(trace, "* CapMode = %d\n", store.F2.CapMode);
        TraceLine(trace, "* ImgSize = %d\n", store.F2.ImgSize);
        TraceLine(trace, "* Flag1 = 0x%04X\n", unsigned{store.F2.Flag1});
        TraceLine(trace, "* VideoSound = %d\n", store.F2.VideoSound);
        TraceLine(trace, "* Reset = %d\n", store.F2.Reset);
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
        TraceLine(trace, "[W]Flag = 0x%04X\n", unsigned{store.F0.Flag});
        break;
    case 1:
        // The caller tells Generate from Default through this flag.
        TraceLine(trace, "[W]Flag = 0x%04X\n", unsigned{store.F1.Flag});
        break;
    case kFamilyF2:
        store.F2.Flag1 = kWrittenFlagF2;
        TraceLine(trace, "[W]Flag1 = 0x%04X\n", unsigned{store.F2.Flag1});
        break;
    default:
        break;
    }
}

// The packed byte goes into the image, not the record, so store.F2.SetClock keeps holding SetClock
// alone. Only record.size() bytes are scrambled.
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

}  // namespace

// Example: folder "/mnt/card" gives "/mnt/card/menu.dat". An empty folder would give "/menu.dat",
// which is why both the read and the write test for an empty folder first.
std::string MenuFilePath(std::string_view folder)
{
    std::string path(folder);
    path += '/';
    path += kMenuFileName;
    return path;
}

ReadResult ReadMenuFile(MenuStore& store, const MenuFileContext& context)
{
    const TraceFn& trace = context.trace;
    // This is set before any check, so even a failed family-2 read leaves the PC's zone in the
    // store.
    if (context.family == kFamilyF2) store.TimeZoneIndex = PcTimeZoneIndex(context.standardOffsetMinutes);

    const int recordSize = MenuRecordSize(context.family);
    TraceLine(trace, "___sizeof menu data:%d___\n", recordSize);
    TraceLine(trace, "___sizeof S_SET_MENU_DATA1:%d___\n", MenuRecordSize(kFamilyF2));
    if (recordSize == 0) {
        return {ReadFailure::Rejected};
    }
    // No folder chosen is no reason to read the root of the file system.
    if (context.folder.empty()) {
        return {ReadFailure::Missing};
    }

    // Read aside first so that a file that fails halfway leaves the record alone.
    const std::string path = MenuFilePath(context.folder);
    const auto expectedSize = static_cast<std::size_t>(recordSize);
    // context.files lets a test supply the FileSystem; without it, the other ReadFileOfSize
    // overload is called.
    FileContent file = context.files ? ReadFileOfSize(path, expectedSize, *context.files)
                                     : ReadFileOfSize(path, expectedSize);
    TraceLine(trace, "iGetFileSize = %lld\n", file.result.size);
    // These two failures return before the open-error trace and leave the record untouched.
    if (file.result.failure == ReadFailure::Missing || file.result.failure == ReadFailure::WrongSize) {
        TraceLine(trace, "File szie != struct size!\n");
        return file.result;
    }
    if (!file.result) {
        TraceLine(trace, "Open file - \"%s\" err!\n", path.c_str());
        return file.result;
    }
    TraceLine(trace, "Open file - \"%s\" success!\n", path.c_str());

    // The bytes are unscrambled in the buffer, so the store only ever receives plain bytes, and
    // only after a successful read.
    UnscrambleBytes(file.bytes.data(), recordSize);
    std::ranges::copy_n(file.bytes.begin(), recordSize, RecordBytes(store, context.family).begin());
    TraceReadValues(store, context.family, trace);
    if (context.family == kFamilyF2) {
        UnpackClockByte(store);
    }
    return file.result;
}

WriteResult WriteMenuFile(MenuStore& store, const MenuFileContext& context)
{
    const TraceFn& trace = context.trace;
    const std::string path = MenuFilePath(context.folder);
    const int recordSize = MenuRecordSize(context.family);
    // An unknown family writes nothing and returns WriteFailure::Other with 0.
    if (recordSize == 0) {
        TraceLine(trace, "Open file - \"%s\" err!\n", path.c_str());
        TraceSeparator(trace);
        return {WriteFailure::Other, 0};
    }

    // The record in memory takes the writer's flag only once the file holds it.
    MenuStore written = store;
    std::vector<std::string> stampLines;
    // The stamp's trace lines are held back and printed only after the open succeeded, so a write
    // that fails to open traces no flag.
    StampWriterFlag(written, context.family, [&stampLines](std::string_view line) { stampLines.emplace_back(line); });
    const RecordImage image = ScrambledImage(written, context.family);
    // An empty folder yields NoFolder without calling WriteFileReplacing, so no file named
    // menu.dat is created at the root.
    const WriteResult result =
        context.folder.empty() ? WriteResult{WriteFailure::NoFolder}
                               : WriteFileReplacing(path, std::span(image.data(), static_cast<std::size_t>(recordSize)));
    if (!result.opened) {
        TraceLine(trace, "Open file - \"%s\" err!\n", path.c_str());
        TraceSeparator(trace);
        return result;
    }
    TraceLine(trace, "Open file - \"%s\" success!\n", path.c_str());
    for (const std::string& line : stampLines) TraceLine(trace, "%s", line.c_str());
    // A file that replaced the old one but may not have reached the card yet still
    // holds this record; the caller warns about it.
    if (result.Replaced()) store = written;
    if (!result.Ok()) TraceLine(trace, "Write file - \"%s\" err!\n", path.c_str());
    TraceSeparator(trace);
    return result;
}
