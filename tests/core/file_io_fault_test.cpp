// Fails each system call of a write in turn, once or for good (a pulled card), with the
// errors a card gives, and checks that nothing is lost and nothing false is reported. Then
// the folder is swapped, or its card unmounted, between two calls.
// TRAILCAM_FAULT_TABLE=1 prints what each case ended as.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/file_system.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// The two fills differ, so the file's bytes show at a glance whether it holds the old content, the
// new content or a mix.
const Bytes kOld(68, 0x11);
const Bytes kNew(68, 0x22);

// Each call of a write, told apart by what it works on.
enum class Call {
    OpenFolder,
    FolderStatus,      // fstat of the folder just opened
    NameStatus,        // fstatat of the file's name
    ListFolder,        // openat of the folder, for leftovers
    CreateTemporary,   // openat with O_CREAT
    // This call and ChangeMode are only made when an old file exists, so the test skips them when
    // there is none.
    ChangeOwner,
    ChangeMode,
    Write,
    SyncFile,
    Close,
    FolderCheck,       // stat of the folder's path: does it still lead to the card?
    Rename,
    SyncFolder,
    OpenReadBack,      // openat of the new file for reading
    ReadBackStatus,
    Read,
};
enum class Mode { Once, Sticky };  // sticky: this call and every later one fail, as after a pulled card

// Gives the labels used in each case's trace title and in the printed table.
const char* NameOf(Call call)
{
    switch (call) {
    case Call::OpenFolder: return "open(folder)";
    case Call::FolderStatus: return "fstat(folder)";
    case Call::NameStatus: return "fstatat(name)";
    case Call::ListFolder: return "openat(folder listing)";
    case Call::CreateTemporary: return "openat(O_CREAT temporary)";
    case Call::ChangeOwner: return "fchown";
    case Call::ChangeMode: return "fchmod";
    case Call::Write: return "write";
    case Call::SyncFile: return "fsync(file)";
    case Call::Close: return "close";
    case Call::FolderCheck: return "stat(folder path)";
    case Call::Rename: return "renameat";
    case Call::SyncFolder: return "fsync(folder)";
    case Call::OpenReadBack: return "openat(read-back)";
    case Call::ReadBackStatus: return "fstat(read-back)";
    case Call::Read: return "read(read-back)";
    }
    return "?";
}

// Used only when the printed table is asked for.
const char* NameOf(WriteFailure failure)
{
    switch (failure) {
    case WriteFailure::None: return "None";
    case WriteFailure::FileWriteProtected: return "FileWriteProtected";
    case WriteFailure::FolderWriteProtected: return "FolderWriteProtected";
    case WriteFailure::NotARegularFile: return "NotARegularFile";
    case WriteFailure::NoPermission: return "NoPermission";
    case WriteFailure::CardFull: return "CardFull";
    case WriteFailure::ReadOnlyCard: return "ReadOnlyCard";
    case WriteFailure::CardRemoved: return "CardRemoved";
    case WriteFailure::NotDurable: return "NotDurable";
    case WriteFailure::Other: return "Other";
    case WriteFailure::LinkOutOfFolder: return "LinkOutOfFolder";
    case WriteFailure::BrokenLink: return "BrokenLink";
    case WriteFailure::PathTooLong: return "PathTooLong";
    case WriteFailure::NoFolder: return "NoFolder";
    case WriteFailure::CardRemovedWhileWriting: return "CardRemovedWhileWriting";
    case WriteFailure::FolderReplaced: return "FolderReplaced";
    case WriteFailure::NotVerified: return "NotVerified";
    }
    return "?";
}

// The real calls, but for one that fails as the test says.
class FaultyFileSystem final : public PosixFileSystem {
public:
    FaultyFileSystem(Call call, Mode mode, int errorNumber) : call_(call), mode_(mode), errorNumber_(errorNumber) {}

    // Set once the chosen call has been reached, whether or not it then failed; the test requires
    // it, so no row passes without its fault being applied.
    bool Hit() const { return hit_; }

