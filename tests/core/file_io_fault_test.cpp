// Fails each system call of a write in turn, once or for good (a pulled card), with the
// errors a card gives, and checks that nothing is lost and nothing false is reported.

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/file_system.h"
#include "tests/core/test_files.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

const Bytes kOld(68, 0x11);
const Bytes kNew(68, 0x22);

enum class Call { MakeTemporary, ChangeOwner, ChangeMode, Write, SyncFile, Close, Rename, OpenFolder, SyncFolder };
enum class Mode { Once, Sticky };  // sticky: this call and every later one fail, as after a pulled card

const char* NameOf(Call call)
{
    switch (call) {
    case Call::MakeTemporary: return "mkstemp";
    case Call::ChangeOwner: return "fchown";
    case Call::ChangeMode: return "fchmod";
    case Call::Write: return "write";
    case Call::SyncFile: return "fsync(file)";
    case Call::Close: return "close";
    case Call::Rename: return "rename";
    case Call::OpenFolder: return "open(folder)";
    case Call::SyncFolder: return "fsync(folder)";
    }
    return "?";
}

class FaultyFileSystem final : public PosixFileSystem {
public:
    FaultyFileSystem(Call call, Mode mode, int errorNumber) : call_(call), mode_(mode), errorNumber_(errorNumber) {}

    bool Hit() const { return hit_; }

    int MakeTemporary(std::string& pattern) override
    {
        return Fails(Call::MakeTemporary) ? -1 : PosixFileSystem::MakeTemporary(pattern);
    }
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override
    {
        return Fails(Call::Write) ? -1 : PosixFileSystem::Write(descriptor, buffer, length);
    }
    int Sync(int descriptor) override
    {
        return Fails(descriptor == folder_ ? Call::SyncFolder : Call::SyncFile) ? -1 : PosixFileSystem::Sync(descriptor);
    }
    // The descriptor is gone whatever close reports, as on Linux.
    int Close(int descriptor) override
    {
        const int closed = PosixFileSystem::Close(descriptor);
        return Fails(Call::Close) ? -1 : closed;
    }
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override
    {
        return Fails(Call::ChangeOwner) ? -1 : PosixFileSystem::ChangeOwner(descriptor, owner, group);
    }
    int ChangeMode(int descriptor, mode_t mode) override
    {
        return Fails(Call::ChangeMode) ? -1 : PosixFileSystem::ChangeMode(descriptor, mode);
    }
    int Rename(const std::string& from, const std::string& to) override
    {
        return Fails(Call::Rename) ? -1 : PosixFileSystem::Rename(from, to);
    }
    // Only ever a clean-up; it fails only once the card is gone.
    int Unlink(const std::string& path) override
    {
        return Fails(std::nullopt) ? -1 : PosixFileSystem::Unlink(path);
    }
    int OpenFolder(const std::string& folder) override
    {
        return Fails(Call::OpenFolder) ? -1 : folder_ = PosixFileSystem::OpenFolder(folder);
    }

private:
    bool Fails(std::optional<Call> call)
    {
        const bool fails = (hit_ && mode_ == Mode::Sticky) || (!hit_ && call == call_);
        if (call == call_) hit_ = true;
        if (fails) errno = errorNumber_;
        return fails;
    }

    Call call_;
    Mode mode_;
    int errorNumber_;
    bool hit_ = false;
    int folder_ = -1;
};

// What a write ends as, seen from the card.
enum class Outcome {
    Written,      // the new file is there, confirmed
    NotWritten,   // the old file (or none) is there, and the reason is said
    Unconfirmed,  // the new file is there, but the card did not confirm it
};

struct Row {
    Call call;
    Mode mode;
    Outcome interrupted;  // with EINTR
    Outcome failed;       // with ENOSPC, EIO or EROFS
};

// The fault table: a call, failed once or for good, and what the write ends as.
constexpr Row kTable[] = {
    {Call::MakeTemporary, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::MakeTemporary, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::ChangeOwner, Mode::Once, Outcome::Written, Outcome::Written},
    {Call::ChangeOwner, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::ChangeMode, Mode::Once, Outcome::Written, Outcome::Written},
    {Call::ChangeMode, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::Write, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::Write, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::SyncFile, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::SyncFile, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::Close, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::Close, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::Rename, Mode::Once, Outcome::Written, Outcome::NotWritten},
    {Call::Rename, Mode::Sticky, Outcome::NotWritten, Outcome::NotWritten},
    {Call::OpenFolder, Mode::Once, Outcome::Written, Outcome::Unconfirmed},
    {Call::OpenFolder, Mode::Sticky, Outcome::Unconfirmed, Outcome::Unconfirmed},
    {Call::SyncFolder, Mode::Once, Outcome::Written, Outcome::Unconfirmed},
    {Call::SyncFolder, Mode::Sticky, Outcome::Unconfirmed, Outcome::Unconfirmed},
};

