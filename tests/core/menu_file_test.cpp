/*
 * Tests the menu.dat path helper, the size query, and ReadMenuFile and WriteMenuFile for the three
 * record families, using real files in a TemporaryFolder. Records are compared as raw bytes, and
 * file images are made by passing a plain image through Scrambled. Every context puts the PC at
 * UTC-05 with model code 0, and can route trace lines into a TraceLog whose lines are compared
 * exactly. The write tests check the file left on disk, every entry left in the folder, and which
 * store fields the write changed.
 */
#include "core/menu_file.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/scramble.h"
#include "core/time_zone.h"
#include "tests/core/record_bytes.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr int kUtcMinus5 = -5 * 60;  // PC zone index 7
constexpr std::uint8_t kZoneLeftAlone = 3;
constexpr std::uint8_t kUntouched = 0x5A;
const std::string kSeparator = "________________________________________________\n";

// Distinct values in every byte, so that a byte out of place shows.
Bytes Pattern(std::size_t size)
{
    // Byte i holds (i * 37 + 11) mod 256, giving 11, 48 and 85 for i = 0, 1 and 2. Since 37 is
    // odd, any 256 bytes in a row are all different, which covers every record here.
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) {
        bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
    }
    return bytes;
}

MenuStore StoreOfUntouchedBytes()
{
    MenuStore store;
    FillRecord(store.F0, kUntouched);
    FillRecord(store.F1, kUntouched);
    FillRecord(store.F2, kUntouched);
    store.TimeZoneIndex = kZoneLeftAlone;
    return store;
}

// Any family other than 0 or 1 falls through to F2, which matches how the tests number the
// families.
Bytes FamilyRecordBytes(const MenuStore& store, int family)
{
    switch (family) {
    case 0:
        return RecordBytesOf(store.F0);
    case 1:
        return RecordBytesOf(store.F1);
    default:
        return RecordBytesOf(store.F2);
    }
}

// Copies exactly sizeof the chosen record from bytes, so bytes must be at least that long. The
// callers pass an image of MenuRecordSize for the same family.
void SetFamilyRecordBytes(MenuStore& store, int family, const Bytes& bytes)
{
    switch (family) {
    case 0:
        std::memcpy(&store.F0, bytes.data(), sizeof store.F0);
        break;
    case 1:
        std::memcpy(&store.F1, bytes.data(), sizeof store.F1);
        break;
    default:
        std::memcpy(&store.F2, bytes.data(), sizeof store.F2);
        break;
    }
}

