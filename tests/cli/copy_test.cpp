#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "core/file_io.h"
#include "core/file_system.h"
#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/cli/cli_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// A prepared TC-580-4G card and an open card to copy onto.
struct CopyFixture : ::testing::Test {
    CopyFixture()
    {
        WriteMenu(source, model::kTc5804G, [](MenuStore& menu) { menu.F2.VideoLen = 20; });
        WriteSend(source, model::kTc5804G, [](AppState& state) { SetFieldText(state.sSendSet.sSmtpSet.szServer, "smtp.farm"); });
    }

    // A card every user may write to, so that an unprivileged run can.
    std::string OpenCard(const std::string& name) const
    {
        const std::string card = folder.Card(name);
        fs::permissions(card, fs::perms::all);
        return card;
    }

    void ExpectSameFiles(const std::string& card) const
    {
        EXPECT_EQ(ReadRawFile(card + "/menu.dat"), ReadRawFile(source + "/menu.dat")) << card;
        EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), ReadRawFile(source + "/CFG.BIN")) << card;
    }

    CardFolder folder;
    std::string source = folder.Card("source");
};

#if !defined(_WIN32)  // a read-only folder binds only a user who is not root, made with setuid
TEST_F(CopyFixture, OneReadOnlyCardFailsAloneAndTheExitSaysSo)
{
    const std::string first = OpenCard("first");
    const std::string readOnly = OpenCard("read-only");
    const std::string last = OpenCard("last");
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // CFG.BIN is its writer's alone; the ordinary user must be able to read the source.
    fs::permissions(source + "/CFG.BIN", fs::perms::others_read, fs::perm_options::add);

    const CliRun run = RunCliUnprivileged({"copy", source, first, readOnly, last});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr(first + ": menu.dat and CFG.BIN written and verified.\n"));
    EXPECT_THAT(run.err, HasSubstr(readOnly + ": FAILED: menu.dat was not written: you have no permission to write in "
                                              "the folder " + readOnly + ". Choose another folder. On the card now: "
                                              "no menu.dat, as before; no CFG.BIN, as before. Its settings are "
                                              "unchanged.\n"));
    EXPECT_THAT(run.out, HasSubstr(last + ": menu.dat and CFG.BIN written and verified.\n"));
    EXPECT_THAT(run.out, HasSubstr("Copied onto 2 of 3 cards; 1 failed.\n"));
    EXPECT_THAT(run.out, Not(HasSubstr("FAILED")));
    EXPECT_THAT(run.err, Not(HasSubstr("verified")));
    ExpectSameFiles(first);
    ExpectSameFiles(last);
    EXPECT_TRUE(fs::is_empty(readOnly));
}
#endif

TEST_F(CopyFixture, ReplacesWhatACardHeldAndSaysWhatItLeftAlone)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kNanoB);
    fs::remove(source + "/CFG.BIN");
    WriteSend(card, model::kTc4604G);
    const Bytes otherSendFile = ReadRawFile(card + "/CFG.BIN");

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, card + ": menu.dat written and verified. CFG.BIN left as it was (the source card has none).\n"
                              "Copied onto 1 of 1 cards; 0 failed.\n");
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), ReadRawFile(source + "/menu.dat"));
    EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), otherSendFile);
}

TEST_F(CopyFixture, ACardThatFailsHalfwayGetsItsEarlierFilesBack)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    const Bytes earlierMenu = ReadRawFile(card + "/menu.dat");
    fs::create_directory(card + "/CFG.BIN");  // a name CFG.BIN cannot be written under

    const CliRun run = RunCliWith({"copy", source, card, folder.Card("fine")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(card + ": FAILED: CFG.BIN on the card cannot be read: a folder or device has this "
                                          "name, not a file; it was not replaced. On the card now: menu.dat as it was "
                                          "before; CFG.BIN as it was before. Its settings are unchanged.\n"));
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), earlierMenu);
    EXPECT_THAT(run.out, HasSubstr("Copied onto 1 of 2 cards; 1 failed.\n"));
}

#if !defined(_WIN32)  // these play a card through the POSIX writer's seam, POSIX modes and PATH_MAX
// The card takes CFG.BIN but never confirms it: the folder's sync fails on the second
// write. A pulled card then takes no new file either.
class SecondFileUnconfirmed final : public PosixFileSystem {
public:
    explicit SecondFileUnconfirmed(bool cardPulled = false) : cardPulled_(cardPulled) {}

