/*
 * Checks ReadFileOfSize, which returns a file's bytes only when the path leads to a regular file
 * of exactly the asked size, and otherwise reports a ReadFailure kind, the size it saw and the
 * errno behind it. The first test builds each kind of path in a fresh TemporaryFolder and compares
 * all three result fields and the bytes. The other two tests use FaultyReads to make the open,
 * status or read call fail, then check the reported kind and errno and how many times an
 * interrupted call is retried.
 */
#include "core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/interrupted.h"
#include "tests/core/faulty_reads.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The size cases below are built around this size, for example 67 and 69 bytes, one either side of
// it.
constexpr std::size_t kRecordSize = 68;
const Bytes kRecord(kRecordSize, 0x33);

// ASSERT_EQ inside a void helper only returns from the helper, so a case whose mkfifo fails still
// runs and then fails its own expectations.
void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

TEST(ReadFileOfSize, TakesOnlyARegularFileOfTheRecordSizeAndSaysWhyNot)
{
    struct Case {
        const char* name;
        // Each maker is a captureless lambda, and that is what lets it convert to this plain
        // function pointer.
        void (*make)(const TemporaryFolder& folder);
        const char* path;  // inside the folder
        ReadFailure failure;
        long long size;
        int errorNumber;
    };
    // A parent that is a regular file gives ENOTDIR but is still reported as Missing, and a link
    // loop gives ELOOP and Unreadable. The size is 0 for missing files, directories and FIFOs, and
    // it is the real byte count for a regular file of the wrong size.
    const Case cases[] = {
        {"no file", [](const TemporaryFolder&) {}, "menu.dat", ReadFailure::Missing, 0, ENOENT},
        {"no folder", [](const TemporaryFolder&) {}, "gone/menu.dat", ReadFailure::Missing, 0, ENOENT},
        {"a file where the folder should be", [](const TemporaryFolder& f) { WriteRawFile(f.File("card"), kRecord); },
         "card/menu.dat", ReadFailure::Missing, 0, ENOTDIR},
        {"0 bytes", [](const TemporaryFolder& f) { WriteRawFile(f.File("menu.dat"), {}); }, "menu.dat",
         ReadFailure::WrongSize, 0, 0},
        {"one byte short", [](const TemporaryFolder& f) { WriteRawFile(f.File("menu.dat"), Bytes(kRecordSize - 1)); },
         "menu.dat", ReadFailure::WrongSize, kRecordSize - 1, 0},
        {"one byte over", [](const TemporaryFolder& f) { WriteRawFile(f.File("menu.dat"), Bytes(kRecordSize + 1)); },
         "menu.dat", ReadFailure::WrongSize, kRecordSize + 1, 0},
        {"1 MiB", [](const TemporaryFolder& f) { WriteRawFile(f.File("menu.dat"), Bytes(1 << 20)); }, "menu.dat",
         ReadFailure::WrongSize, 1 << 20, 0},
        {"a directory", [](const TemporaryFolder& f) { fs::create_directory(f.File("menu.dat")); }, "menu.dat",
         ReadFailure::NotARegularFile, 0, 0},
        {"a FIFO", [](const TemporaryFolder& f) { MakeFifo(f.File("menu.dat")); }, "menu.dat",
         ReadFailure::NotARegularFile, 0, 0},
        {"a link to a FIFO",
         [](const TemporaryFolder& f) {
             // The link target is relative, so it resolves inside the folder. Getting
             // NotARegularFile shows that the read follows the link and judges the FIFO it points
             // at.
             MakeFifo(f.File("pipe"));
             fs::create_symlink("pipe", f.File("menu.dat"));
         },
         "menu.dat", ReadFailure::NotARegularFile, 0, 0},
        {"a link loop", [](const TemporaryFolder& f) { fs::create_symlink("menu.dat", f.File("menu.dat")); },
         "menu.dat", ReadFailure::Unreadable, 0, ELOOP},
        {"exactly the record", [](const TemporaryFolder& f) { WriteRawFile(f.File("menu.dat"), kRecord); }, "menu.dat",
         ReadFailure::None, kRecordSize, 0},
    };
    // Each case gets its own folder, so files made by one case cannot affect the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TemporaryFolder folder;
        c.make(folder);

        const FileContent read = ReadFileOfSize(folder.File(c.path), kRecordSize);

        EXPECT_EQ(read.result.failure, c.failure);
        EXPECT_EQ(read.result.size, c.size);
        EXPECT_EQ(read.result.errorNumber, c.errorNumber) << std::strerror(read.result.errorNumber);
        // On any failure the bytes must be empty, never a partial read.
        EXPECT_EQ(read.bytes, c.failure == ReadFailure::None ? kRecord : Bytes{});
    }
}

// Every call of a read, failed the ways a card or a signal fails it.
TEST(ReadFileOfSize, SaysWhichFaultStoppedEachCallAndRetriesAnInterruptedOne)
{
    struct Fault {
        const char* name;
        int errorNumber;
        int times;
        ReadFailure failure;
        int hits;  // how often the call is made and fails
    };
    // A fault with times n fails the chosen call n times and then lets it succeed. EINTR is
    // retried, so one or two interruptions still end in success. A run of 1000 stops after
    // kMostInterruptedAttempts tries and reports Unreadable, with EINTR as the errno.
    const Fault faults[] = {
        {"EIO", EIO, 1, ReadFailure::Unreadable, 1},
        {"EINTR once", EINTR, 1, ReadFailure::None, 1},
        {"EINTR twice", EINTR, 2, ReadFailure::None, 2},
        {"EINTR without end", EINTR, 1000, ReadFailure::Unreadable, kMostInterruptedAttempts},
    };
    const TemporaryFolder folder;
    WriteRawFile(folder.MenuFile(), kRecord);
    // Each fault is applied in turn to the open, the status query and the read, against the same
    // correct 68-byte file.
    for (const FaultyReads::Call call : {FaultyReads::Call::Open, FaultyReads::Call::Status, FaultyReads::Call::Read}) {
        for (const Fault& fault : faults) {
            SCOPED_TRACE(std::string(NameOf(call)) + ", " + fault.name);
            FaultyReads calls(call, fault.errorNumber, fault.times);

            const FileContent read = ReadFileOfSize(folder.MenuFile(), kRecordSize, calls);

            EXPECT_EQ(calls.Hits(), fault.hits);
            EXPECT_EQ(read.result.failure, fault.failure);
            if (fault.failure == ReadFailure::None) {
                EXPECT_EQ(read.bytes, kRecord);
            } else {
                EXPECT_EQ(read.result.errorNumber, fault.errorNumber);
                EXPECT_TRUE(read.bytes.empty());
            }
        }
    }
}

TEST(ReadFileOfSize, TellsARefusedOpenFromAMissingFile)
{
    const TemporaryFolder folder;
    WriteRawFile(folder.MenuFile(), kRecord);
    // EACCES and EPERM both map to NoPermission, while ENOENT from the same open maps to Missing.
    for (const int errorNumber : {EACCES, EPERM}) {
        FaultyReads calls(FaultyReads::Call::Open, errorNumber);
        EXPECT_EQ(ReadFileOfSize(folder.MenuFile(), kRecordSize, calls).result.failure, ReadFailure::NoPermission);
    }
    FaultyReads gone(FaultyReads::Call::Open, ENOENT);
    EXPECT_EQ(ReadFileOfSize(folder.MenuFile(), kRecordSize, gone).result.failure, ReadFailure::Missing);
}

}  // namespace