WriteFailure ReasonOf(int errorNumber)
{
    switch (errorNumber) {
    case ENOSPC: return WriteFailure::CardFull;
    case EIO: return WriteFailure::CardRemoved;
    case EROFS: return WriteFailure::ReadOnlyCard;
    default: return WriteFailure::Other;
    }
}

bool IsTemporaryFileName(const std::string& name) { return name.starts_with(".menu.dat.") && name.size() == 16; }

TEST(WriteFaults, NothingIsLostAndNoFailurePassesForSuccess)
{
    for (const Row& row : kTable) {
        for (const int errorNumber : {ENOSPC, EIO, EROFS, EINTR}) {
            for (const bool oldFile : {true, false}) {
                if (row.call == Call::ChangeOwner && !oldFile) continue;  // a new file has no owner to keep
                SCOPED_TRACE(std::string(NameOf(row.call)) + (row.mode == Mode::Once ? " once, " : " sticky, ") +
                             std::strerror(errorNumber) + (oldFile ? ", old file" : ", no old file"));
                const TemporaryFolder folder;
                const std::string file = folder.File("menu.dat");
                if (oldFile) WriteRawFile(file, kOld);
                FaultyFileSystem fileSystem(row.call, row.mode, errorNumber);

                const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

                ASSERT_TRUE(fileSystem.Hit());
                const Outcome outcome = errorNumber == EINTR ? row.interrupted : row.failed;
                switch (outcome) {
                case Outcome::Written:
                    EXPECT_TRUE(result.Ok());
                    EXPECT_EQ(ReadRawFile(file), kNew);
                    break;
                case Outcome::NotWritten:
                    EXPECT_FALSE(result.Replaced());
                    EXPECT_EQ(result.failure, ReasonOf(errorNumber));
                    EXPECT_EQ(result.errorNumber, errorNumber);
                    if (oldFile) {
                        EXPECT_EQ(ReadRawFile(file), kOld);
                    } else {
                        EXPECT_FALSE(std::filesystem::exists(file));
                    }
                    break;
                case Outcome::Unconfirmed:
                    EXPECT_FALSE(result.Ok());
                    EXPECT_EQ(result.failure, WriteFailure::NotDurable);
                    EXPECT_EQ(result.errorNumber, errorNumber);
                    EXPECT_EQ(ReadRawFile(file), kNew);
                    break;
                }

                std::set<std::string> entries = folder.Entries();
                std::erase_if(entries, [](const std::string& name) { return name == "menu.dat"; });
                if (row.mode == Mode::Once) {
                    EXPECT_TRUE(entries.empty()) << "leftover " << *entries.begin();
                } else {
                    // A pulled card keeps what it had; the next write clears it.
                    EXPECT_LE(entries.size(), 1u);
                    for (const std::string& name : entries) EXPECT_TRUE(IsTemporaryFileName(name)) << name;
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
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(ReadRawFile(file), kOld);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"menu.dat"});
}

TEST(WriteFaults, AFolderThatTakesNoNewFileIsSaidAsSuch)
{
    for (const int errorNumber : {EACCES, EPERM}) {
        for (const bool oldFile : {true, false}) {
            SCOPED_TRACE(std::string(std::strerror(errorNumber)) + (oldFile ? ", old file" : ", no old file"));
            const TemporaryFolder folder;
            const std::string file = folder.File("menu.dat");
            if (oldFile) WriteRawFile(file, kOld);
            FaultyFileSystem fileSystem(Call::MakeTemporary, Mode::Once, errorNumber);

            const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

            EXPECT_EQ(result.failure, oldFile ? WriteFailure::FolderWriteProtected : WriteFailure::NoPermission);
            EXPECT_EQ(folder.Entries(), oldFile ? std::set<std::string>{"menu.dat"} : std::set<std::string>{});
            if (oldFile) {
                EXPECT_EQ(ReadRawFile(file), kOld);
            }
        }
    }
}

}  // namespace