    int OpenFolder(const std::string& path) override
    {
        // The folder's descriptor is kept, so that later fstat and fsync calls on it can be told
        // apart from those on the file.
        return Fails(Call::OpenFolder) ? -1 : folder_ = PosixFileSystem::OpenFolder(path);
    }
    int Status(const std::string& path, struct stat& status) override
    {
        // Status by path is made only for the check that the folder's path still leads to the
        // card.
        return Fails(Call::FolderCheck) ? -1 : PosixFileSystem::Status(path, status);
    }
    int FileStatus(int descriptor, struct stat& status) override
    {
        // The same fstat serves the folder and the read-back file; the descriptor decides which
        // one is failing.
        return Fails(descriptor == folder_ ? Call::FolderStatus : Call::ReadBackStatus) ? -1 : PosixFileSystem::FileStatus(descriptor, status);
    }
    int StatusAt(int folder, const std::string& name, struct stat& status, bool followLink) override
    {
        return Fails(Call::NameStatus) ? -1 : PosixFileSystem::StatusAt(folder, name, status, followLink);
    }
    int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override
    {
        // The flags tell the three openat calls apart: O_CREAT makes the temporary file,
        // O_DIRECTORY opens the folder for listing, and anything else is the read-back.
        const Call call = (flags & O_CREAT) != 0      ? Call::CreateTemporary
                          : (flags & O_DIRECTORY) != 0 ? Call::ListFolder
                                                       : Call::OpenReadBack;
        if (Fails(call)) return -1;
        const int descriptor = PosixFileSystem::OpenAt(folder, name, flags, mode);
        // The read-back descriptor is kept, so that its later close is not counted as the write's
        // own close.
        if (call == Call::OpenReadBack) readBack_ = descriptor;
        return descriptor;
    }
    ssize_t Read(int descriptor, void* buffer, std::size_t length) override
    {
        return Fails(Call::Read) ? -1 : PosixFileSystem::Read(descriptor, buffer, length);
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override
    {
        return Fails(Call::Write) ? -1 : PosixFileSystem::Write(descriptor, buffer, length);
    }
    int Sync(int descriptor) override
    {
        // An fsync of the folder comes after the rename; any other fsync is of the new file.
        return Fails(descriptor == folder_ ? Call::SyncFolder : Call::SyncFile) ? -1 : PosixFileSystem::Sync(descriptor);
    }
    // The descriptor is gone whatever close reports, as on Linux. Only the new file's
    // close is the write's own; the others come after their work is done.
    int Close(int descriptor) override
    {
        // The real close is made first, so the descriptor is released even when a failure is
        // reported.
        const int closed = PosixFileSystem::Close(descriptor);
        const bool writesOwn = descriptor != folder_ && descriptor != readBack_;
        if (descriptor == folder_) folder_ = -1;
        if (descriptor == readBack_) readBack_ = -1;
        // Closes other than the write's own pass nullopt, so they fail only once a sticky fault
        // has struck.
        return Fails(writesOwn ? std::optional(Call::Close) : std::nullopt) ? -1 : closed;
    }
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override
    {
        return Fails(Call::ChangeOwner) ? -1 : PosixFileSystem::ChangeOwner(descriptor, owner, group);
    }
    int ChangeMode(int descriptor, mode_t mode) override
    {
        return Fails(Call::ChangeMode) ? -1 : PosixFileSystem::ChangeMode(descriptor, mode);
    }
    int RenameAt(int folder, const std::string& from, const std::string& to) override
    {
        return Fails(Call::Rename) ? -1 : PosixFileSystem::RenameAt(folder, from, to);
    }
    // Only ever a clean-up; it fails only once the card is gone.
    int UnlinkAt(int folder, const std::string& name) override
    {
        // No row chooses unlink, so nullopt makes it fail only after a sticky fault.
        return Fails(std::nullopt) ? -1 : PosixFileSystem::UnlinkAt(folder, name);
    }

private:
    bool Fails(std::optional<Call> call)
    {
        // Traced: in Once mode only the first matching call fails, and a retry of it then
        // succeeds. In Sticky mode that call and every later call fail, nullopt ones included.
        // Before the hit, no other call fails.
        const bool fails = (hit_ && mode_ == Mode::Sticky) || (!hit_ && call == call_);
        // hit_ is set on the first matching call, which is also the one that fails.
        if (call == call_) hit_ = true;
        // errno is set only on failure, so a call that succeeds does not see it.
        if (fails) errno = errorNumber_;
        return fails;
    }

    Call call_;
    Mode mode_;
    int errorNumber_;
    bool hit_ = false;
    int folder_ = -1;
    int readBack_ = -1;
};

// What a write ends as, seen from the card.
enum class Outcome {
    Written,      // the new file is there, confirmed
    NotWritten,   // the old file (or none) is there, and the reason is said
    Unconfirmed,  // the new file is there, but the card did not confirm it
    Unverified,   // the new file replaced the old one, but did not read back
    Lost,         // the folder's path no longer led to the card: what it holds is not claimed
};

// The expected end of one fault, kept apart for EINTR, which a retry can get past, and for the
// errors a retry cannot.
struct Row {
    Call call;
    Mode mode;
    Outcome interrupted;  // with EINTR
    Outcome failed;       // with ENOSPC, EIO or EROFS
};

// The fault table: a call, failed once or for good, and what the write ends as.
constexpr Row kTable[] = {
    {Call::OpenFolder, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::OpenFolder, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::FolderStatus, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::FolderStatus, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::NameStatus, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::NameStatus, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::ListFolder, Mode::Once, Outcome::Written, Outcome::Written},
    {Call::ListFolder, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::CreateTemporary, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::CreateTemporary, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::ChangeOwner, Mode::Once, Outcome::Written, Outcome::Written},
    {Call::ChangeOwner, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::ChangeMode, Mode::Once, Outcome::Written, Outcome::Written},
    {Call::ChangeMode, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::Write, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::Write, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::SyncFile, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::SyncFile, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::Close, Mode::Once, Outcome::Written, Outcome::NotWritten},
    // An interrupted close has released the file; the card's folder is then not found.
    {Call::Close, Mode::Sticky, Outcome::Lost, Outcome::NotWritten},
    {Call::FolderCheck, Mode::Once, Outcome::Written, Outcome::Lost},
    {Call::FolderCheck, Mode::Sticky, Outcome::Lost, Outcome::Lost},
    {Call::Rename, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::Rename, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::SyncFolder, Mode::Once, Outcome::Written, Outcome::Unconfirmed},
    {Call::SyncFolder, Mode::Sticky, Outcome::Lost, Outcome::Lost},
    {Call::OpenReadBack, Mode::Once, Outcome::Written, Outcome::Unverified},
    {Call::OpenReadBack, Mode::Sticky, Outcome::Unverified, Outcome::Unverified},
    {Call::ReadBackStatus, Mode::Once, Outcome::Written, Outcome::Unverified},
    {Call::ReadBackStatus, Mode::Sticky, Outcome::Unverified, Outcome::Unverified},
    {Call::Read, Mode::Once, Outcome::Written, Outcome::Unverified},
    {Call::Read, Mode::Sticky, Outcome::Unverified, Outcome::Unverified},
};

// Gives the reason a not-written result must report. EINTR falls to Other, which is what a sticky
// interrupt is expected to report.
WriteFailure ReasonOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return WriteFailure::CardFull;
    case EIO: return WriteFailure::CardRemoved;
    case EROFS: return WriteFailure::ReadOnlyCard;
    default: return WriteFailure::Other;
    }
}

