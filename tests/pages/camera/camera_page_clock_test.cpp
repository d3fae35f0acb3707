/*
 * Tests the clock part of the camera setup page: the six date and time edits and the Set Clock
 * list, whose positions 0, 1 and 2 show as Auto, Input and Off. Each test opens the page through
 * the fixture, whose PC clock starts at 2024-05-06 07:08:09, drives controls through the headless
 * dialog, and checks the edit texts, the host's clock timer and the record in state or in
 * menu.dat. In Auto the timer refreshes the edits from the PC time. Input keeps typed digits and
 * corrects their range when an edit loses focus, and Off empties the edits.
 */
#include <algorithm>
#include <vector>

#include "core/model_codes.h"
#include "pages/page_id.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

// Collects the six clock edit texts from year to second, so a test can compare a whole date
// against one vector such as kOpeningTime.
std::vector<std::string> ClockTexts(const platform::HeadlessDialog& dialog)
{
    std::vector<std::string> texts;
    for (int id : {kYear, kMonth, kDay, kHour, kMinute, kSecond}) texts.push_back(dialog.Text(id));
    return texts;
}

// The fixture's PC time as the edits show it, with the month, day and time fields padded to two
// digits.
const std::vector<std::string> kOpeningTime{"2024", "05", "06", "07", "08", "09"};
const std::vector<std::string> kLaterTime{"2025", "12", "31", "23", "59", "58"};

TEST_F(CameraPageTest, AutoClockShowsThePcTimeAndTicks)
{
    // TC-580 opens in Auto here: the edits show the PC time and are disabled, and the page starts
    // its clock timer and records the timer's id in state.iTimerID.
    Open(model::kTc580);
    EXPECT_EQ(ClockTexts(*dialog), kOpeningTime);
    EXPECT_FALSE(dialog->IsEnabled(kYear));
    EXPECT_TRUE(host.IsTimerRunning(*dialog, DlgCamSetup::kClockTimerId));
    EXPECT_EQ(state.iTimerID, DlgCamSetup::kClockTimerId);

    // Moving the PC clock shows nothing until the timer fires, and that tick rereads the time into
    // all six edits.
    host.SetNow({2025, 12, 31, 23, 59, 58});
    dialog->FireTimer(DlgCamSetup::kClockTimerId);
    EXPECT_EQ(ClockTexts(*dialog), kLaterTime);
}

TEST_F(CameraPageTest, InputKeepsTheTimeAndAutoResumesTicking)
{
    Open(model::kNanoB);
    // For NANO-B the Set Clock choice lands in the F1 part of the record.
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    EXPECT_TRUE(dialog->IsEnabled(kYear));
    EXPECT_TRUE(dialog->IsEnabled(kSecond));
    EXPECT_EQ(state.Menu.F1.SetClock, 1);

    host.SetNow({2025, 12, 31, 23, 59, 58});
    // In Input a tick leaves the edits at the time they showed when Input was picked.
    dialog->FireTimer(DlgCamSetup::kClockTimerId);
    EXPECT_EQ(ClockTexts(*dialog), kOpeningTime);

    // Returning to Auto rereads the PC time at once, without waiting for a tick, and disables the
    // edits again.
    ASSERT_TRUE(dialog->Pick(kSetClock, 0));
    EXPECT_EQ(ClockTexts(*dialog), kLaterTime);
    EXPECT_FALSE(dialog->IsEnabled(kYear));
}

TEST_F(CameraPageTest, OffEmptiesTheEditsAndKeepsTheStoredClock)
{
    Open(model::kTc460);
    // Generate in Input stores the typed 2030, so the later checks can tell that Off kept it.
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    ASSERT_TRUE(dialog->TypeText(kYear, "2030"));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(state.Menu.F2.ClockYear, 2030);

    ASSERT_TRUE(dialog->Pick(kSetClock, 2));
    // Off shows six empty edits, and a tick does not refill them. Closing still keeps the stored
    // clock: 2030, with month 5 and second 9 from the opening time.
    EXPECT_EQ(ClockTexts(*dialog), std::vector<std::string>(6, ""));
    dialog->FireTimer(DlgCamSetup::kClockTimerId);
    EXPECT_EQ(dialog->Text(kYear), "");
    Close();
    EXPECT_EQ(state.Menu.F2.SetClock, 2);
    EXPECT_EQ(state.Menu.F2.ClockYear, 2030);
    EXPECT_EQ(state.Menu.F2.ClockMonth, 5);
    EXPECT_EQ(state.Menu.F2.ClockSecond, 9);

    // TC-460 was already read in this run, so the reopened page shows the record kept in state.
    Open(model::kTc460);  // Off stays Off and shows no time
    EXPECT_EQ(Entry(kSetClock), "Off");
    EXPECT_EQ(dialog->Text(kYear), "");
}

