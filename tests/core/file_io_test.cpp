/*
 * Checks on POSIX how WriteFileReplacing treats whatever already lies at the target path: links,
 * special files, permission bits, owners, leftover temporary files, folders that take no new
 * entry, and the errno values it reports. Each test makes a fresh TemporaryFolder, sets up one
 * state and makes one call. It then checks the returned WriteResult (failure, opened, errorNumber,
 * Ok) together with what the folder holds afterwards. A refused write must leave every earlier
 * byte, mode and entry as it was, and a successful one must leave no temporary file behind. Tests
 * that need the superuser skip themselves otherwise.
 */
#include "core/file_io.h"

#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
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
// The two contents differ in every byte, so a read-back shows at once whether the old bytes stayed
// or the new ones landed.
const Bytes kOld(kRecordSize, 0x11);
const Bytes kNew(kRecordSize, 0x22);

bool IsRoot() { return ::geteuid() == 0; }

// Uses lstat, so a link is described itself rather than what it points to; when lstat fails the
// zeroed struct comes back, so a missing path has file kind 0.
struct stat StatusOf(const std::string& path)
{
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status;
}

// Keeps the permission bits together with setuid, setgid and sticky, and drops the file-kind bits,
// so 0100644 for a regular file reads as 0644.
mode_t ModeOf(const std::string& path) { return StatusOf(path).st_mode & 07777; }

// What lies at the card's menu.dat before a write, and what the write must do with it.
// The card is the folder "card"; "outside" lies beside it.
struct Obstacle {
    const char* name;
    void (*make)(const TemporaryFolder& folder);  // makes card/menu.dat and whatever it points to
    WriteFailure expect;                          // None: written through to `target`
    const char* target;  // where the bytes must land, or what must stay as it was
};

void MakeFifo(const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0) << path; }

void LinkTo(const TemporaryFolder& folder, const std::string& target)
{
    fs::create_symlink(target, folder.File("card/menu.dat"));
}

// Each row runs in a fresh folder. A link may name its target relative to card, since links
// resolve from their own folder, or by full path. Only a regular file lying directly in card is
// written through. One in card/inner or in outside is refused, even when a file of the same name
// lies in card, and a dangling link is refused without its target being created.
const Obstacle kObstacles[] = {
    {"a directory", [](const TemporaryFolder& f) { fs::create_directory(f.File("card/menu.dat")); },
     WriteFailure::NotARegularFile, "card/menu.dat"},
    {"a FIFO", [](const TemporaryFolder& f) { MakeFifo(f.File("card/menu.dat")); }, WriteFailure::NotARegularFile,
     "card/menu.dat"},
    {"a link loop",
     [](const TemporaryFolder& f) {
         // Each link names the other, so resolving menu.dat never ends; the target checked is
         // loop.dat, whose kind must stay a link.
         fs::create_symlink("loop.dat", f.File("card/menu.dat"));
         fs::create_symlink("menu.dat", f.File("card/loop.dat"));
     },
     WriteFailure::NotARegularFile, "card/loop.dat"},
    {"a link to a FIFO",
     [](const TemporaryFolder& f) {
         MakeFifo(f.File("card/pipe"));
         LinkTo(f, "pipe");
     },
     WriteFailure::NotARegularFile, "card/pipe"},
    {"a link to a directory",
     [](const TemporaryFolder& f) {
         fs::create_directory(f.File("card/inner"));
         LinkTo(f, f.File("card/inner"));
     },
     WriteFailure::NotARegularFile, "card/inner"},
    {"a chain of links to a file of the folder",
     [](const TemporaryFolder& f) {
         WriteRawFile(f.File("card/real.dat"), kOld);
         fs::create_symlink("real.dat", f.File("card/hop"));
         LinkTo(f, "hop");
     },
     WriteFailure::None, "card/real.dat"},
    {"a link by full path to a file of the folder",
     [](const TemporaryFolder& f) {
         WriteRawFile(f.File("card/real.dat"), kOld);
         // Accepted just like the relative chain above, so what counts is where the link resolves,
         // not how it is spelled.
         LinkTo(f, f.File("card/real.dat"));
     },
     WriteFailure::None, "card/real.dat"},
    {"a link to a file outside the folder",
     [](const TemporaryFolder& f) {
         WriteRawFile(f.File("outside/notes.txt"), kOld);
         LinkTo(f, "../outside/notes.txt");
     },
     WriteFailure::LinkOutOfFolder, "outside/notes.txt"},
    {"a link to a file in a folder within",
     [](const TemporaryFolder& f) {
         fs::create_directory(f.File("card/inner"));
         WriteRawFile(f.File("card/inner/real.dat"), kOld);
         LinkTo(f, "inner/real.dat");
     },
     WriteFailure::LinkOutOfFolder, "card/inner/real.dat"},
    {"a link to a file of the same name outside",
     [](const TemporaryFolder& f) {
         WriteRawFile(f.File("outside/real.dat"), kOld);
         // The same-named file in card must not make the outside link acceptable; only
         // outside/real.dat is checked, and it must keep its old bytes.
         WriteRawFile(f.File("card/real.dat"), kOld);
         LinkTo(f, f.File("outside/real.dat"));
     },
     WriteFailure::LinkOutOfFolder, "outside/real.dat"},
    {"a link to nothing outside the folder", [](const TemporaryFolder& f) { LinkTo(f, "../outside/later.dat"); },
     WriteFailure::BrokenLink, "outside/later.dat"},
    {"a link to nothing in the folder", [](const TemporaryFolder& f) { LinkTo(f, "later.dat"); },
     WriteFailure::BrokenLink, "card/later.dat"},
};

