// How the commands speak of card folders: one that cannot be read is an error named as
// such, and a folder's name never steers the terminal.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/model_codes.h"
#include "tests/cli/cli_fixture.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// One way a card folder can be unreadable, with the sentence the command must print after "Card
// folder PATH: ".
struct FolderCase {
    const char* title;
    // Makes the unreadable folder inside `root`; returns its path.
    std::function<std::string(const std::string& root)> make;
    const char* reason;
    // Only NoPermission sets this, so that only that case runs through RunCliUnprivileged.
    bool unprivileged = false;  // root may open any folder
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.title; }

class UnreadableCardFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(UnreadableCardFolder, IsAnErrorOnStandardErrorWithExitTwoInEveryCommand)
{
    // The good card holds a valid TC-580-4G menu, so every failure comes from the bad folder
    // alone, whichever argument position it takes.
    const CardFolder folder;
    const std::string good = folder.Card("good");
    WriteMenu(good, model::kTc5804G);
    const std::string bad = GetParam().make(folder.Path());
    const std::string said = "Card folder " + bad + ": " + GetParam().reason + "\n";

    // The bad folder is tried as show's card, as either side of diff and as copy's source.
    const std::vector<std::vector<std::string>> commands = {
        {"show", bad}, {"show", "--json", bad}, {"diff", bad, good}, {"diff", good, bad}, {"copy", bad, good}};
    for (const std::vector<std::string>& command : commands) {
        const CliRun run = GetParam().unprivileged ? RunCliUnprivileged(command) : RunCliWith(command);

        EXPECT_EQ(run.exitCode, 2) << command[0] << ' ' << command[1];
        EXPECT_EQ(run.err, said) << command[0] << ' ' << command[1];
        // A failing command prints no partial report on standard output.
        EXPECT_EQ(run.out, "") << command[0] << ' ' << command[1];
    }
}

// Each case's title becomes its test name suffix, for example
// Folders/UnreadableCardFolder.IsAnErrorOnStandardErrorWithExitTwoInEveryCommand/Missing.
INSTANTIATE_TEST_SUITE_P(
    Folders, UnreadableCardFolder,
    ::testing::Values(
        FolderCase{"Missing", [](const std::string& root) { return root + "/not-mounted"; },
                   "the folder does not exist. Check the path, or whether the card is inserted and mounted."},
        FolderCase{"AFile",
                   [](const std::string& root) {
                       // The temporary stream is closed at the end of this statement, so the file
                       // exists before the path is returned.
                       std::ofstream(root + "/notes.txt") << "x";
                       return root + "/notes.txt";
                   },
                   "this is not a folder."},
        FolderCase{"NoPermission",
                   [](const std::string& root) {
                       const std::string locked = root + "/locked";
                       fs::create_directory(locked);
                       // perms::none removes every access bit, so an ordinary user's open fails.
                       fs::permissions(locked, fs::perms::none);
                       return locked;
                   },
                   "you have no permission to open this folder. Check its permissions.", true},
        FolderCase{"PathTooLong", [](const std::string& root) { return root + "/" + std::string(300, 'x'); },
                   "the folder's path is longer than the system allows. Use a shorter path."}),
    [](const auto& info) { return std::string(info.param.title); });

TEST(CardFolderName, ControlCharactersAndBidiOverridesAreWrittenOut)
{
    const CardFolder folder;
    // An OSC 52 clipboard write, a bell and a right-to-left override in a folder's name.
    const std::string card = folder.Card("card\x1b]52;c;aGk=\x07\xe2\x80\xae" "gpj.exe");
    // Each control byte, and each of the override's three UTF-8 bytes, is written as a backslash,
    // x and two hex digits, while the printable characters stay as they are.
    const std::string shown = folder.Path() + "/card\\x1b]52;c;aGk=\\x07\\xe2\\x80\\xaegpj.exe";
    WriteMenu(card, model::kTc5804G);
    const std::string other = folder.Card("other");

    struct Case {
        std::vector<std::string> command;
        std::string expected;
        bool onErr;
    };
    // onErr picks the stream. The third case fails on a missing target, and the fourth copies to
    // other and then back onto the card itself, whose success line names the escaped path.
    const Case cases[] = {
        {{"show", card}, "Card: " + shown + "\n", false},
        {{"diff", card, card}, "Comparing A = " + shown + " with B = " + shown + ":\n", false},
        {{"copy", card, card + "/gone"}, shown + "/gone: FAILED: the folder does not exist.", true},
        {{"copy", card, other, card}, shown + ": menu.dat written and verified.", false},
        {{"show", card + "/gone"}, "Card folder " + shown + "/gone: the folder does not exist.", true},
    };
    for (const Case& c : cases) {
        const CliRun run = RunCliWith(c.command);
        const std::string all = run.out + run.err;

        EXPECT_THAT(c.onErr ? run.err : run.out, HasSubstr(c.expected)) << c.command[0] << "\n" << all;
        // No command may let the escape, the bell or the override bytes through raw on either
        // stream.
        for (const char* raw : {"\x1b", "\x07", "\xe2\x80\xae"}) EXPECT_THAT(all, Not(HasSubstr(raw))) << c.command[0];
    }
}

}  // namespace
