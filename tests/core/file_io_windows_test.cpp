// The Windows writer: each Windows call of a write fails in turn, once or for good (a
// pulled card), with the errors a card gives; the read-only attribute, folders in the way,
// Chinese and very long folder names.

#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/windows_path.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Distinct fills, so a read-back shows which write landed.
const Bytes kOld(68, 0x11);
const Bytes kNew(68, 0x22);

// One value per WindowsFileSystem hook a fault can be aimed at; Delete has none, so it fails only
// as part of a sticky fault.
enum class Call { CreateNew, Write, Flush, Close, SetAttributes, Replace };
enum class Mode { Once, Sticky };  // sticky: this call and every later one fail, as after a pulled card

// Gives the Windows function behind each hook for the trace; "?" covers a value outside the
// enumeration.
const char* NameOf(Call call)
{
    switch (call) {
    case Call::CreateNew: return "CreateFileW";
    case Call::Write: return "WriteFile";
    case Call::Flush: return "FlushFileBuffers";
    case Call::Close: return "CloseHandle";
    case Call::SetAttributes: return "SetFileAttributesW";
    case Call::Replace: return "MoveFileExW";
    }
    return "?";
}

// Every hook asks Fails first and, through the short-circuit, reaches the real WindowsFileSystem
// only when it does not fail. Close is the one exception: it always closes first. So a failed call
// never touches the disk.
class FaultyFileSystem final : public WindowsFileSystem {
public:
    FaultyFileSystem(Call call, Mode mode, DWORD error) : call_(call), mode_(mode), error_(error) {}

    // Tests assert this so a case whose chosen call was never reached cannot pass unnoticed.
    bool Hit() const { return hit_; }

    void* CreateNew(const std::wstring& path) override
    {
        // A failed create returns a null handle and makes no file.
        return Fails(Call::CreateNew) ? nullptr : WindowsFileSystem::CreateNew(path);
    }
    bool Write(void* file, const void* buffer, unsigned long length, unsigned long& written) override
    {
        return !Fails(Call::Write) && WindowsFileSystem::Write(file, buffer, length, written);
    }
    bool Flush(void* file) override { return !Fails(Call::Flush) && WindowsFileSystem::Flush(file); }
    bool Close(void* file) override
    {
        // The handle is gone either way, as CloseHandle's is.
        const bool closed = WindowsFileSystem::Close(file);
        return !Fails(Call::Close) && closed;
    }
    bool SetAttributes(const std::wstring& path, unsigned long attributes) override
    {
        return !Fails(Call::SetAttributes) && WindowsFileSystem::SetAttributes(path, attributes);
    }
    bool Replace(const std::wstring& from, const std::wstring& to) override
    {
        return !Fails(Call::Replace) && WindowsFileSystem::Replace(from, to);
    }
    // Delete passes nullopt, which never equals call_, so it fails only after a sticky fault was
    // hit; that is how a pulled card leaves the temporary file behind.
    bool Delete(const std::wstring& path) override { return !Fails(std::nullopt) && WindowsFileSystem::Delete(path); }

private:
    // Whether this call fails; a failing call leaves its error for GetLastError.
    bool Fails(std::optional<Call> call)
    {
        // The chosen call fails every time when sticky and only the first time when once; any
        // other call fails only after the chosen one was hit in sticky mode. Example, sticky
        // Flush: CreateNew and Write pass, Flush fails, then Close, Replace and Delete all fail.
        const bool fails = call == call_ ? (mode_ == Mode::Sticky || !hit_) : (hit_ && mode_ == Mode::Sticky);
        // hit_ is set only after fails is worked out, so the first chosen call still sees it
        // unset.
        if (call == call_) hit_ = true;
        // The writer reads the error through GetLastError, so it is set just before the failure is
        // returned.
        if (fails) ::SetLastError(error_);
        return fails;
    }

    Call call_;
    Mode mode_;
    DWORD error_;
    bool hit_ = false;
};

// One Windows error, its name for the trace, and the failure the writer must report for it.
struct ErrorCase {
    DWORD error;
    const char* name;
    WriteFailure failure;
};

// The last row checks that an error outside every other group falls to Other.
const ErrorCase kErrors[] = {
    {ERROR_DISK_FULL, "ERROR_DISK_FULL", WriteFailure::CardFull},
    {ERROR_HANDLE_DISK_FULL, "ERROR_HANDLE_DISK_FULL", WriteFailure::CardFull},
    {ERROR_WRITE_PROTECT, "ERROR_WRITE_PROTECT", WriteFailure::ReadOnlyCard},
    {ERROR_NOT_READY, "ERROR_NOT_READY", WriteFailure::CardRemoved},
    {ERROR_DEVICE_NOT_CONNECTED, "ERROR_DEVICE_NOT_CONNECTED", WriteFailure::CardRemoved},
    {ERROR_DEVICE_REMOVED, "ERROR_DEVICE_REMOVED", WriteFailure::CardRemoved},
    {ERROR_NO_MEDIA_IN_DRIVE, "ERROR_NO_MEDIA_IN_DRIVE", WriteFailure::CardRemoved},
    {ERROR_ACCESS_DENIED, "ERROR_ACCESS_DENIED", WriteFailure::NoPermission},
    {ERROR_SHARING_VIOLATION, "ERROR_SHARING_VIOLATION", WriteFailure::FileInUse},
    {ERROR_LOCK_VIOLATION, "ERROR_LOCK_VIOLATION", WriteFailure::FileInUse},
    {ERROR_INVALID_FUNCTION, "ERROR_INVALID_FUNCTION", WriteFailure::Other},
};

