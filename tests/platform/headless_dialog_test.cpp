/*
 * Exercises platform::HeadlessHost and HeadlessDialog, the windowless host that opens a
 * DialogTemplate over a Page and lets tests type, pick, click and close as a user would.
 * RecordingPage fills some controls in OnInit, records each OnCommand as a Heard pair and ends
 * with 7 on close. Each test drives the dialog and compares page.heard and the control state. The
 * tests pin down which changes notify the page, the input rules for limits, digits-only,
 * read-only, disabled and hidden controls, and the host's driver, folder picker and settings
 * store.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/headless/headless_host.h"

namespace {

using platform::ControlKind;
using platform::Notify;

constexpr int kEdit = 10;
constexpr int kDigits = 11;
constexpr int kList = 12;
constexpr int kButton = 13;
constexpr int kCheck = 14;
constexpr int kDisabledButton = 15;
constexpr int kRadioA = 16;
constexpr int kRadioB = 17;
constexpr int kReadOnly = 18;

// Nine controls, each tied to a behaviour tested below; positions are in template units, which the
// geometry test converts with the font measures.
constexpr std::array<platform::ControlTemplate, 9> kControls{{
    {kEdit, ControlKind::Edit, {5, 5, 60, 12}},
    {kDigits, ControlKind::Edit, {5, 20, 60, 12}, platform::kDigitsOnly},
    {kList, ControlKind::DropDown, {5, 35, 60, 40}},
    {kButton, ControlKind::Button, {5, 50, 40, 14}, platform::kDefaultButton},
    {kCheck, ControlKind::CheckBox, {5, 65, 40, 10}},
    {kDisabledButton, ControlKind::Button, {50, 50, 40, 14}, platform::kDisabled},
    {kRadioA, ControlKind::RadioButton, {50, 65, 30, 10}},
    {kRadioB, ControlKind::RadioButton, {80, 65, 30, 10}},
    {kReadOnly, ControlKind::Edit, {5, 78, 60, 12}, platform::kReadOnly},
}};
constexpr platform::DialogTemplate kTemplate{900, 120, 90, "Ms Shell Dlg", 8, kControls};

struct Heard {
    int id;
    Notify notify;
    // Defaulted equality lets whole heard lists be compared with EXPECT_EQ.
    friend bool operator==(const Heard&, const Heard&) = default;
};

class RecordingPage final : public platform::Page {
public:
    // The SetText here raises the single TextChanged the first test expects; the entries,
    // selection and tick set here raise nothing.
    void OnInit(platform::Dialog& dialog) override
    {
        dialog.SetText(kEdit, "start");
        dialog.AddEntry(kList, "a");
        dialog.AddEntry(kList, "b");
        dialog.SelectEntry(kList, 1);
        dialog.SetTicked(kCheck, true);
    }
    void OnCommand(platform::Dialog&, int id, Notify notify) override { heard.push_back({id, notify}); }
    // The 7 is the result that CloseAsksThePage and RunPage check for.
    void OnClose(platform::Dialog& dialog) override { dialog.End(7); }

    std::vector<Heard> heard;
};

class HeadlessDialogTest : public ::testing::Test {
protected:
    platform::HeadlessHost host;
    RecordingPage page;
    // Opened in the fixture, so OnInit has already run before each test body.
    std::unique_ptr<platform::HeadlessDialog> dialog = host.Open(kTemplate, page);
};

TEST_F(HeadlessDialogTest, TextChangesAreHeardWhoeverMakesThem)
{
    // The page's SetText and the user's TypeText each notify, the repeated SetText to the same
    // text does not, and LoseFocus adds FocusLost.
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kEdit, Notify::TextChanged}}));
    page.heard.clear();
    dialog->SetText(kEdit, "by page");
    EXPECT_TRUE(dialog->TypeText(kEdit, "by user"));
    dialog->SetText(kEdit, "by user");  // unchanged text raises nothing
    EXPECT_TRUE(dialog->LoseFocus(kEdit));
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kEdit, Notify::TextChanged},
                                              {kEdit, Notify::TextChanged},
                                              {kEdit, Notify::FocusLost}}));
}

// As in Qt: text set by the page puts the caret at its end, keys go in at the caret or
// replace a selected text, and a read-only edit takes no typing.
TEST_F(HeadlessDialogTest, KeysGoInAtTheCaretOrOverASelection)
{
    dialog->SetText(kDigits, "12");
    ASSERT_TRUE(dialog->TypeKeys(kDigits, "3"));
    EXPECT_EQ(dialog->Text(kDigits), "123");
    // A caret at 1 puts the next key between 1 and 2, giving 1023 with the caret moved past it to
    // 2.
    dialog->SetCaret(kDigits, 1);
    ASSERT_TRUE(dialog->TypeKeys(kDigits, "0"));
    EXPECT_EQ(dialog->Text(kDigits), "1023");
    EXPECT_EQ(dialog->ControlState(kDigits).caret, 2);

    dialog->SelectText(kDigits);
    page.heard.clear();
    // The first key replaces the selected 1023 and the second is added, one TextChanged per key.
    ASSERT_TRUE(dialog->TypeKeys(kDigits, "45"));
    EXPECT_EQ(dialog->Text(kDigits), "45");
    EXPECT_EQ(page.heard, (std::vector<Heard>(2, {kDigits, Notify::TextChanged})));
    // Keys go in one by one: 6 is kept, x is refused, and 7 after it never arrives, leaving 456.
    EXPECT_FALSE(dialog->TypeKeys(kDigits, "6x7"));
    EXPECT_EQ(dialog->Text(kDigits), "456");

    dialog->SetText(kReadOnly, "/media/card");
    EXPECT_FALSE(dialog->TypeText(kReadOnly, "/elsewhere"));
    EXPECT_FALSE(dialog->TypeKeys(kReadOnly, "x"));
    EXPECT_EQ(dialog->Text(kReadOnly), "/media/card");
}

TEST_F(HeadlessDialogTest, SelectionsAndTicksAreHeardOnlyFromTheUser)
{
    page.heard.clear();
    // Selections and ticks made by the page stay silent; only the Pick and Click below notify.
    dialog->SelectEntry(kList, 0);
    dialog->SetTicked(kCheck, false);
    EXPECT_TRUE(page.heard.empty());

    EXPECT_TRUE(dialog->Pick(kList, 1));
    EXPECT_TRUE(dialog->Click(kCheck));
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kList, Notify::SelectionChanged}, {kCheck, Notify::Clicked}}));
    EXPECT_EQ(dialog->SelectedEntry(kList), 1);
    EXPECT_TRUE(dialog->IsTicked(kCheck));
}

TEST_F(HeadlessDialogTest, ClickingARadioUnticksTheOthers)
{
    // The two radios act as one group: clicking B unticks A, while the check box keeps the tick
    // from OnInit.
    dialog->Click(kRadioA);
    dialog->Click(kRadioB);
    EXPECT_FALSE(dialog->IsTicked(kRadioA));
    EXPECT_TRUE(dialog->IsTicked(kRadioB));
    EXPECT_TRUE(dialog->IsTicked(kCheck));  // check boxes are not part of it
}

TEST_F(HeadlessDialogTest, DisabledOrHiddenControlsTakeNoInput)
{
    page.heard.clear();
    EXPECT_FALSE(dialog->Click(kDisabledButton));
    dialog->Show(kEdit, false);
    EXPECT_FALSE(dialog->TypeText(kEdit, "x"));
    // Index 5 is past the list's two entries, so Pick refuses it as well.
    EXPECT_FALSE(dialog->Pick(kList, 5));
    EXPECT_TRUE(page.heard.empty());
}

// The limit counts the UTF-8 bytes the record stores: three Chinese characters fill nine.
TEST_F(HeadlessDialogTest, TextLimitBindsTheUserButNotThePage)
{
    // With 9 bytes, 年月日 fits exactly; a fourth character (12 bytes) or an extra a (10 bytes) is
    // refused whole and the text stays as it was.
    dialog->SetTextLimitBytes(kEdit, 9);
    EXPECT_TRUE(dialog->TypeText(kEdit, "年月日"));
    EXPECT_FALSE(dialog->TypeText(kEdit, "年月日时"));
    EXPECT_FALSE(dialog->TypeText(kEdit, "年月日a"));
    EXPECT_EQ(dialog->Text(kEdit), "年月日");
    EXPECT_TRUE(dialog->TypeText(kEdit, "abcdefghi"));
    // Keys count against the same limit: a tenth byte is refused.
    EXPECT_FALSE(dialog->TypeKeys(kEdit, "j"));
    EXPECT_EQ(dialog->Text(kEdit), "abcdefghi");
    // The page's SetText ignores the limit, and the over-long text stays as set.
    dialog->SetText(kEdit, "longer than nine bytes");
    EXPECT_EQ(dialog->Text(kEdit), "longer than nine bytes");
    EXPECT_TRUE(dialog->TypeText(kEdit, "longer than nine byte"));  // the user may shorten it
}

TEST_F(HeadlessDialogTest, DigitsOnlyEditRefusesMoreNonDigits)
{
    EXPECT_FALSE(dialog->TypeText(kDigits, "12a"));
    EXPECT_TRUE(dialog->TypeText(kDigits, "123"));
    EXPECT_EQ(dialog->Text(kDigits), "123");
    dialog->SetText(kDigits, "a1");
    EXPECT_TRUE(dialog->TypeText(kDigits, "a12"));  // the page's own letter does not block digits
}

TEST_F(HeadlessDialogTest, NothingReachesAnEndedPage)
{
    // After Close the dialog is ended, so neither the page's SetText nor a user click reaches
    // OnCommand.
    dialog->Close();
    page.heard.clear();
    dialog->SetText(kEdit, "after the end");
    EXPECT_FALSE(dialog->Click(kButton));
    EXPECT_TRUE(page.heard.empty());
}

TEST_F(HeadlessDialogTest, SelectingPastTheEndSelectsNothing)
{
    // Index 2 is past the two entries, so the list ends with no selection (-1) and empty text.
    dialog->SelectEntry(kList, 2);
    EXPECT_EQ(dialog->SelectedEntry(kList), -1);
    EXPECT_EQ(dialog->Text(kList), "");
}

TEST_F(HeadlessDialogTest, CloseAsksThePage)
{
    dialog->Close();
    EXPECT_TRUE(dialog->IsEnded());
    EXPECT_EQ(dialog->Result(), 7);
}

TEST_F(HeadlessDialogTest, EnterClicksTheDefaultButton)
{
    page.heard.clear();
    // kButton carries kDefaultButton, so Enter turns into its Clicked notification.
    EXPECT_TRUE(dialog->PressEnter());
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kButton, Notify::Clicked}}));
}

// Geometry in pixels and the font measures agree: a page that scales a pixel move by
// them lands where the template's units say.
TEST_F(HeadlessDialogTest, GeometryFollowsTheFontMeasures)
{
    const platform::FontMeasures measures = dialog->DialogFontMeasures();
    ASSERT_GT(measures.averageCharWidth, 0);
    ASSERT_GT(measures.charHeight, 0);
    // Template units convert as x times averageCharWidth over 4 and y times charHeight over 8; the
    // digits edit at (5,20), 60 by 12, is checked that way.
    EXPECT_EQ(dialog->Geometry(kDigits),
              (platform::Rect{5 * measures.averageCharWidth / 4, 20 * measures.charHeight / 8,
                              60 * measures.averageCharWidth / 4, 12 * measures.charHeight / 8}));
}

TEST(HeadlessHostTest, RunPageRefusesAPageTheDriverLeavesOpen)
{
    platform::HeadlessHost host;
    RecordingPage page;
    // A driver that leaves the page open makes RunPage throw logic_error; one that closes it gets
    // the page's result 7.
    host.SetDriver([](platform::HeadlessDialog&) {});
    EXPECT_THROW(host.RunPage(kTemplate, page), std::logic_error);
    host.SetDriver([](platform::HeadlessDialog& dialog) { dialog.Close(); });
    EXPECT_EQ(host.RunPage(kTemplate, page), 7);
}

TEST(HeadlessHostTest, FolderPickerAnswersFromItsQueueThenCancels)
{
    platform::HeadlessHost host;
    RecordingPage page;
    auto dialog = host.Open(kTemplate, page);
    // One queued answer is handed out, then the picker returns nullopt as a cancel; each start
    // folder is recorded in call order.
    host.QueueFolderAnswer(std::string("/media/card"));
    EXPECT_EQ(host.PickFolder(*dialog, "/media/user"), "/media/card");
    EXPECT_EQ(host.PickFolder(*dialog, ""), std::nullopt);
    EXPECT_EQ(host.FolderPickerStarts(), (std::vector<std::string>{"/media/user", ""}));
}

TEST(HeadlessHostTest, SettingsReadBackWhatWasStoredAndTravelToTheNextRun)
{
    platform::HeadlessHost firstRun;
    EXPECT_EQ(firstRun.Setting("SaveFolder"), std::nullopt);
    // The second store replaces the first, and Settings with SetSettings carry the stored values
    // to a new host, as a next run would find them.
    firstRun.StoreSetting("SaveFolder", "/media/user/相机");
    firstRun.StoreSetting("SaveFolder", "/media/user/CARD");
    EXPECT_EQ(firstRun.Setting("SaveFolder"), "/media/user/CARD");

    platform::HeadlessHost nextRun;
    nextRun.SetSettings(firstRun.Settings());
    EXPECT_EQ(nextRun.Setting("SaveFolder"), "/media/user/CARD");
    EXPECT_EQ(nextRun.Setting("Model"), std::nullopt);
}

}  // namespace