TEST(WriteFileReplacing, WritesThroughLinksOnlyToFilesOfTheFolderAndRefusesEverythingElse)
{
    for (const Obstacle& obstacle : kObstacles) {
        SCOPED_TRACE(obstacle.name);
        const TemporaryFolder folder;
        fs::create_directory(folder.File("card"));
        fs::create_directory(folder.File("outside"));
        obstacle.make(folder);
        // Lists every path under the folder, recursing into card and outside; the iterator does
        // not follow links by default, so the loop row cannot recurse forever. Comparing before
        // and after catches a temporary file left behind or a link target the write created.
        const auto everything = [&] {
            std::set<std::string> names;
            for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
                names.insert(entry.path().string());
            }
            return names;
        };
        const std::set<std::string> before = everything();
        const std::string target = folder.File(obstacle.target);
        // For the two dangling rows the target does not exist, so the kind is 0 and the check
        // after the write holds only if nothing was created there.
        const mode_t kindBefore = StatusOf(target).st_mode & S_IFMT;

        const WriteResult result = WriteFileReplacing(folder.File("card/menu.dat"), kNew);

        EXPECT_EQ(result.failure, obstacle.expect);
        if (obstacle.expect == WriteFailure::None) {
            EXPECT_EQ(ReadRawFile(target), kNew);
            // On success menu.dat must still be a link: the bytes go through it into the target
            // instead of the link being replaced by a file.
            EXPECT_TRUE(fs::is_symlink(folder.File("card/menu.dat")));
        } else {
            EXPECT_FALSE(result.opened);
            EXPECT_EQ(StatusOf(target).st_mode & S_IFMT, kindBefore);
            // Content is compared only when the target was a regular file; for a FIFO, a directory
            // or a link the kind check alone applies, and reading a FIFO here would block until a
            // writer opened it.
            if (S_ISREG(kindBefore)) {
                EXPECT_EQ(ReadRawFile(target), kOld);
            }
        }
        EXPECT_EQ(everything(), before);
    }
}

TEST(WriteFileReplacing, RefusesADeviceBehindALink)
{
    if (!IsRoot()) GTEST_SKIP() << "only the superuser can make a device node";
    const TemporaryFolder folder;
    const std::string device = folder.File("null");
    // mknod can fail even for the superuser on some systems, so the test skips instead of failing.
    if (::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0) {
        GTEST_SKIP() << "this system does not let even the superuser make a device node";
    }
    // The link names the device by full path, so the writer meets a character device only after
    // following it.
    fs::create_symlink(device, folder.File("menu.dat"));

    EXPECT_EQ(WriteFileReplacing(folder.File("menu.dat"), kNew).failure, WriteFailure::NotARegularFile);

    EXPECT_TRUE(S_ISCHR(StatusOf(device).st_mode));
    // Only the link and the device remain, so no temporary file was left beside them.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"menu.dat", "null"}));
}

