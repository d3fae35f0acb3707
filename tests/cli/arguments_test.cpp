/*
 * Runs the command-line front end in process on rows of arguments and checks three things per row:
 * the exit code, how standard output begins and a piece of the error output. Help and version
 * requests exit 0 and print to standard output. Usage mistakes exit 2 with a complaint on error
 * output. The second test passes the environment's language straight to RunCli and shows that
 * --lang, before or after the command, overrides it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/terminal_text.h"
#include "tests/cli/cli_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// One invocation. An empty outStart or complaint checks nothing, since every string starts with
// and contains the empty string.
struct ArgumentCase {
    std::vector<std::string> arguments;
    int exitCode;
    std::string outStart;   // what the report starts with
    std::string complaint;  // what the error output holds
};

// Names a row in failure output by its arguments, sent through platform::TerminalSafe so the row
// holding an escape sequence and a bell is not printed byte for byte.
void PrintTo(const ArgumentCase& c, std::ostream* os)
{
    for (const std::string& argument : c.arguments) *os << platform::TerminalSafe(argument) << ' ';
}

class Arguments : public ::testing::TestWithParam<ArgumentCase> {};

TEST_P(Arguments, AreAnsweredInTheChosenLanguage)
{
    const ArgumentCase& c = GetParam();
    const CliRun run = RunCliWith(c.arguments);

    // On a wrong exit code both outputs are printed to show what the command said instead.
    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    EXPECT_THAT(run.out, StartsWith(c.outStart));
    EXPECT_THAT(run.err, HasSubstr(c.complaint));
}

// --help and -h also work after a command, and --lang takes either form in any position. --version
// wins even after other arguments. In the last row, the control bytes of an unknown command come
// back as \x escapes.
INSTANTIATE_TEST_SUITE_P(
    Lines, Arguments,
    ::testing::Values(
        ArgumentCase{{"--help"}, 0, "Usage: trailcam-cli [--lang en|zh] COMMAND", ""},
        ArgumentCase{{"--lang", "zh", "--help"}, 0, "用法：trailcam-cli", ""},
        ArgumentCase{{"show", "--help"}, 0, "Usage: trailcam-cli show [--model NAME] [--json] [--show-secrets] CARD_DIR", ""},
        ArgumentCase{{"copy", "--help", "--lang=zh"}, 0, "用法：trailcam-cli copy 源文件夹 卡文件夹...", ""},
        ArgumentCase{{"diff", "-h"}, 0, "Usage: trailcam-cli diff", ""},
        ArgumentCase{{}, 2, "", "Usage: trailcam-cli"},
        ArgumentCase{{"shwo", "card"}, 2, "", "Unknown command \"shwo\". See trailcam-cli --help."},
        ArgumentCase{{"show"}, 2, "", "show needs one CARD_DIR."},
        ArgumentCase{{"copy", "source"}, 2, "", "copy needs SOURCE_DIR and at least one CARD_DIR."},
        ArgumentCase{{"diff", "a", "b", "c"}, 2, "", "diff needs DIR_A and DIR_B."},
        ArgumentCase{{"show", "--model", "TC-999", "card"}, 2, "", "Unknown model \"TC-999\". Known models: NANO-A, NANO-B,"},
        ArgumentCase{{"show", "--model"}, 2, "", "The option --model needs a value."},
        ArgumentCase{{"copy", "--json", "a", "b"}, 2, "", "Unknown option \"--json\"."},
        ArgumentCase{{"--lang", "fr", "show", "card"}, 2, "", "Unknown language \"fr\"; use en or zh."},
        ArgumentCase{{"--lang", "zh", "show"}, 2, "", "show 需要 一个卡文件夹。"},
        ArgumentCase{{"--version"}, 0, "trailcam-cli " TRAILCAM_VERSION "\n", ""},
        ArgumentCase{{"diff", "a", "--version"}, 0, "trailcam-cli " TRAILCAM_VERSION "\n", ""},
        ArgumentCase{{"show", "--all", "card"}, 2, "", "Unknown option \"--all\"."},
        ArgumentCase{{"sh\x1b]52;c;aGk=\x07ow"}, 2, "", "Unknown command \"sh\\x1b]52;c;aGk=\\x07ow\"."}));

TEST(ArgumentsLanguage, TheEnvironmentsLanguageHoldsUntilLangOverridesIt)
{
    struct Case {
        std::vector<std::string> arguments;
        int environment;
        const char* complaint;
    };
    // Each case is a bare show, a usage error, so only the complaint's language differs between
    // the cases.
    for (const Case& c : {Case{{"show"}, kChinese, "show 需要 一个卡文件夹。"},
                          Case{{"--lang", "en", "show"}, kChinese, "show needs one CARD_DIR."},
                          Case{{"show", "--lang=zh"}, kEnglish, "show 需要 一个卡文件夹。"}}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(RunCli(c.arguments, out, err, c.environment), kExitUsage);
        // The argument count tells the three cases apart in a failure message.
        EXPECT_THAT(err.str(), HasSubstr(c.complaint)) << c.arguments.size();
    }
}

}  // namespace