// Off leaves the edits empty; the defaults switch the clock to Auto, which must then
// show and write the PC's time, not an empty date.
TEST_F(CameraPageTest, DefaultAfterOffWritesThePcTime)
{
    Open(model::kTc580);
    ASSERT_TRUE(dialog->Pick(kSetClock, 2));
    ASSERT_TRUE(dialog->Click(kDefault));
    EXPECT_EQ(Entry(kSetClock), "Auto");
    EXPECT_EQ(ClockTexts(*dialog), kOpeningTime);
    const MenuStore file = ReadFile(model::kTc580);
    EXPECT_EQ(file.F2.SetClock, 0);
    EXPECT_EQ(file.F2.ClockYear, 2024);
    EXPECT_EQ(file.F2.ClockMonth, 5);
    EXPECT_EQ(file.F2.ClockDay, 6);
    EXPECT_EQ(file.F2.ClockSecond, 9);
}

TEST_F(CameraPageTest, ClockEditsReadBackIntoTheRecord)
{
    Open(model::kNanoB);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    ASSERT_TRUE(dialog->TypeText(kYear, "2031"));
    ASSERT_TRUE(dialog->TypeText(kHour, "17"));
    // Closing reads the edits back into the F1 record: the typed year and hour replace the stored
    // ones, and the untouched month keeps 5 from the opening time.
    Close();
    EXPECT_EQ(state.Menu.F1.ClockYear, 2031);
    EXPECT_EQ(state.Menu.F1.ClockMonth, 5);
    EXPECT_EQ(state.Menu.F1.ClockHour, 17);
    EXPECT_EQ(host.TraceLines().back(), "DlgCamSetup CLOSE, s_iTimerID = 1\n");
    EXPECT_NE(std::find(host.TraceLines().begin(), host.TraceLines().end(), "Y:2031,M:5,D:6, h:17, m:8, s:9\n"),
              host.TraceLines().end());
}

TEST_F(CameraPageTest, TypingKeepsOnlyDigitsInTheClockEdits)
{
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    // Letters are dropped as they are typed, so "2a0b" leaves "20".
    ASSERT_TRUE(dialog->TypeText(kYear, "2a0b"));
    EXPECT_EQ(dialog->Text(kYear), "20");
    // A full-width digit takes three of the year's four bytes; the filter removes it.
    ASSERT_TRUE(dialog->TypeText(kYear, "１2"));
    EXPECT_EQ(dialog->Text(kYear), "2");
    // The month box's limit is 2 (see OpeningSetsIconLimitsAndFolder), and the four bytes of "１2"
    // exceed it, so the typing is refused.
    EXPECT_FALSE(dialog->TypeText(kMonth, "１2"));
}

TEST_F(CameraPageTest, LeavingAClockEditForcesItIntoRange)
{
    struct Case {
        int id;
        const char* typed;
        const char* corrected;
    };
    // The cases run in order on one page, so each starts from what the earlier ones left. The year
    // minimum is 2016, and an emptied year also becomes 2016. The day of 32 meets the month 1 left
    // by the case before it, so it is cut to January's 31.
    const std::vector<Case> cases{
        {kYear, "2015", "2016"}, {kYear, "2100", "2099"}, {kYear, "", "2016"},  {kMonth, "13", "12"},
        {kMonth, "0", "1"},      {kHour, "24", "23"},     {kMinute, "60", "59"}, {kSecond, "75", "59"},
        {kDay, "32", "31"},      {kDay, "", "1"},
    };
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        dialog->TypeText(c.id, c.typed);
        ASSERT_TRUE(dialog->LoseFocus(c.id));
        EXPECT_EQ(dialog->Text(c.id), c.corrected);
    }
    // Unlike the coordinate boxes, the clock corrections raise no message.
    EXPECT_TRUE(host.Messages().empty());
}