// The process's umask for one scope.
class Umask {
public:
    // ::umask returns the mask it replaces, which saved_ holds so the destructor can put it back;
    // copying is deleted so the old mask is restored exactly once.
    explicit Umask(mode_t mask) : saved_(::umask(mask)) {}
    ~Umask() { ::umask(saved_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t saved_;
};

TEST(WriteFileReplacing, GivesANewFileItsAccessLessTheUmaskAndAReplacedOneOnlyItsOwnBits)
{
    struct Case {
        NewFileAccess access;
        std::optional<mode_t> before;  // nothing: no old file
        mode_t afterUmask022;
        mode_t afterUmask077;
    };
    constexpr NewFileAccess kEveryone = NewFileAccess::Everyone;
    constexpr NewFileAccess kOwnerOnly = NewFileAccess::OwnerOnly;
    // A new file asked for Everyone gets 0666 less the umask, 0644 under 022 and 0600 under 077,
    // while OwnerOnly gives 0600 either way. A replaced file keeps only the old read and write
    // bits whatever the umask or requested access: 0755 becomes 0644, 06777 becomes 0666 and 01622
    // becomes 0622, as execute, setuid, setgid and sticky bits are dropped.
    for (const Case& c : {Case{kEveryone, std::nullopt, 0644, 0600}, Case{kOwnerOnly, std::nullopt, 0600, 0600},
                          Case{kEveryone, 0640, 0640, 0640}, Case{kOwnerOnly, 0644, 0644, 0644},
                          Case{kEveryone, 0755, 0644, 0644}, Case{kEveryone, 06777, 0666, 0666},
                          Case{kOwnerOnly, 01622, 0622, 0622}, Case{kEveryone, 0600, 0600, 0600}}) {
        for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
            // std::to_string prints decimal, so mode 0640 shows as 416 and umask 022 as 18 in the
            // trace.
            SCOPED_TRACE((c.access == kEveryone ? "everyone, " : "owner only, ") +
                         (c.before ? std::to_string(*c.before) : std::string("no old file")) + ", umask " +
                         std::to_string(mask));
            const TemporaryFolder folder;
            const std::string file = folder.File("menu.dat");
            if (c.before) {
                WriteRawFile(file, kOld);
                ASSERT_EQ(::chmod(file.c_str(), *c.before), 0);
            }
            // The mask is set only after the old file is made and given its mode, so it can affect
            // only what WriteFileReplacing creates.
            const Umask umask(mask);

            ASSERT_TRUE(WriteFileReplacing(file, kNew, c.access).Ok());

            EXPECT_EQ(ModeOf(file), mask == 022 ? c.afterUmask022 : c.afterUmask077);
            EXPECT_EQ(ReadRawFile(file), kNew);
        }
    }
}

TEST(WriteFileReplacing, RefusesAFileWithoutAnyWriteBitEvenForTheSuperuser)
{
    // Each mode lacks all three write bits; the superuser could still open such a file for
    // writing, so the expected refusal cannot rest on the system denying the open.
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
        // No temporary file may be left beside the refused file.
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
    }
}