    int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override
    {
        if (cardPulled_ && failed_ && (flags & O_CREAT) != 0) {
            errno = EIO;
            return -1;
        }
        return PosixFileSystem::OpenAt(folder, name, flags, mode);
    }
    int OpenFolder(const std::string& path) override
    {
        ++folderOpens_;
        return folder_ = PosixFileSystem::OpenFolder(path);
    }
    int Sync(int descriptor) override
    {
        if (descriptor == folder_ && folderOpens_ == 2 && !failed_) {
            failed_ = true;
            errno = EIO;
            return -1;
        }
        return PosixFileSystem::Sync(descriptor);
    }

private:
    bool cardPulled_;
    bool failed_ = false;
    int folderOpens_ = 0;
    int folder_ = -1;
};

Arguments CopyArguments(const std::string& source, const std::string& card)
{
    Arguments arguments;
    arguments.command = "copy";
    arguments.paths = {source, card};
    return arguments;
}

TEST_F(CopyFixture, AnUnconfirmedFileIsPutBackWithTheOthersAndTheCardIsCheckedAfterwards)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    WriteSend(card, model::kTc5804G);
    const Bytes earlierMenu = ReadRawFile(card + "/menu.dat");
    const Bytes earlierSend = ReadRawFile(card + "/CFG.BIN");
    std::ostringstream out;
    std::ostringstream err;
    SecondFileUnconfirmed fileSystem;

    EXPECT_EQ(CopyCommand(CopyArguments(source, card), KnownModels(), out, err, fileSystem), kExitFailed);

    EXPECT_THAT(err.str(), HasSubstr(card + ": FAILED: CFG.BIN was written, but the card did not confirm that it "
                                            "holds it. On the card now: menu.dat as it was before; CFG.BIN as it was "
                                            "before. Its settings are unchanged.\n"));
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), earlierMenu);
    EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), earlierSend);
}

TEST_F(CopyFixture, ACardThatCannotBePutBackSaysWhatItHoldsFileByFile)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    std::ostringstream out;
    std::ostringstream err;
    SecondFileUnconfirmed fileSystem(true);

    EXPECT_EQ(CopyCommand(CopyArguments(source, card), KnownModels(), out, err, fileSystem), kExitFailed);

    EXPECT_THAT(err.str(), HasSubstr(" menu.dat could not be put back as it was: menu.dat was not written: the card "
                                     "was removed or could not be written. Insert it again and try again. On the card "
                                     "now: menu.dat the copied file; no CFG.BIN, as before. Its settings files no "
                                     "longer belong together; copy onto it again.\n"));
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), ReadRawFile(source + "/menu.dat"));
    EXPECT_FALSE(fs::exists(card + "/CFG.BIN"));
}

// The card is unmounted, or its folder swapped for a link to another one, once the
// first file is on it: the folder's path then leads to another file system, or folder.
class FolderGoneAfterTheFirstFile final : public PosixFileSystem {
public:
    FolderGoneAfterTheFirstFile(bool swap, std::string card, std::string other)
        : swap_(swap), card_(std::move(card)), other_(std::move(other))
    {
    }

    int OpenFolder(const std::string& path) override
    {
        if (++folderOpens_ == 2 && !swap_) unmounted_ = true;
        return PosixFileSystem::OpenFolder(path);
    }
    int Status(const std::string& path, struct stat& status) override
    {
        const int result = PosixFileSystem::Status(path, status);
        if (result == 0 && unmounted_ && path == card_) ++status.st_dev;
        return result;
    }
    int Close(int descriptor) override
    {
        // The first write's folder closes last of all its calls.
        if (swap_ && folderOpens_ == 1 && !swapped_ && IsFolder(descriptor)) {
            swapped_ = true;
            fs::rename(card_, card_ + ".moved");
            fs::create_directory_symlink(other_, card_);
        }
        return PosixFileSystem::Close(descriptor);
    }

private:
    static bool IsFolder(int descriptor)
    {
        struct stat status {};
        return ::fstat(descriptor, &status) == 0 && S_ISDIR(status.st_mode);
    }

    bool swap_;
    std::string card_;
    std::string other_;
    int folderOpens_ = 0;
    bool unmounted_ = false;
    bool swapped_ = false;
};