// The value a check writes into an emptied box is selected: the next keys replace it.
TEST_F(CameraPageTest, ACorrectedClockEditTakesTheNextKeysWhole)
{
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    ASSERT_TRUE(dialog->TypeText(kMonth, ""));
    ASSERT_TRUE(dialog->LoseFocus(kMonth));
    EXPECT_EQ(dialog->Text(kMonth), "1");
    EXPECT_TRUE(dialog->ControlState(kMonth).textSelected);
    // TypeKeys sends the keys one at a time, so the box reads "12" only if the first key replaces
    // the selected "1".
    ASSERT_TRUE(dialog->TypeKeys(kMonth, "12"));
    EXPECT_EQ(dialog->Text(kMonth), "12");
}

TEST_F(CameraPageTest, TheDayFollowsTheMonthsLength)
{
    struct Case {
        const char* year;
        const char* month;
        const char* day;
        int leaving;
        const char* changedTo;
        const char* dayAfter;
    };
    // Worked cases: May 31 moved to April becomes 30, and 29 February 2024 moved to 2023 becomes
    // 28. 31 March moved to February in 2024 becomes 29, and 28 February stays 28 in a leap year.
    // 2100 is first cut to 2099, which is not a leap year, so 29 February becomes 28. The day is
    // rechecked when the year or month edit loses focus, not only the day edit.
    const std::vector<Case> cases{
        {"2024", "5", "31", kMonth, "4", "30"},
        {"2024", "2", "29", kYear, "2023", "28"},
        {"2024", "3", "31", kMonth, "2", "29"},
        {"2023", "2", "28", kYear, "2024", "28"},
        {"2000", "2", "29", kYear, "2100", "28"},  // 2100 becomes 2099
    };
    Open(model::kTc580);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dayAfter);
        dialog->TypeText(kYear, c.year);
        dialog->TypeText(kMonth, c.month);
        dialog->TypeText(kDay, c.day);
        dialog->TypeText(c.leaving, c.changedTo);
        ASSERT_TRUE(dialog->LoseFocus(c.leaving));
        EXPECT_EQ(dialog->Text(kDay), c.dayAfter);
    }

    dialog->TypeText(kYear, "2023");
    dialog->TypeText(kMonth, "");
    dialog->TypeText(kDay, "30");
    ASSERT_TRUE(dialog->LoseFocus(kDay));  // no month counts as January
    EXPECT_EQ(dialog->Text(kDay), "30");
    // With February in 2023, the same 30 is cut to 28.
    dialog->TypeText(kMonth, "2");
    dialog->TypeText(kDay, "30");
    ASSERT_TRUE(dialog->LoseFocus(kDay));
    EXPECT_EQ(dialog->Text(kDay), "28");
}

TEST_F(CameraPageTest, ClosingStopsTheTimerAndReopeningKeepsModeAndZone)
{
    Open(model::kTc5804G);
    ASSERT_TRUE(dialog->Pick(kSetClock, 1));
    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 3));
    Close();
    EXPECT_TRUE(dialog->IsEnded());
    // Closing ends the dialog with PageId::Main as its result, kills the clock timer and clears
    // state.iTimerID.
    EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::Main));
    EXPECT_EQ(host.RunningTimerCount(), 0);
    EXPECT_EQ(state.iTimerID, 0);

    host.SetNow({2025, 12, 31, 23, 59, 58});
    Open(model::kTc5804G);
    EXPECT_EQ(Entry(kSetClock), "Input");
    EXPECT_TRUE(dialog->IsEnabled(kYear));
    // Zone position 3 shows as UTC-09, counting from UTC-12 at position 0.
    EXPECT_EQ(Entry(kZoneOrSound), "UTC-09");
    EXPECT_EQ(ClockTexts(*dialog), kLaterTime);  // Input shows the PC time once at opening
    EXPECT_EQ(host.RunningTimerCount(), 1);
    Close();
}

TEST_F(CameraPageTest, OpeningSetsIconLimitsAndFolder)
{
    Open(model::kTc460);
    EXPECT_EQ(dialog->SmallIcon(), kPageIcon);
    EXPECT_EQ(dialog->Text(kSaveFolder), folder);
    // Four digits for the year and two for the other clock fields, three for longitude degrees,
    // two for the latitude fields shown, and 260 for the folder path.
    const std::vector<std::pair<int, int>> limits{{kYear, 4},   {kMonth, 2},  {kSecond, 2},   {kLonDeg, 3}, {kLonMin, 2},
                                                  {kLatDeg, 2}, {kLatSec, 2}, {kSaveFolder, 260}};
    for (auto [id, limit] : limits) EXPECT_EQ(dialog->ControlState(id).textLimit, limit) << id;
    EXPECT_EQ(dialog->ControlState(kYear).accessibleName, "Year");
}

}  // namespace