// The folder's entries without the written file, so whatever is returned is a leftover.
std::set<std::string> OthersThan(const TemporaryFolder& folder, const std::string& name)
{
    std::set<std::string> entries = folder.Entries();
    entries.erase(name);
    return entries;
}

TEST(WindowsWriteFaults, EachFailureIsSaidWithItsReasonAndTheEarlierFileStays)
{
    // 6 calls, 11 errors and 2 starting states make 132 cases, each in a fresh folder with a
    // once-only fault, so the writer's own clean-up after the fault goes through.
    for (const Call call : {Call::CreateNew, Call::Write, Call::Flush, Call::Close, Call::SetAttributes, Call::Replace}) {
        for (const ErrorCase& error : kErrors) {
            for (const bool oldFile : {true, false}) {
                SCOPED_TRACE(std::string(NameOf(call)) + " fails with " + error.name +
                             (oldFile ? ", old file" : ", no old file"));
                const TemporaryFolder folder;
                const std::string file = folder.File("menu.dat");
                if (oldFile) WriteRawFile(file, kOld);
                FaultyFileSystem fileSystem(call, Mode::Once, error.error);

                const WriteResult result = WriteFileReplacing(file, kNew, fileSystem);

                ASSERT_TRUE(fileSystem.Hit());
                EXPECT_FALSE(result.Replaced());
                // A folder that takes no new file while its settings file is there is said as such.
                const bool folderRefused = call == Call::CreateNew && oldFile && error.error == ERROR_ACCESS_DENIED;
                EXPECT_EQ(result.failure, folderRefused ? WriteFailure::FolderWriteProtected : error.failure);
                // The raw Windows code is reported unchanged.
                EXPECT_EQ(result.errorNumber, static_cast<int>(error.error));
                // Every call after CreateNew works on a file already created, so opened is false
                // only when the create itself failed.
                EXPECT_EQ(result.opened, call != Call::CreateNew);
                if (oldFile) {
                    EXPECT_EQ(ReadRawFile(file), kOld);
                } else {
                    EXPECT_FALSE(fs::exists(file));
                }
                // Even when Replace fails the temporary file must be gone, since Delete succeeds
                // in once mode.
                EXPECT_EQ(OthersThan(folder, "menu.dat"), std::set<std::string>{});
            }
        }
    }
}

TEST(WindowsWriteFaults, APulledCardKeepsTheEarlierFileAndTheNextWriteClearsWhatWasLeft)
{
    // CreateNew is left out: a sticky failure there makes no temporary file, so the single
    // leftover checked below would not exist.
    for (const Call call : {Call::Write, Call::Flush, Call::Close, Call::SetAttributes, Call::Replace}) {
        SCOPED_TRACE(NameOf(call));
        const TemporaryFolder folder;
        const std::string file = folder.File("menu.dat");
        WriteRawFile(file, kOld);
        // The error then repeats on every later call, Delete included.
        FaultyFileSystem pulled(call, Mode::Sticky, ERROR_DEVICE_NOT_CONNECTED);

        const WriteResult result = WriteFileReplacing(file, kNew, pulled);

        EXPECT_EQ(result.failure, WriteFailure::CardRemoved);
        EXPECT_EQ(ReadRawFile(file), kOld);
        ASSERT_EQ(OthersThan(folder, "menu.dat").size(), 1u);  // the temporary file could not be removed
        EXPECT_TRUE(OthersThan(folder, "menu.dat").begin()->starts_with(".menu.dat."));

        // This write uses the real file system and must both succeed and remove the leftover,
        // whose name carries the '.menu.dat.' prefix checked above.
        EXPECT_TRUE(WriteFileReplacing(file, kNew).Ok());
        EXPECT_EQ(ReadRawFile(file), kNew);
        EXPECT_EQ(OthersThan(folder, "menu.dat"), std::set<std::string>{});
    }
}

DWORD AttributesOf(const std::string& path)
{
    // Goes through ExtendedLengthPath, as the other Windows calls here do; INVALID_FILE_ATTRIBUTES
    // means the path was not found.
    return ::GetFileAttributesW(ExtendedLengthPath(path).value().c_str());
}