TEST_F(CopyFixture, ACardWhoseFolderWentAwayIsNeitherPutBackNorCalledCopied)
{
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap ? "swapped" : "unmounted");
        const std::string card = folder.Card(swap ? "swapped" : "unmounted");
        const std::string other = folder.Card(swap ? "other-swapped" : "other-unmounted");
        WriteMenu(card, model::kTc5804G);
        const Bytes earlierMenu = ReadRawFile(card + "/menu.dat");
        std::ostringstream out;
        std::ostringstream err;
        FolderGoneAfterTheFirstFile fileSystem(swap, card, other);

        EXPECT_EQ(CopyCommand(CopyArguments(source, card), KnownModels(), out, err, fileSystem), kExitFailed);

        if (swap) {
            EXPECT_EQ(err.str(), card + ": FAILED: " + card + " no longer leads to the folder the copy began in: the "
                                        "card may have been removed. What it holds could not be checked; insert it "
                                        "and copy onto it again.\n");
            EXPECT_TRUE(fs::is_empty(other));
            EXPECT_EQ(ReadRawFile(card + ".moved/menu.dat"), ReadRawFile(source + "/menu.dat"));
        } else {
            EXPECT_EQ(err.str(), card + ": FAILED: CFG.BIN may not have been written: the card was removed while the "
                                        "file was being written (" + card + " no longer leads to it). What the card "
                                        "holds now is not known; insert it again and try again.\n");
            EXPECT_FALSE(fs::exists(card + "/CFG.BIN"));
        }
        EXPECT_EQ(out.str(), "Copied onto 0 of 1 cards; 1 failed.\n");
        EXPECT_NE(ReadRawFile((swap ? card + ".moved" : card) + "/menu.dat"), earlierMenu);
    }
}

TEST_F(CopyFixture, ANewCardGetsAPrivateCfgBinWhateverTheSourceModeAndUmask)
{
    ASSERT_EQ(::chmod((source + "/CFG.BIN").c_str(), 0644), 0);
    for (const mode_t mask : {mode_t{022}, mode_t{077}}) {
        const std::string card = folder.Card("card" + std::to_string(mask));
        const mode_t saved = ::umask(mask);
        const CliRun run = RunCliWith({"copy", source, card});
        ::umask(saved);

        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(fs::status(card + "/CFG.BIN").permissions(), fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(fs::status(card + "/menu.dat").permissions() & fs::perms::others_read,
                  mask == 022 ? fs::perms::others_read : fs::perms::none);
    }
}

TEST_F(CopyFixture, ACardPathLongerThanTheSystemTakesIsSaidAsSuch)
{
    std::string tooLong = folder.Path();
    while (tooLong.size() <= PATH_MAX) tooLong += "/" + std::string(60, 'd');

    const CliRun run = RunCliWith({"copy", source, tooLong});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(": FAILED: the folder's path is longer than the system allows. Use a shorter "
                                   "path.\n"));
    EXPECT_THAT(run.err, Not(HasSubstr("removed")));
}
#endif

TEST_F(CopyFixture, ACardFolderNamedInChineseIsCopiedOnto)
{
    const std::string card = folder.Path() + "/相机存储卡";
    ASSERT_TRUE(fs::create_directory(fs::path(std::u8string(card.begin(), card.end()))));

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const std::string name : {"menu.dat", "CFG.BIN"}) {
        const Bytes expected = ReadRawFile(source + "/" + name);
        EXPECT_EQ(ReadWholeFile(card + "/" + name, expected.size()), expected) << name;
    }
}

TEST_F(CopyFixture, AMissingCardFolderIsNamedAsSuch)
{
    const std::string missing = folder.Path() + "/not-mounted";

    const CliRun run = RunCliWith({"copy", source, missing});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(missing + ": FAILED: the folder does not exist. Check the path, or whether the card "
                                             "is inserted and mounted.\n"));
    EXPECT_FALSE(fs::exists(missing));
}

struct SourceCase {
    const char* title;
    std::function<void(const std::string& source)> prepare;
    const char* complaint;
};

void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.title; }

class UnusableSource : public ::testing::TestWithParam<SourceCase> {};

TEST_P(UnusableSource, CopiesNothing)
{
    const CardFolder folder;
    const std::string source = folder.Card("source");
    const std::string card = folder.Card("card");
    GetParam().prepare(source);

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(GetParam().complaint));
    EXPECT_THAT(run.err, HasSubstr("othing was copied."));
    EXPECT_TRUE(fs::is_empty(card));
}

INSTANTIATE_TEST_SUITE_P(
    Sources, UnusableSource,
    ::testing::Values(SourceCase{"Empty", [](const std::string&) {}, "holds neither menu.dat nor CFG.BIN"},
                      SourceCase{"DamagedFile",
                                 [](const std::string& source) {
                                     WriteMenu(source, model::kTc460);
                                     WriteRawFile(source + "/CFG.BIN", Bytes(7, 1));
                                 },
                                 "has 7 bytes"},
                      SourceCase{"FilesOfTwoModels",
                                 [](const std::string& source) {
                                     WriteMenu(source, model::kNanoB);
                                     WriteSend(source, model::kTc5804G);
                                 },
                                 "holds a menu.dat and a CFG.BIN of different models (menu.dat: NANO-B; CFG.BIN: "
                                 "TC-580-4G, TC-580-5G)"}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
