/*
 * Tests of the `diff` command on two cards, A and B. It prints the settings that differ by name,
 * grouped under each file, and exits 0 when the cards match, 1 when they differ, and 2 when a file
 * cannot be compared. WriteCard writes a TC-590-5G menu and send file that vary only in video
 * length and sender password. Some tests then change the written bytes or files to reach one case
 * of the report.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "core/scramble.h"
#include "tests/cli/cli_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

struct DiffFixture : ::testing::Test {
    // Writes both files of one card; every other setting stays at what WriteMenu and WriteSend
    // give.
    void WriteCard(const std::string& card, int videoLength, const char* password)
    {
        // videoLength is stored as given. As the next test shows, the stored values 9 and 29 are
        // displayed as 10 s and 30 s.
        WriteMenu(card, model::kTc5905G, [&](MenuStore& menu) { menu.F2.VideoLen = static_cast<std::uint8_t>(videoLength); });
        WriteSend(card, model::kTc5905G, [&](AppState& state) { SetFieldText(state.sSendSet.sSmtpSet.szPassword, password); });
    }

    CardFolder folder;
    // `a` and `b` come after `folder` so that it exists when Card is called on it.
    std::string a = folder.Card("a");
    std::string b = folder.Card("b");
};

// One differing setting gives exactly one line under menu.dat, a count of 1 and exit 1. CFG.BIN is
// not mentioned because its files match.
TEST_F(DiffFixture, ListsTheOneSettingThatDiffersByName)
{
    WriteCard(a, 9, "same");
    WriteCard(b, 29, "same");

    const CliRun run = RunCliWith({"diff", a, b});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "Comparing A = " + a + " with B = " + b + ":\nmenu.dat:\n  Video Length: 10 s -> 30 s\n"
                       "1 settings differ.\n");
}

TEST_F(DiffFixture, SameCardsExitZero)
{
    WriteCard(a, 9, "same");
    WriteCard(b, 9, "same");

    // The --lang option comes before the command name and switches the whole report to Chinese.
    const CliRun run = RunCliWith({"--lang", "zh", "diff", a, b});

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.out, HasSubstr("两张卡的设置相同。\n"));
}

// The two cards differ only in the seconds of the menu clock and of the send file's generation
// time. A plain diff treats them as the same; --all lists both fields.
TEST_F(DiffFixture, CardsMadeAlikeAtOtherTimesAreTheSameUnlessAllIsAsked)
{
    for (const auto& [card, second] : {std::pair{a, 5}, std::pair{b, 40}}) {
        WriteMenu(card, model::kTc5905G, [&](MenuStore& menu) {
            menu.F2.ClockYear = 2026;
            menu.F2.ClockMonth = 12;
            menu.F2.ClockDay = 13;
            menu.F2.ClockHour = 5;
            menu.F2.ClockMinute = 10;
            menu.F2.ClockSecond = static_cast<std::uint8_t>(second);
        });
        WriteSend(card, model::kTc5905G, [&](AppState& state) {
            // The send time keeps a two-digit year and its own minute, 11 here against the menu's
            // 10. It is shown as 2026-12-13 05:11:05 for card A.
            state.sSendSet.sTime = {26, 12, 13, 5, 11, static_cast<std::uint8_t>(second)};
        });
    }

    const CliRun alike = RunCliWith({"diff", a, b});
    const CliRun all = RunCliWith({"diff", "--all", a, b});

    EXPECT_EQ(alike.exitCode, 0) << alike.out;
    EXPECT_THAT(alike.out, HasSubstr("The cards' settings are the same.\n"));
    EXPECT_EQ(all.exitCode, 1);
    EXPECT_THAT(all.out, HasSubstr("menu.dat:\n  Clock: 2026-12-13 05:10:05 -> 2026-12-13 05:10:40\n"));
    EXPECT_THAT(all.out, HasSubstr("CFG.BIN:\n  Generated at: 2026-12-13 05:11:05 -> 2026-12-13 05:11:40\n"));
}

TEST_F(DiffFixture, APasswordThatDiffersStaysHiddenUnlessAsked)
{
    WriteCard(a, 9, "old-secret");
    WriteCard(b, 9, "new-secret");

    const CliRun hidden = RunCliWith({"diff", a, b});
    const CliRun shown = RunCliWith({"diff", "--show-secrets", a, b});

    EXPECT_THAT(hidden.out, HasSubstr("  Sender Settings - Password: differs (hidden; --show-secrets shows it)\n"));
    // Any value printed before an arrow ends in "secret", so this catches either password leaking
    // into the hidden report.
    EXPECT_THAT(hidden.out, Not(HasSubstr("secret ->")));
    EXPECT_THAT(shown.out, HasSubstr("  Sender Settings - Password: old-secret -> new-secret\n"));
}

TEST_F(DiffFixture, BytesThatHoldNoSettingAreStillReported)
{
    WriteCard(a, 9, "same");
    WriteCard(b, 9, "same");
    Bytes menu = ReadRawFile(b + "/menu.dat");
    // The stored bytes are scrambled, so one byte is changed by unscrambling, editing the plain
    // bytes and scrambling again. The file still reads as a valid menu.
    UnscrambleBytes(menu.data(), static_cast<int>(menu.size()));
    menu[60] = 0x42;  // reserved
    ScrambleBytes(menu.data(), static_cast<int>(menu.size()));
    WriteRawFile(b + "/menu.dat", menu);

    const CliRun run = RunCliWith({"diff", a, b});

    EXPECT_EQ(run.exitCode, 1);
    // Even with no setting changed, the differing byte counts as a difference and gives exit 1.
    EXPECT_THAT(run.out, HasSubstr("menu.dat: no setting differs; 1 bytes that hold no setting differ\n"));
}

// Card B has a menu only, so CFG.BIN is reported as present on A alone.
TEST_F(DiffFixture, AFileOnOneCardOnly)
{
    WriteCard(a, 9, "same");
    WriteMenu(b, model::kTc5905G, [](MenuStore& menu) { menu.F2.VideoLen = 9; });

    const CliRun run = RunCliWith({"diff", a, b});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr("CFG.BIN: only on A\n"));
}

TEST_F(DiffFixture, AFileThatCannotBeReadIsNamedWithItsReason)
{
    WriteCard(a, 9, "same");
    WriteCard(b, 9, "same");
    // Twelve zero bytes, a size that no camera's file has.
    WriteRawFile(b + "/CFG.BIN", Bytes(12, 0));

    const CliRun run = RunCliWith({"diff", a, b});

    // A file that cannot be read gives exit 2, not 1, and the reason goes to stderr with the card
    // named as B.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("CFG.BIN: cannot be compared: B: has 12 bytes, a size no camera's file has"));
}

}  // namespace