TEST(WriteFileReplacing, GivesTheNewFileTheOldOwnerAndGroup)
{
    if (!IsRoot()) GTEST_SKIP() << "only the superuser can give a file to another user";
    // Plain numbers that need no matching account, since chown takes raw ids.
    constexpr uid_t kOwner = 4321;
    constexpr gid_t kGroup = 8765;
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    ASSERT_EQ(::chown(file.c_str(), kOwner, kGroup), 0);
    // setuid and setgid are expected to be gone afterwards, leaving 0644 as in the umask test.
    ASSERT_EQ(::chmod(file.c_str(), 06644), 0);

    ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());

    // Without this carry-over the written file would belong to the superuser running the test.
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
    // Two leftovers the write must remove, plus the locked one, which must survive.
    for (const char* name : {".menu.dat.Ab12Cd", ".menu.dat.zzzzzz", ".menu.dat.Locked"}) {
        WriteRawFile(folder.File(name), Bytes(10, 1));
    }
    // Each kept name misses the shape the removed ones share, '.menu.dat.' and then exactly six
    // letters or digits, in one way: three or seven characters, a '!', another file's name, no
    // leading dot, or 'X' for the dot. Folder, Linked and Locked do fit, but are a directory, a
    // link and a file in use.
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
    // The link's target, checked afterwards so that dealing with a leftover link never touches
    // what it points to.
    WriteRawFile(folder.File("elsewhere.dat"), Bytes(3, 3));
    // A write in progress elsewhere holds its temporary file locked.
    const int inUse = ::open(folder.File(".menu.dat.Locked").c_str(), O_RDONLY | O_CLOEXEC);
    // flock takes an exclusive lock even on a descriptor opened read-only; the close after the
    // write releases it.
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
    // Replaces the folder's bits with read and search for everyone and no write bit.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Runs as an ordinary user because the superuser could add to the folder anyway; the failure
    // comes back through the callback as an int.
    const int failure = RunAsOrdinaryUser([&] { return static_cast<int>(WriteFileReplacing(file, kNew).failure); });
    // The owner's full access is restored before any check, so the folder can be changed again
    // even when an expectation fails.
    fs::permissions(folder.Path(), fs::perms::owner_all);

    EXPECT_EQ(failure, static_cast<int>(WriteFailure::FolderWriteProtected));
    EXPECT_EQ(ReadRawFile(file), kOld);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
}

// Errors a card or a desk gives besides the injected ones, each named in the user's terms.
TEST(WriteFileReplacing, NamesAFolderPathThroughAFileAndAFileSizeLimit)
{
    const TemporaryFolder folder;
    // DCIM is a plain file, so a path through it fails with ENOTDIR, which the writer reports as a
    // removed card.
    WriteRawFile(folder.File("DCIM"), kOld);
    const WriteResult throughFile = WriteFileReplacing(folder.File("DCIM") + "/menu.dat", kNew);
    EXPECT_EQ(throughFile.failure, WriteFailure::CardRemoved);
    EXPECT_EQ(throughFile.errorNumber, ENOTDIR);

    WriteResult overLimit;
    {
        // The 68-byte kNew is larger than the 10 given here, so the write fails with EFBIG,
        // reported as CardFull; the block ends the limit before the checks.
        const FileSizeLimit limit(10);
        overLimit = WriteFileReplacing(folder.MenuFile(), kNew);
    }
    EXPECT_EQ(overLimit.failure, WriteFailure::CardFull);
    EXPECT_EQ(overLimit.errorNumber, EFBIG);
    // Only DCIM remains, so neither failed write left a file or leftover at the top level.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"DCIM"});
}

TEST(WriteFileReplacing, WritesIntoAnyFolderPathTheSystemOpensAndNamesOneTooLongForIt)
{
    const TemporaryFolder folder;
    std::string deep = folder.Path();
    // Each pass adds 61 characters, a slash and a 60-character name, and creates that folder,
    // stopping once past 300 characters: long, yet still a path the system opens.
    while (deep.size() <= 300) {
        deep += "/" + std::string(60, 'd');
        fs::create_directory(deep);
    }
    ASSERT_TRUE(WriteFileReplacing(deep + "/menu.dat", kNew).Ok());
    EXPECT_EQ(ReadRawFile(deep + "/menu.dat"), kNew);

    std::string tooLong = folder.Path();
    while (tooLong.size() <= PATH_MAX) tooLong += "/" + std::string(60, 'd');
    // This path is only built, never created, and is longer than PATH_MAX, so it must be named
    // PathTooLong with ENAMETOOLONG rather than a missing folder.
    const WriteResult refused = WriteFileReplacing(tooLong + "/menu.dat", kNew);
    EXPECT_EQ(refused.failure, WriteFailure::PathTooLong);
    EXPECT_EQ(refused.errorNumber, ENAMETOOLONG);
}

}  // namespace
