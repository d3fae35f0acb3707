/*
 * Tests of the `copy` command, which puts a source card's menu.dat and CFG.BIN onto one or more
 * card folders and reports each card on its own line, then a tally. Each fixture test starts from
 * the same source card: a TC-580-4G menu and send file, each with one field edited before it is
 * written. Most tests run the command line and check the printed lines, the exit code and the
 * bytes left on every card. Two tests call CopyCommand directly with a file system that fails at
 * the folder sync, which forces the command to put back files it already wrote. A parameterised
 * suite covers sources the command must refuse before it writes anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <sstream>
#include <string>

#include "cli/commands.h"
#include "core/file_io.h"
#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/cli/cli_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// A prepared TC-580-4G card and an open card to copy onto.
struct CopyFixture : ::testing::Test {
    // Runs before every test. Each lambda edits one field before its file is written, so the
    // source's bytes carry values of their own that a copied card must match.
    CopyFixture()
    {
        WriteMenu(source, model::kTc5804G, [](MenuStore& menu) { menu.F2.VideoLen = 20; });
        WriteSend(source, model::kTc5804G, [](AppState& state) { SetFieldText(state.sSendSet.sSmtpSet.szServer, "smtp.farm"); });
    }

    // A card every user may write to, so that an unprivileged run can.
    std::string OpenCard(const std::string& name) const
    {
        const std::string card = folder.Card(name);
        // fs::permissions replaces the folder's bits by default, so perms::all grants read, write
        // and search to owner, group and others alike.
        fs::permissions(card, fs::perms::all);
        return card;
    }

    // Compares both files byte for byte against the source; streaming `card` into the expectation
    // names the failing card in the message.
    void ExpectSameFiles(const std::string& card) const
    {
        EXPECT_EQ(ReadRawFile(card + "/menu.dat"), ReadRawFile(source + "/menu.dat")) << card;
        EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), ReadRawFile(source + "/CFG.BIN")) << card;
    }

    // Declared before `source`, because members are initialised in declaration order and `source`
    // calls folder.Card.
    CardFolder folder;
    std::string source = folder.Card("source");
};

#if !defined(_WIN32)  // a read-only folder binds only a user who is not root, made with setuid
// Three cards with the read-only one in the middle show that one failure neither stops the cards
// after it nor undoes the cards before it.
TEST_F(CopyFixture, OneReadOnlyCardFailsAloneAndTheExitSaysSo)
{
    const std::string first = OpenCard("first");
    const std::string readOnly = OpenCard("read-only");
    const std::string last = OpenCard("last");
    // Leaves read and search for everyone but write for no one, so the folder can be listed but no
    // file can be created in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                  fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    // Runs without privileges, because a root process would write into the folder despite its
    // bits.
    const CliRun run = RunCliUnprivileged({"copy", source, first, readOnly, last});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr(first + ": menu.dat and CFG.BIN written and verified.\n"));
    EXPECT_THAT(run.out, HasSubstr(readOnly + ": FAILED: menu.dat was not written: you have no permission to write in "
                                              "this folder. Choose another folder. The settings already on the card "
                                              "were not changed.\n"));
    EXPECT_THAT(run.out, HasSubstr(last + ": menu.dat and CFG.BIN written and verified.\n"));
    EXPECT_THAT(run.out, HasSubstr("Copied onto 2 of 3 cards; 1 failed.\n"));
    ExpectSameFiles(first);
    ExpectSameFiles(last);
    // Not even a temporary or partial file may be left in the folder that refused the write.
    EXPECT_TRUE(fs::is_empty(readOnly));
}
#endif

// The card starts with a NANO-B menu and a TC-460-4G send file, and the source has a menu only, so
// just one of the card's two files is replaced.
TEST_F(CopyFixture, ReplacesWhatACardHeldAndSaysWhatItLeftAlone)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kNanoB);
    fs::remove(source + "/CFG.BIN");
    WriteSend(card, model::kTc4604G);
    // Taken before the run, so the card's untouched CFG.BIN can be compared with what it held.
    const Bytes otherSendFile = ReadRawFile(card + "/CFG.BIN");

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(run.out, card + ": menu.dat written and verified. CFG.BIN left as it was (the source card has none).\n"
                              "Copied onto 1 of 1 cards; 0 failed.\n");
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), ReadRawFile(source + "/menu.dat"));
    // The card keeps its own send file beside the copied menu: a file the source lacks is left as
    // it was, not removed.
    EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), otherSendFile);
}

// menu.dat is written first and CFG.BIN then fails, so the card must get its earlier menu back.
// The second, empty card shows that the run goes on to the next card.
TEST_F(CopyFixture, ACardThatFailsHalfwayGetsItsEarlierFilesBack)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    const Bytes earlierMenu = ReadRawFile(card + "/menu.dat");
    fs::create_directory(card + "/CFG.BIN");  // a name CFG.BIN cannot be written under

    const CliRun run = RunCliWith({"copy", source, card, folder.Card("fine")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr(card + ": FAILED: CFG.BIN on the card cannot be read: a folder or device has this "
                                          "name, not a file; it was not replaced. The files already written to this "
                                          "card were put back as they were; the card's settings are unchanged.\n"));
    // The card holds its earlier bytes again, not the source's.
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), earlierMenu);
    EXPECT_THAT(run.out, HasSubstr("Copied onto 1 of 2 cards; 1 failed.\n"));
}

#if !defined(_WIN32)  // these play a card through the POSIX writer's seam; Windows has its own
// The card takes CFG.BIN but never confirms it: the folder's sync fails on the second
// write. A pulled card then fails every later call too.
class SecondFileUnconfirmed final : public PosixFileSystem {
public:
    // With cardPulled false only the one folder sync fails. With true, every later MakeTemporary
    // fails as well, so no file can be put back.
    explicit SecondFileUnconfirmed(bool cardPulled = false) : cardPulled_(cardPulled) {}

    // Once the card counts as gone this refuses with -1, and Gone has set errno, as a real failed
    // call would.
    int MakeTemporary(std::string& pattern) override
    {
        return Gone() ? -1 : PosixFileSystem::MakeTemporary(pattern);
    }
    // Every folder open during the run is counted, and the newest descriptor is kept. In the tests
    // below the first open belongs to menu.dat and the second to CFG.BIN, as their expected
    // messages show.
    int OpenFolder(const std::string& folder) override
    {
        ++folderOpens_;
        return folder_ = PosixFileSystem::OpenFolder(folder);
    }
    int Sync(int descriptor) override
    {
        // Only the sync of the folder opened second fails. Syncs of files, and of the folder's
        // other opens, reach the real file system.
        if (descriptor == folder_ && folderOpens_ == 2) {
            folder_ = -1;  // the number is free for later files once the folder is closed
            failed_ = true;
            // Sets EIO so the caller sees the same error a real failed sync would leave.
            errno = EIO;
            return -1;
        }
        return PosixFileSystem::Sync(descriptor);
    }

private:
    // True only after the failing sync, and only for a pulled card. It sets errno only when it
    // answers true, so a caller that reads errno after a -1 finds EIO.
    bool Gone()
    {
        if (cardPulled_ && failed_) errno = EIO;
        return cardPulled_ && failed_;
    }

    bool cardPulled_;
    // Set by the failing sync; it is what makes a pulled card refuse every later call.
    bool failed_ = false;
    int folderOpens_ = 0;
    // -1 while no folder is open or after the failed sync, so no file descriptor that later reuses
    // the number can match it.
    int folder_ = -1;
};

// Builds the arguments a parsed `copy source card` line holds, for calling CopyCommand without the
// command-line front end.
Arguments CopyArguments(const std::string& source, const std::string& card)
{
    Arguments arguments;
    arguments.command = "copy";
    arguments.paths = {source, card};
    return arguments;
}

// The card already holds a matching menu and send file, so after CFG.BIN goes unconfirmed both
// files must read as they did before the run.
TEST_F(CopyFixture, AnUnconfirmedFileIsPutBackWithTheOthers)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    WriteSend(card, model::kTc5804G);
    const Bytes earlierMenu = ReadRawFile(card + "/menu.dat");
    const Bytes earlierSend = ReadRawFile(card + "/CFG.BIN");
    std::ostringstream out;
    std::ostringstream err;
    SecondFileUnconfirmed fileSystem;

    // The real file system is swapped for the failing one; KnownModels supplies the model table
    // the command line would otherwise pass.
    EXPECT_EQ(CopyCommand(CopyArguments(source, card), KnownModels(), out, err, fileSystem), kExitFailed);

    EXPECT_THAT(out.str(), HasSubstr(card + ": FAILED: CFG.BIN was written, but the card did not confirm that it "
                                            "holds it. The files already written to this card were put back as they "
                                            "were; the card's settings are unchanged.\n"));
    EXPECT_EQ(ReadRawFile(card + "/menu.dat"), earlierMenu);
    EXPECT_EQ(ReadRawFile(card + "/CFG.BIN"), earlierSend);
}

TEST_F(CopyFixture, ACardThatCannotBePutBackIsToldToBeCopiedAgain)
{
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc5804G);
    std::ostringstream out;
    std::ostringstream err;
    // The pulled card fails the put-back too, so the card is left with files that no longer match.
    SecondFileUnconfirmed fileSystem(true);

    EXPECT_EQ(CopyCommand(CopyArguments(source, card), KnownModels(), out, err, fileSystem), kExitFailed);

    // Only the start of the put-back failure is pinned; the reason after the colon is not checked.
    EXPECT_THAT(out.str(), HasSubstr("menu.dat could not be put back as it was: "));
    EXPECT_THAT(out.str(), HasSubstr("Insert it again and try again. This card's settings files no longer belong "
                                     "together; copy onto it again.\n"));
}
#endif

TEST_F(CopyFixture, ACardFolderNamedInChineseIsCopiedOnto)
{
    const std::string card = folder.Path() + "/相机存储卡";
    // A path built from a u8string reads the bytes as UTF-8 on every platform, not in the narrow
    // locale encoding, so the folder gets the intended Chinese name.
    ASSERT_TRUE(fs::create_directory(fs::path(std::u8string(card.begin(), card.end()))));

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const std::string name : {"menu.dat", "CFG.BIN"}) {
        const Bytes expected = ReadRawFile(source + "/" + name);
        // Reads each file under the Chinese path, asking for exactly the source file's length, and
        // compares it with the source.
        EXPECT_EQ(ReadWholeFile(card + "/" + name, expected.size()), expected) << name;
    }
}

TEST_F(CopyFixture, AMissingCardFolderIsNamedAsSuch)
{
    const std::string missing = folder.Path() + "/not-mounted";

    const CliRun run = RunCliWith({"copy", source, missing});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr(missing + ": FAILED: the folder does not exist. Check the path, or whether the card "
                                             "is inserted and mounted.\n"));
    // The command reports the missing folder without creating it.
    EXPECT_FALSE(fs::exists(missing));
}

// One refused source: a title that names the instance, a step that fills the source folder, and
// text that stderr must contain.
struct SourceCase {
    const char* title;
    std::function<void(const std::string& source)> prepare;
    const char* complaint;
};

// Lets gtest print a case by its title instead of dumping the struct's bytes.
void PrintTo(const SourceCase& c, std::ostream* os) { *os << c.title; }

class UnusableSource : public ::testing::TestWithParam<SourceCase> {};

// Whatever makes the source unusable, the run exits 1, names the reason on stderr, and leaves the
// card folder empty.
TEST_P(UnusableSource, CopiesNothing)
{
    const CardFolder folder;
    const std::string source = folder.Card("source");
    const std::string card = folder.Card("card");
    GetParam().prepare(source);

    const CliRun run = RunCliWith({"copy", source, card});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, HasSubstr(GetParam().complaint));
    // The leading letter is left off so the check holds whether the message says "Nothing" or
    // "nothing".
    EXPECT_THAT(run.err, HasSubstr("othing was copied."));
    EXPECT_TRUE(fs::is_empty(card));
}

// The last lambda names each instance by its title, giving names such as CopiesNothing/Empty.
// Titles must therefore be valid test name parts.
INSTANTIATE_TEST_SUITE_P(
    Sources, UnusableSource,
    ::testing::Values(SourceCase{"Empty", [](const std::string&) {}, "holds neither menu.dat nor CFG.BIN"},
                      SourceCase{"DamagedFile",
                                 [](const std::string& source) {
                                     WriteMenu(source, model::kTc460);
                                     // Seven bytes of value 1, so the complaint names the file's
                                     // size.
                                     WriteRawFile(source + "/CFG.BIN", Bytes(7, 1));
                                 },
                                 "has 7 bytes"},
                      SourceCase{"FilesOfTwoModels",
                                 [](const std::string& source) {
                                     // A menu and a send file of different models. The complaint
                                     // lists each file's model, and CFG.BIN lists two.
                                     WriteMenu(source, model::kNanoB);
                                     WriteSend(source, model::kTc5804G);
                                 },
                                 "holds a menu.dat and a CFG.BIN of different models (menu.dat: NANO-B; CFG.BIN: "
                                 "TC-580-4G, TC-580-5G)"}),
    [](const auto& info) { return std::string(info.param.title); });

}  // namespace