// The sink captures this, so the TraceLog must outlive every call of the returned function and
// must not be moved or copied while that function is in use.
struct TraceLog {
    std::vector<std::string> lines;
    TraceFn Sink()
    {
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
};

// Model code 0 is used for every family. trace defaults to an empty function, and most tests pass
// none and still expect the call to succeed.
MenuFileContext Context(const std::string& folder, int family, TraceFn trace = {})
{
    return MenuFileContext{.folder = folder,
                           .family = family,
                           .modelCode = 0,
                           .standardOffsetMinutes = kUtcMinus5,
                           .trace = std::move(trace)};
}

TEST(MenuFilePath, JoinsFolderAndFileName)
{
    EXPECT_EQ(MenuFilePath("/media/card"), "/media/card/menu.dat");
    // An empty folder still gets the slash, so the result is a path at the root.
    EXPECT_EQ(MenuFilePath(""), "/menu.dat");
}

TEST(QueryFileSize, IsZeroForAnythingButARegularFile)
{
    const TemporaryFolder folder;
    WriteRawFile(folder.MenuFile(), Bytes(68, 1));
    EXPECT_EQ(QueryFileSize(folder.MenuFile()), 68);
    EXPECT_EQ(QueryFileSize(folder.Path() + "/missing.dat"), 0);
    // A directory also counts as zero rather than as the size of its directory entry.
    EXPECT_EQ(QueryFileSize(folder.Path()), 0);
}

TEST(ReadMenuFile, RejectsMissingOrMisSizedFileAndKeepsRecords)
{
    struct Case {
        int family;
        int fileSize;  // -1: no file
    };
    // Each case pairs a family with the size of another family's record, no file, an empty file,
    // or one byte over. The sizes are 44 for family 0, 60 for family 1 and 68 for family 2.
    for (const Case& c : {Case{2, 44}, Case{2, 60}, Case{0, 68}, Case{1, 44}, Case{1, -1}, Case{2, 0}, Case{0, 45}}) {
        SCOPED_TRACE("family " + std::to_string(c.family) + ", file size " + std::to_string(c.fileSize));
        const TemporaryFolder folder;
        if (c.fileSize >= 0) {
            WriteRawFile(folder.MenuFile(), Pattern(static_cast<std::size_t>(c.fileSize)));
        }
        MenuStore store = StoreOfUntouchedBytes();
        TraceLog log;

        // A rejected file must not copy any of its bytes into the store.
        EXPECT_FALSE(ReadMenuFile(store, Context(folder.Path(), c.family, log.Sink())));

        EXPECT_EQ(RecordBytesOf(store.F0), Bytes(44, kUntouched));
        EXPECT_EQ(RecordBytesOf(store.F1), Bytes(60, kUntouched));
        EXPECT_EQ(RecordBytesOf(store.F2), Bytes(68, kUntouched));
        // Only a family-2 read takes the PC's zone; the others leave the zone alone.
        EXPECT_EQ(store.TimeZoneIndex, c.family == 2 ? PcTimeZoneIndex(kUtcMinus5) : kZoneLeftAlone);
        ASSERT_FALSE(log.lines.empty());
        EXPECT_EQ(log.lines.back(), "File szie != struct size!\n");
    }
}

TEST(ReadMenuFile, UnpacksFamily2ClockByte)
{
    struct Case {
        std::uint8_t clockByte;
        std::uint8_t timeZoneIndex;
        std::uint8_t setClock;
    };
    // The PC is at UTC-05 (zone 7); zone bits are taken as stored, even past the 25 zones.
    for (const Case& c : {Case{0x80, 0, 0}, Case{0x02, 7, 2}, Case{0xD1, 20, 1}, Case{0xFC, 31, 0}}) {
        SCOPED_TRACE("clock byte " + std::to_string(c.clockByte));
        const TemporaryFolder folder;
        Bytes plain = Pattern(68);
        // Byte 13 is the packed clock byte: bit 7 marks a stored zone, bits 2 to 6 hold the zone,
        // and bits 0 and 1 hold SetClock. For example, 0xD1 gives zone 20 and SetClock 1, while
        // 0x02 lacks bit 7 and so takes the PC's zone 7.
        plain[13] = c.clockByte;
        WriteRawFile(folder.MenuFile(), Scrambled(plain));
        MenuStore store = StoreOfUntouchedBytes();

        ASSERT_TRUE(ReadMenuFile(store, Context(folder.Path(), 2)));

        EXPECT_EQ(store.TimeZoneIndex, c.timeZoneIndex);
        // After the read, byte 13 of the record keeps only the SetClock bits, and every other byte
        // must equal the plain image.
        plain[13] = c.setClock;
        EXPECT_EQ(RecordBytesOf(store.F2), plain);
    }
}

TEST(ReadMenuFile, TracesFamily1Values)
{
    const TemporaryFolder folder;
    MenuStore written;
    written.F1.CapMode = 2;
    written.F1.ImgSize = 1;
    // 0x85 shows up twice in the trace: as decimal 133, and as 0x0085 on the last line.
    written.F1.PirInterval = 0x85;
    written.F1.Flag = 0x8081;
    written.F1.ClockYear = 2024;
    written.F1.ClockMonth = 3;
    written.F1.ClockDay = 9;
    written.F1.ClockHour = 17;
    written.F1.ClockMinute = 5;
    written.F1.ClockSecond = 59;
    WriteRawFile(folder.MenuFile(), Scrambled(RecordBytesOf(written.F1)));
    MenuStore store;
    TraceLog log;

    ASSERT_TRUE(ReadMenuFile(store, Context(folder.Path(), 1, log.Sink())));

    // The order is exact: two size lines, the file size, the open, four values, the stored time,
    // then the interval again.
    const std::vector<std::string> expected = {
        "___sizeof menu data:60___\n",
        "___sizeof S_SET_MENU_DATA1:68___\n",
        "iGetFileSize = 60\n",
        "Open file - \"" + folder.MenuFile() + "\" success!\n",
        "CapMode = 2\n",
        "ImgSize = 1\n",
        "PirInterval = 133\n",
        "Flag = 0x8081\n",
        "[读menu.dat保存的时间]Y:2024,M:3,D:9, h:17, m:5, s:59\n",
        "byPirInterval = 0x0085\n",
    };
    EXPECT_EQ(log.lines, expected);
    EXPECT_EQ(RecordBytesOf(store.F1), RecordBytesOf(written.F1));
}

TEST(WriteMenuFile, WritesScrambledImageWithFlagAndReadsBack)
{
    struct Case {
        int family;
        std::size_t flagOffset;
        std::uint16_t callerFlag;
        std::uint16_t writtenFlag;
    };
    // The flag a write stores is fixed for families 0 and 2, 0x8080 and 0x8083 at offset 42.
    // Family 1 keeps the caller's value at offset 50. Flags are stored low byte first.
    for (const Case& c : {Case{0, 42, 0x1234, 0x8080}, Case{1, 50, 0x8081, 0x8081}, Case{1, 50, 0x8082, 0x8082},
                          Case{2, 42, 0x1234, 0x8083}}) {
        SCOPED_TRACE("family " + std::to_string(c.family) + ", caller flag " + std::to_string(c.callerFlag));
        const TemporaryFolder folder;
        // A 5-byte file already present must be replaced as a whole by the record, not partly
        // overwritten.
        WriteRawFile(folder.MenuFile(), Bytes(5, 0xAB));
        MenuStore store;
        Bytes plain = Pattern(static_cast<std::size_t>(MenuRecordSize(c.family)));
        plain[c.flagOffset] = static_cast<std::uint8_t>(c.callerFlag & 0xFF);
        plain[c.flagOffset + 1] = static_cast<std::uint8_t>(c.callerFlag >> 8);
        plain[13] = 1;  // SetClock Input
        SetFamilyRecordBytes(store, c.family, plain);
        store.TimeZoneIndex = 20;

        ASSERT_TRUE(WriteMenuFile(store, Context(folder.Path(), c.family)));

        // The chosen flag is written into the store as well as the file. Only family 2's file
        // image also replaces the plain SetClock byte with the packed clock byte.
        Bytes expectedInMemory = plain;
        expectedInMemory[c.flagOffset] = static_cast<std::uint8_t>(c.writtenFlag & 0xFF);
        expectedInMemory[c.flagOffset + 1] = static_cast<std::uint8_t>(c.writtenFlag >> 8);
        Bytes expectedOnDisk = expectedInMemory;
        if (c.family == 2) {
            expectedOnDisk[13] = 0xD1;  // SetClock 1 | zone 20 << 2 | valid
        }
        EXPECT_EQ(ReadRawFile(folder.MenuFile()), Scrambled(expectedOnDisk));
        EXPECT_EQ(FamilyRecordBytes(store, c.family), expectedInMemory);
        // Only menu.dat may remain, so any temporary file the write used must be gone.
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});