// ".menu.dat." has 10 characters, so the total of 16 leaves a 6-character random suffix.
bool IsTemporaryFileName(const std::string& name) { return name.starts_with(".menu.dat.") && name.size() == 16; }

// Used only in the printed table, to say what the card holds after the case.
const char* Holds(const std::string& file)
{
    if (!fs::exists(file)) return "no file";
    const Bytes bytes = ReadRawFile(file);
    return bytes == kNew ? "new file" : bytes == kOld ? "old file" : "other bytes";
}

// Every table row runs with each of four errors and with and without an old file. The four
// ChangeOwner and ChangeMode rows skip the no-old-file runs, which leaves 240 cases in all.
TEST(WriteFaults, NothingIsLostAndNoFailurePassesForSuccess)
{
    const bool printTable = std::getenv("TRAILCAM_FAULT_TABLE") != nullptr;
    for (const Row& row : kTable) {
        for (const int errorNumber : {ENOSPC, EIO, EROFS, EINTR}) {
            for (const bool oldFile : {true, false}) {
                // A new file has no owner or bits to keep.
                if ((row.call == Call::ChangeOwner || row.call == Call::ChangeMode) && !oldFile) continue;
                const std::string title = std::string(NameOf(row.call)) + (row.mode == Mode::Once ? " once, " : " sticky, ") +
                                          std::strerror(errorNumber) + (oldFile ? ", old file" : ", no old file");
                SCOPED_TRACE(title);
                const TemporaryFolder folder;
                const std::string file = folder.File("menu.dat");
                if (oldFile) WriteRawFile(file, kOld);
                // A fresh fake for each case, so no hit or sticky state carries over.
                FaultyFileSystem fileSystem(row.call, row.mode, errorNumber);

                // The write goes through the fake, so each of its system calls passes Fails.
                const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

                if (printTable) {
                    std::cout << "| " << title << " | " << NameOf(result.failure)
                              << (result.EarlierFileKept() ? ", earlier kept" : "") << " | " << Holds(file) << " |\n";
                }
                // An ASSERT here ends the whole test, not just this case.
                ASSERT_TRUE(fileSystem.Hit());
                // EINTR uses the interrupted column and the other errors use the failed one.
                const Outcome outcome = errorNumber == EINTR ? row.interrupted : row.failed;
                switch (outcome) {
                case Outcome::Written:
                    EXPECT_TRUE(result.Ok());
                    EXPECT_EQ(ReadRawFile(file), kNew);
                    break;
                case Outcome::NotWritten:
                    // Not replaced and earlier file kept: the card must still hold exactly what it
                    // held before.
                    EXPECT_FALSE(result.Replaced());
                    EXPECT_TRUE(result.EarlierFileKept());
                    EXPECT_EQ(result.failure, ReasonOf(errorNumber));
                    EXPECT_EQ(result.errorNumber, errorNumber);
                    if (oldFile) {
                        EXPECT_EQ(ReadRawFile(file), kOld);
                    } else {
                        EXPECT_FALSE(fs::exists(file));
                    }
                    break;
                case Outcome::Unconfirmed:
                    // The rename has landed, but the folder's fsync failed, so the new file is
                    // there without the card's confirmation.
                    EXPECT_EQ(result.failure, WriteFailure::NotDurable);
                    EXPECT_EQ(result.errorNumber, errorNumber);
                    EXPECT_EQ(ReadRawFile(file), kNew);
                    break;
                case Outcome::Unverified:
                    EXPECT_EQ(result.failure, WriteFailure::NotVerified);
                    // The old file has been replaced by then, so it may not be reported as kept.
                    EXPECT_FALSE(result.EarlierFileKept());
                    EXPECT_EQ(result.errorNumber, errorNumber);
                    break;
                case Outcome::Lost:
                    EXPECT_EQ(result.failure, WriteFailure::CardRemovedWhileWriting);
                    EXPECT_FALSE(result.EarlierFileKept());
                    EXPECT_FALSE(result.Replaced());
                    // Never half a file, whichever it holds.
                    if (fs::exists(file)) {
                        const Bytes held = ReadRawFile(file);
                        EXPECT_TRUE(held == kNew || held == kOld);
                    }
                    break;
                }

                // Only menu.dat itself is left out; anything else counts as a leftover.
                std::set<std::string> entries = folder.Entries();
                std::erase_if(entries, [](const std::string& name) { return name == "menu.dat"; });
                if (row.mode == Mode::Once) {
                    // After a one-off fault the write must clean up after itself.
                    EXPECT_TRUE(entries.empty()) << "leftover " << *entries.begin();
                } else {
                    // A pulled card keeps what it had; the next write clears it.
                    EXPECT_LE(entries.size(), 1u);
                    // At most one leftover may remain, and it must carry the temporary name
                    // pattern.
                    for (const std::string& name : entries) EXPECT_TRUE(IsTemporaryFileName(name)) << name;
                    // A write with the real system calls must clear that leftover, leaving only
                    // menu.dat.
                    ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());
                    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
                }
            }
        }
    }
}

