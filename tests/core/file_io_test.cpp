#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr std::size_t kRecordSize = 68;
const Bytes kOld(kRecordSize, 0x11);
const Bytes kNew(kRecordSize, 0x22);

bool IsRoot() { return ::geteuid() == 0; }

struct stat StatusOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

mode_t ModeOf(const std::string& path) { return StatusOf(path).st_mode & 07777; }

// What lies at menu.dat before a write, and what must be there after it.
enum class Expect { WrittenThrough, Refused };

struct Obstacle {
    const char* name;
    void (*make)(const TemporaryFolder& folder);  // makes menu.dat and whatever it points to
    Expect expect;
    const char* target;  // where the bytes must land, or what must stay as it was
};

void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

void LinkTo(const TemporaryFolder& folder, const std::string& target)
{
    fs::create_symlink(target, folder.File("menu.dat"));
}

const Obstacle kObstacles[] = {
    {"a directory", [](const TemporaryFolder& f) { fs::create_directory(f.File("menu.dat")); }, Expect::Refused,
     "menu.dat"},
    {"a FIFO", [](const TemporaryFolder& f) { MakeFifo(f.File("menu.dat")); }, Expect::Refused, "menu.dat"},
    {"a link loop",
     [](const TemporaryFolder& f) {
         fs::create_symlink("loop.dat", f.File("menu.dat"));
         fs::create_symlink("menu.dat", f.File("loop.dat"));
     },
     Expect::Refused, "loop.dat"},
    {"a link to a FIFO",
     [](const TemporaryFolder& f) {
         MakeFifo(f.File("pipe"));
         LinkTo(f, "pipe");
     },
     Expect::Refused, "pipe"},
    {"a link to a directory",
     [](const TemporaryFolder& f) {
         fs::create_directory(f.File("inner"));
         LinkTo(f, f.File("inner"));
     },
     Expect::Refused, "inner"},
    {"a chain of relative links to a file",
     [](const TemporaryFolder& f) {
         fs::create_directory(f.File("inner"));
         WriteRawFile(f.File("inner/real.dat"), kOld);
         fs::create_symlink("real.dat", f.File("inner/hop"));
         LinkTo(f, "inner/hop");
     },
     Expect::WrittenThrough, "inner/real.dat"},
    {"a link to a file not there yet",
     [](const TemporaryFolder& f) {
         fs::create_directory(f.File("inner"));
         LinkTo(f, f.File("inner/later.dat"));
     },
     Expect::WrittenThrough, "inner/later.dat"},
};

TEST(WriteFileReplacing, WritesThroughLinksOnlyToFilesAndRefusesEverythingElse)
{
    for (const Obstacle& obstacle : kObstacles) {
        SCOPED_TRACE(obstacle.name);
        const TemporaryFolder folder;
        obstacle.make(folder);
        const std::set<std::string> before = folder.Entries();
        const std::string target = folder.File(obstacle.target);
        const mode_t kindBefore = StatusOf(target).st_mode & S_IFMT;

        const WriteResult result = WriteFileReplacing(folder.File("menu.dat"), kNew);

        if (obstacle.expect == Expect::WrittenThrough) {
            EXPECT_TRUE(result.Ok());
            EXPECT_EQ(ReadRawFile(target), kNew);
            EXPECT_TRUE(fs::is_symlink(folder.File("menu.dat")));
        } else {
            EXPECT_EQ(result.failure, WriteFailure::NotARegularFile);
            EXPECT_FALSE(result.opened);
            EXPECT_EQ(StatusOf(target).st_mode & S_IFMT, kindBefore);
        }
        EXPECT_EQ(folder.Entries(), before);
        if (fs::is_directory(folder.File("inner"))) {
            for (const auto& entry : fs::directory_iterator(folder.File("inner"))) {
                EXPECT_NE(entry.path().filename().string()[0], '.') << "leftover " << entry.path();
            }
        }
    }
}

TEST(WriteFileReplacing, RefusesADeviceBehindALink)
{
    if (!IsRoot()) GTEST_SKIP() << "only the superuser can make a device node";
    const TemporaryFolder folder;
    const std::string device = folder.File("null");
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "this system does not let even the superuser make a device node";
    }
    LinkTo(folder, device);

    EXPECT_EQ(WriteFileReplacing(folder.File("menu.dat"), kNew).failure, WriteFailure::NotARegularFile);

    EXPECT_TRUE(S_ISCHR(StatusOf(device).st_mode));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"menu.dat", "null"}));
}

TEST(WriteFileReplacing, KeepsOnlyThePermissionBitsOfTheOldFile)
{
    struct Case {
        std::optional<mode_t> before;  // nothing: no old file
        mode_t after;
    };
    for (const Case& c : {Case{std::nullopt, 0644}, Case{0640, 0640}, Case{0755, 0644}, Case{06777, 0666},
                          Case{01622, 0622}, Case{0600, 0600}}) {
        SCOPED_TRACE(c.before ? std::to_string(*c.before) : "no old file");
        const TemporaryFolder folder;
        const std::string file = folder.File("menu.dat");
        if (c.before) {
            WriteRawFile(file, kOld);
            ASSERT_EQ(::chmod(file.c_str(), *c.before), 0);
        }

        ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());

        EXPECT_EQ(ModeOf(file), c.after);
        EXPECT_EQ(ReadRawFile(file), kNew);
    }
}