TEST(WindowsWrite, ReplacesTheFileWholeAndKeepsItVisible)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("CFG.BIN");
    WriteRawFile(file, kOld);

    const WriteResult result = WriteFileReplacing(file, kNew);

    EXPECT_TRUE(result.Ok());
    EXPECT_TRUE(result.opened);
    EXPECT_EQ(ReadWholeFile(file, kNew.size()), kNew);
    // The replaced file must not carry the hidden attribute.
    EXPECT_EQ(AttributesOf(file) & FILE_ATTRIBUTE_HIDDEN, 0u);
    EXPECT_EQ(OthersThan(folder, "CFG.BIN"), std::set<std::string>{});
}

TEST(WindowsWrite, TheReadOnlyAttributeIsWriteProtection)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);
    ASSERT_NE(::SetFileAttributesW(ExtendedLengthPath(file).value().c_str(), FILE_ATTRIBUTE_READONLY), 0);

    const WriteResult result = WriteFileReplacing(file, kNew);

    // The read-only attribute counts as write protection and is reported before anything is
    // opened.
    EXPECT_EQ(result.failure, WriteFailure::FileWriteProtected);
    EXPECT_FALSE(result.opened);
    EXPECT_EQ(ReadRawFile(file), kOld);
    ::SetFileAttributesW(ExtendedLengthPath(file).value().c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsWrite, AFolderInTheWayOrAMissingFolderIsSaid)
{
    const TemporaryFolder folder;
    fs::create_directory(folder.File("menu.dat"));

    EXPECT_EQ(WriteFileReplacing(folder.File("menu.dat"), kNew).failure, WriteFailure::NotARegularFile);
    // A missing folder is reported as CardRemoved, as ENOTDIR is on POSIX.
    EXPECT_EQ(WriteFileReplacing(folder.File("gone/menu.dat"), kNew).failure, WriteFailure::CardRemoved);
    EXPECT_TRUE(fs::is_directory(folder.File("menu.dat")));
    EXPECT_EQ(OthersThan(folder, "menu.dat"), std::set<std::string>{});
}

TEST(WindowsWrite, AChineseCardFolderIsTheFolderWritten)
{
    const TemporaryFolder folder;
    const std::string card = folder.File("相机存储卡 一号");
    // card holds UTF-8 bytes; a path built from a u8string reads them as UTF-8, while a plain
    // std::string would go through the active code page.
    ASSERT_TRUE(fs::create_directory(fs::path(std::u8string(card.begin(), card.end()))));
    const std::string file = card + "/menu.dat";

    ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());

    EXPECT_EQ(ReadWholeFile(file, kNew.size()), kNew);
    EXPECT_EQ(QueryFileSize(file), static_cast<long long>(kNew.size()));
    // Found again under its wide name, and nothing was made under a mangled one.
    const std::wstring wideFile = L"\\相机存储卡 一号\\menu.dat";
    EXPECT_NE(::GetFileAttributesW((ExtendedLengthPath(folder.Path()).value() + wideFile).c_str()),
              INVALID_FILE_ATTRIBUTES);
    // Exactly one entry shows no second folder appeared under a mangled name.
    EXPECT_EQ(folder.Entries().size(), 1u);
}

TEST(WindowsWrite, AFolderPathLongerThanWindowsClassicLimitIsTheFolderWritten)
{
    const TemporaryFolder folder;
    // Appends 38-character pieces until past 400 characters, well beyond the classic 260-character
    // MAX_PATH; the folders themselves are made through ExtendedLengthPath.
    std::string card = folder.Path();
    while (card.size() < 400) card += "/a_rather_long_folder_name_on_the_card";
    ASSERT_TRUE(fs::create_directories(ExtendedLengthPath(card).value()));
    const std::string file = card + "/CFG.BIN";

    ASSERT_TRUE(WriteFileReplacing(file, kNew).Ok());
    EXPECT_EQ(ReadWholeFile(file, kNew.size()), kNew);
    // The second write replaces a file that already exists at this depth, so replacing is covered
    // as well as creating.
    ASSERT_TRUE(WriteFileReplacing(file, kOld).Ok());
    EXPECT_EQ(ReadWholeFile(file, kOld.size()), kOld);
    EXPECT_NE(AttributesOf(file), INVALID_FILE_ATTRIBUTES);
    // The only top-level entry is the first long folder, so nothing was written at a shortened
    // path.
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"a_rather_long_folder_name_on_the_card"});
}

TEST(WindowsRead, OnlyAWholeFileOfTheExpectedSizeIsRead)
{
    const TemporaryFolder folder;
    const std::string file = folder.File("menu.dat");
    WriteRawFile(file, kOld);

    EXPECT_EQ(ReadWholeFile(file, kOld.size()), kOld);
    // One byte more than the file holds gives nothing, so a file of the wrong size is never
    // returned.
    EXPECT_EQ(ReadWholeFile(file, kOld.size() + 1), std::nullopt);
    EXPECT_EQ(ReadWholeFile(folder.File("missing"), 0), std::nullopt);
    // A folder is not read as a file, even with an expected size of 0.
    EXPECT_EQ(ReadWholeFile(folder.Path(), 0), std::nullopt);
    // A missing file's size reads as 0.
    EXPECT_EQ(QueryFileSize(folder.File("missing")), 0);
}

}  // namespace