// A write that gets part of the way and then finds the card full.
class CardFillingUp final : public PosixFileSystem {
public:
    // The first write returns a short count of half the length, 34 of 68 bytes; every later write
    // fails with ENOSPC. The writer must therefore go on after a short write and then report the
    // card as full.
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override
    {
        if (written_ > 0) {
            errno = ENOSPC;
            return -1;
        }
        written_ = PosixFileSystem::Write(descriptor, buffer, length / 2);
        return written_;
    }

private:
    ssize_t written_ = 0;
};

TEST(WriteFaults, ACardFillingUpHalfwayKeepsTheOldFile)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    CardFillingUp fileSystem;

    const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

    EXPECT_EQ(result.failure, WriteFailure::CardFull);
    // The temporary file was open when the write failed, and it must have been removed, as the
    // check of the entries shows.
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(ReadRawFile(file), kOld);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
}

// When creating the temporary file is refused, the result says the folder is write-protected if an
// old file exists, and no permission if there is none; either way nothing is left behind.
TEST(WriteFaults, AFolderThatTakesNoNewFileIsSaidAsSuch)
{
    for (const int errorNumber : {EACCES, EPERM}) {
        for (const bool oldFile : {true, false}) {
            SCOPED_TRACE(std::string(std::strerror(errorNumber)) + (oldFile ? ", old file" : ", no old file"));
            const TemporaryFolder folder;
            const std::string file = folder.File("menu.dat");
            if (oldFile) WriteRawFile(file, kOld);
            FaultyFileSystem fileSystem(Call::CreateTemporary, Mode::Once, errorNumber);

            const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

            EXPECT_EQ(result.failure, oldFile ? WriteFailure::FolderWriteProtected : WriteFailure::NoPermission);
            EXPECT_EQ(folder.Entries(), oldFile ? std::set<std::string>{"menu.dat"} : std::set<std::string>{});
            if (oldFile) {
                EXPECT_EQ(ReadRawFile(file), kOld);
            }
        }
    }
}