TEST(WriteFileReplacing, RefusesAFileWithoutAnyWriteBitEvenForTheSuperuser)
{
    for (const mode_t mode : {0444, 0400, 0}) {
        SCOPED_TRACE(mode);
        const TemporaryFolder folder;
        const std::string file = folder.File("menu.dat");
        WriteRawFile(file, kOld);
        ASSERT_EQ(::chmod(file.c_str(), mode), 0);

        const WriteResult result = WriteFileReplacing(file, kNew);

        EXPECT_EQ(result.failure, WriteFailure::FileWriteProtected);
        EXPECT_EQ(ModeOf(file), mode);
        ASSERT_EQ(::chmod(file.c_str(), 0600), 0);  // so that any user running the test can read it
        EXPECT_EQ(ReadRawFile(file), kOld);
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
    }
}

TEST(WriteFileReplacing, GivesTheNewFileTheOldOwnerAndGroup)
{
    if (!IsRoot()) GTEST_SKIP() << "only the superuser can give a file to another user";
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    ASSERT_EQ(::chmod(file.c_str(), 06644), 0);

    ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());

    EXPECT_EQ(StatusOf(file).st_uid, kOwner);
    EXPECT_EQ(StatusOf(file).st_gid, kGroup);
    EXPECT_EQ(ModeOf(file), 0644u);
    EXPECT_EQ(ReadRawFile(file), kNew);
}

TEST(WriteFileReplacing, RemovesOnlyUnusedLeftoversOfTheSameFile)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    for (const char* name : {".menu.dat.Ab12Cd", ".menu.dat.zzzzzz", ".menu.dat.Locked"}) {
        WriteRawFile(folder.File(name), Bytes(10, 1));
    }
    const std::set<std::string> kept = {".menu.dat.abc",     ".menu.dat.Ab12C!",  ".menu.dat.Ab12Cde", ".CFG.BIN.Ab12Cd",
                                        "menu.dat.Ab12Cd",   ".menu.datXAb12Cd", ".menu.dat.Folder", ".menu.dat.Linked",
                                        ".menu.dat.Locked"};
    for (const std::string& name : kept) {
        if (name == ".menu.dat.Folder") {
            fs::create_directory(folder.File(name));
        } else if (name == ".menu.dat.Linked") {
            fs::create_symlink("elsewhere.dat", folder.File(name));
        } else if (name != ".menu.dat.Locked") {
            WriteRawFile(folder.File(name), Bytes(10, 1));
        }
    }
    WriteRawFile(folder.File("elsewhere.dat"), Bytes(3, 3));
    // A write in progress elsewhere holds its temporary file locked.
    const int inUse = ::open(folder.File(".menu.dat.Locked").c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_EQ(::flock(inUse, LOCK_EX), 0);

    const WriteResult result = WriteFileReplacing(file, kNew);
    ::close(inUse);

    ASSERT_TRUE(result.Ok());
    std::set<std::string> expected = kept;
    expected.insert({"menu.dat", "elsewhere.dat"});
    EXPECT_EQ(folder.Entries(), expected);
    EXPECT_EQ(ReadRawFile(folder.File("elsewhere.dat")), Bytes(3, 3));
    EXPECT_EQ(ReadRawFile(file), kNew);
}

TEST(WriteFileReplacing, SaysAFolderThatTakesNoNewFileIsWriteProtected)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    // Every user may write the file and read the folder, but no one may add to the folder.
    fs::permissions(file, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::add);
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const int failure = RunAsOrdinaryUser([&] { return static_cast<int>(WriteFileReplacing(file, kNew).failure); });
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_EQ(failure, static_cast<int>(WriteFailure::FolderWriteProtected));
    EXPECT_EQ(ReadRawFile(file), kOld);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
}

// Errors a card or a desk gives besides the injected ones, each named in the user's terms.
TEST(WriteFileReplacing, NamesAFolderPathThroughAFileAndAFileSizeLimit)
{
    const TemporaryFolder folder;
    WriteRawFile(folder.File("DCIM"), kOld);
    const WriteResult throughFile = WriteFileReplacing(folder.File("DCIM") + "/menu.dat", kNew);
    EXPECT_EQ(throughFile.failure, WriteFailure::CardRemoved);
    EXPECT_EQ(throughFile.errorNumber, ENOTDIR);

    WriteResult overLimit;
    {
        const FileSizeLimit limit(10);
        overLimit = WriteFileReplacing(folder.MenuFile(), kNew);
    }
    EXPECT_EQ(overLimit.failure, WriteFailure::CardFull);
    EXPECT_EQ(overLimit.errorNumber, EFBIG);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"DCIM"});
}

}  // namespace