        MenuStore readBack;
        readBack.TimeZoneIndex = kZoneLeftAlone;
        // Reading back must undo the packing: family 2 restores zone 20, and the other families
        // leave the zone at 3.
        ASSERT_TRUE(ReadMenuFile(readBack, Context(folder.Path(), c.family)));
        EXPECT_EQ(FamilyRecordBytes(readBack, c.family), expectedInMemory);
        EXPECT_EQ(readBack.TimeZoneIndex, c.family == 2 ? 20 : kZoneLeftAlone);
    }
}

TEST(WriteMenuFile, TracesOpenFlagAndSeparator)
{
    const TemporaryFolder folder;
    MenuStore store;
    TraceLog log;

    ASSERT_TRUE(WriteMenuFile(store, Context(folder.Path(), 2, log.Sink())));

    const std::vector<std::string> expected = {
        "Open file - \"" + folder.MenuFile() + "\" success!\n",
        "[W]Flag1 = 0x8083\n",
        kSeparator,
    };
    EXPECT_EQ(log.lines, expected);
}

TEST(WriteMenuFile, FailsWithoutWritableFolder)
{
    const TemporaryFolder folder;
    const std::string regularFile = folder.Path() + "/not-a-folder";
    WriteRawFile(regularFile, Bytes(3, 1));
    for (const std::string& target : {folder.Path() + "/missing", regularFile}) {
        SCOPED_TRACE(target);
        MenuStore store;
        store.F0.Flag = 0x1234;
        TraceLog log;

        EXPECT_FALSE(WriteMenuFile(store, Context(target, 0, log.Sink())));

        // A failed write leaves the store's flag as the caller set it.
        EXPECT_EQ(store.F0.Flag, 0x1234);
        const std::vector<std::string> expected = {"Open file - \"" + target + "/menu.dat\" err!\n", kSeparator};
        EXPECT_EQ(log.lines, expected);
    }
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"not-a-folder"});
    EXPECT_EQ(ReadRawFile(regularFile), Bytes(3, 1));
}