// Something happens to the card folder's path when a given call of the write is made:
// the folder is swapped for a link to another one (a race), or its card is unmounted
// lazily, so that the path leads to the mount point on another file system.
enum class Happening { Swap, Unmount };

class FolderChangingUnderTheWrite final : public PosixFileSystem {
public:
    FolderChangingUnderTheWrite(Happening happening, bool atFolderSync, std::string card, std::string other)
        : happening_(happening), atFolderSync_(atFolderSync), card_(std::move(card)), other_(std::move(other))
    {
    }

    // The folder's descriptor is kept, so Sync can tell the folder's fsync from the file's.
    int OpenFolder(const std::string& path) override { return folder_ = PosixFileSystem::OpenFolder(path); }
    int Status(const std::string& path, struct stat& status) override
    {
        const int result = PosixFileSystem::Status(path, status);
        // An unmount is imitated by bumping st_dev on every later stat of the path, so the folder
        // check sees another device.
        if (result == 0 && happened_ && happening_ == Happening::Unmount) ++status.st_dev;
        return result;
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override
    {
        // Without atFolderSync the change happens at the first write, before the rename.
        if (!atFolderSync_) Happen();
        return PosixFileSystem::Write(descriptor, buffer, length);
    }
    int Sync(int descriptor) override
    {
        // With atFolderSync the change happens at the folder's fsync, after the rename has already
        // landed in the opened folder.
        if (atFolderSync_ && descriptor == folder_) Happen();
        return PosixFileSystem::Sync(descriptor);
    }

private:
    void Happen()
    {
        // Only once, however many writes or syncs follow.
        if (happened_) return;
        happened_ = true;
        if (happening_ == Happening::Swap) {
            // The real folder is moved aside and replaced by a link to the other folder, so the
            // path now leads elsewhere while the open descriptor still refers to the moved folder.
            fs::rename(card_, card_ + ".moved");
            fs::create_directory_symlink(other_, card_);
        }
    }

    Happening happening_;
    bool atFolderSync_;
    std::string card_;
    std::string other_;
    bool happened_ = false;
    int folder_ = -1;
};

// Either change must be reported, the swap as FolderReplaced and the unmount as
// CardRemovedWhileWriting, and nothing may land in the other folder.
TEST(WriteFaults, AFolderSwappedOrUnmountedUnderTheWriteIsNoticedAndNothingLandsElsewhere)
{
    for (const Happening happening : {Happening::Swap, Happening::Unmount}) {
        for (const bool atFolderSync : {false, true}) {
            SCOPED_TRACE(std::string(happening == Happening::Swap ? "swap" : "unmount") +
                         (atFolderSync ? " after the rename" : " while writing"));
            const TemporaryFolder folder;
            const std::string card = folder.File("card");
            const std::string other = folder.File("other");
            fs::create_directory(card);
            fs::create_directory(other);
            WriteRawFile(card + "/menu.dat", kOld);
            FolderChangingUnderTheWrite fileSystem(happening, atFolderSync, card, other);

            const WriteResult result = WriteFileReplacing(card + "/menu.dat", kNew, fileSystem);

            EXPECT_EQ(result.failure, happening == Happening::Swap ? WriteFailure::FolderReplaced
                                                                   : WriteFailure::CardRemovedWhileWriting);
            EXPECT_FALSE(result.EarlierFileKept());
            EXPECT_TRUE(fs::is_empty(other));
            // Every step stayed in the folder first opened, which holds one whole file.
            const std::string opened = happening == Happening::Swap ? card + ".moved" : card;
            // Changed during writing, the folder keeps the old file; changed after the rename, it
            // holds the new one.
            EXPECT_EQ(ReadRawFile(opened + "/menu.dat"), atFolderSync ? kNew : kOld);
            std::size_t entries = 0;
            // Exactly one entry means no temporary file was left in the opened folder.
            for ([[maybe_unused]] const auto& entry : fs::directory_iterator(opened)) ++entries;
            EXPECT_EQ(entries, 1u);
        }
    }
}

// An interrupted call is made again, whichever call it is.
class InterruptingEveryCallOnce final : public PosixFileSystem {
public:
    int OpenFolder(const std::string& path) override { return Interrupt() ? -1 : PosixFileSystem::OpenFolder(path); }
    int Status(const std::string& path, struct stat& status) override
    {
        return Interrupt() ? -1 : PosixFileSystem::Status(path, status);
    }
    int FileStatus(int descriptor, struct stat& status) override
    {
        return Interrupt() ? -1 : PosixFileSystem::FileStatus(descriptor, status);
    }
    int StatusAt(int folder, const std::string& name, struct stat& status, bool followLink) override
    {
        return Interrupt() ? -1 : PosixFileSystem::StatusAt(folder, name, status, followLink);
    }
    ssize_t ReadLinkAt(int folder, const std::string& name, std::string& target) override
    {
        return Interrupt() ? -1 : PosixFileSystem::ReadLinkAt(folder, name, target);
    }
    int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override
    {
        return Interrupt() ? -1 : PosixFileSystem::OpenAt(folder, name, flags, mode);
    }
    ssize_t Read(int descriptor, void* buffer, std::size_t length) override
    {
        return Interrupt() ? -1 : PosixFileSystem::Read(descriptor, buffer, length);
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override
    {
        return Interrupt() ? -1 : PosixFileSystem::Write(descriptor, buffer, length);
    }
    int Sync(int descriptor) override { return Interrupt() ? -1 : PosixFileSystem::Sync(descriptor); }
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override
    {
        return Interrupt() ? -1 : PosixFileSystem::ChangeOwner(descriptor, owner, group);
    }
    int ChangeMode(int descriptor, mode_t mode) override
    {
        return Interrupt() ? -1 : PosixFileSystem::ChangeMode(descriptor, mode);
    }
    int RenameAt(int folder, const std::string& from, const std::string& to) override
    {
        return Interrupt() ? -1 : PosixFileSystem::RenameAt(folder, from, to);
    }
    int UnlinkAt(int folder, const std::string& name) override
    {
        return Interrupt() ? -1 : PosixFileSystem::UnlinkAt(folder, name);
    }

    // Counts the interruptions, for the test to read.
    int interrupted = 0;

private:
    // Every other call: each one is interrupted once and then gets through.
    bool Interrupt()
    {
        // Traced: the 1st, 3rd and 5th calls fail with EINTR and the 2nd, 4th and 6th get through.
        // When each interrupted call is made again at once, every call is interrupted exactly
        // once.
        flip_ = !flip_;
        if (!flip_) return false;
        ++interrupted;
        errno = EINTR;
        return true;
    }
    bool flip_ = false;
};

TEST(WriteFaults, EveryInterruptedCallIsMadeAgain)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(folder.File("real.dat"), kOld);
    // A link, so that readlinkat is called as well.
    fs::create_symlink(folder.File("real.dat"), file);  // a link, so that readlinkat is called too
    // The name follows the temporary pattern for real.dat, so the write removes it and unlinkat is
    // called too.
    WriteRawFile(folder.File(".real.dat.Ab12Cd"), Bytes(3, 1));  // and a leftover, for the unlink
    InterruptingEveryCallOnce fileSystem;

    const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

    EXPECT_TRUE(result.Ok()) << static_cast<int>(result.failure);
    // At least 16 interruptions: every kind of call was made, interrupted and made again.
    EXPECT_GE(fileSystem.interrupted, 16);
    // The write follows the link and replaces real.dat, not the link itself.
    EXPECT_EQ(ReadRawFile(folder.File("real.dat")), kNew);
    // The link and its target remain, and the leftover and any temporary file are gone.
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"menu.dat", "real.dat"}));
}

}  // namespace