#if !defined(_WIN32)  // the C++ library cannot make links on Windows, where they need a privilege
TEST(WriteMenuFile, WritesThroughALinkToTheFileItNames)
{
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() + "/elsewhere");
    const std::string realFile = folder.Path() + "/elsewhere/real.dat";
    WriteRawFile(realFile, Bytes(44, 7));
    // menu.dat is a link to a 44-byte file elsewhere. The write must land in that file, keep the
    // link, and add nothing to the folder.
    fs::create_symlink(realFile, folder.MenuFile());
    MenuStore store;

    EXPECT_TRUE(WriteMenuFile(store, Context(folder.Path(), 0)));

    EXPECT_TRUE(fs::is_symlink(folder.MenuFile()));
    EXPECT_EQ(ReadRawFile(realFile).size(), 44u);
    EXPECT_NE(ReadRawFile(realFile), Bytes(44, 7));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"elsewhere", "menu.dat"}));
}
#endif

TEST(WriteMenuFile, LeavesAWriteProtectedFileAlone)
{
    const TemporaryFolder folder;
    WriteRawFile(folder.MenuFile(), Bytes(44, 7));
    // The file is read-only for everyone. The write must fail and leave the file's bytes as they
    // were, even though renaming a new file over it would succeed in a writable folder.
    fs::permissions(folder.MenuFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    MenuStore store;

    EXPECT_FALSE(WriteMenuFile(store, Context(folder.Path(), 0)));

    EXPECT_EQ(ReadRawFile(folder.MenuFile()), Bytes(44, 7));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
}

#if !defined(_WIN32)  // a full card is played with a POSIX file size limit
TEST(WriteMenuFile, ShortWriteKeepsEarlierFile)
{
    const TemporaryFolder folder;
    const Bytes earlier = Pattern(68);
    WriteRawFile(folder.MenuFile(), earlier);
    MenuStore store;
    store.F2.Flag1 = 0x1234;
    TraceLog log;

    bool written = true;
    {
        // The limit holds only inside this block, so ReadRawFile below runs without it. A 68-byte
        // record cannot be written under a 10-byte limit.
        const FileSizeLimit limit(10);
        written = WriteMenuFile(store, Context(folder.Path(), 2, log.Sink())).Ok();
    }

    EXPECT_FALSE(written);
    EXPECT_EQ(ReadRawFile(folder.MenuFile()), earlier);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
    EXPECT_EQ(store.F2.Flag1, 0x1234);
    ASSERT_FALSE(log.lines.empty());
    // end()[-2] is the second-to-last trace line, so the write error must come just before the
    // final line.
    EXPECT_EQ(log.lines.end()[-2], "Write file - \"" + folder.MenuFile() + "\" err!\n");
}
#endif

TEST(WriteMenuFile, FailedReplaceRemovesTemporaryFile)
{
    const TemporaryFolder folder;
    // A non-empty directory named menu.dat cannot be replaced by a file, so the write's last step,
    // replacing menu.dat, fails.
    fs::create_directory(folder.MenuFile());
    WriteRawFile(folder.MenuFile() + "/inside", Bytes(4, 7));
    MenuStore store;

    EXPECT_FALSE(WriteMenuFile(store, Context(folder.Path(), 1)));

    // The temporary file must be removed, and the directory and its contents must be untouched.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
    EXPECT_EQ(ReadRawFile(folder.MenuFile() + "/inside"), Bytes(4, 7));
}

}  // namespace
