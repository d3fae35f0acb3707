/*
 * Runs each test against a real Win32 dialog built from a page template. Controls are driven by
 * window messages, typed characters and key presses, and both what the page hears and the
 * controls' native state are checked. Win32DialogTest makes a host on the running module and a
 * fresh RecordingPage for each test. Run hands a script to RunScripted, which shows the dialog,
 * plays the script and returns the dialog's result. The expectations hold that page calls raise no
 * Clicked or SelectionChanged while user actions do; TextChanged comes from both.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>
#include <oleacc.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "tests/platform/win32_test_page.h"

// The notification contract and the native behaviour of a page as a Windows dialog,
// played through the controls' own window messages.
namespace {

using namespace platform;
using namespace platform::win32::testing;
using platform::win32::Narrow;
using platform::win32::Win32Dialog;
using platform::win32::Win32Host;

// Bitmap resource of the test module; the picture test expects it to be 360 x 52.
constexpr int kBannerBitmap = 101;

class Win32DialogTest : public ::testing::Test {
protected:
    // The running executable's module, so bitmap and icon ids resolve in its resources.
    Win32Host host{GetModuleHandleW(nullptr)};
    RecordingPage page;

    // The script gets the Win32Dialog; the return value is the dialog's end result.
    int Run(std::function<void(Win32Dialog&)> script) { return RunScripted(host, page, kTestTemplate, std::move(script)); }
};

TEST_F(Win32DialogTest, TextChangedForPageTextAndTypedText)
{
    // Unlike clicks and picks, text set by the page raises TextChanged, exactly once.
    Run([this](Win32Dialog& dialog) {
        dialog.SetText(kNameEdit, "Hi");
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kNameEdit, Notify::TextChanged}}));
        page.heard.clear();
        // Type sends characters as typed input; they land after "Hi", giving "Hi!".
        Type(dialog.ControlWindow(kNameEdit), L"!");
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kNameEdit, Notify::TextChanged}}));
        EXPECT_EQ(dialog.Text(kNameEdit), "Hi!");
    });
}

TEST_F(Win32DialogTest, FocusLostWhenTheEditLosesTheFocus)
{
    Run([this](Win32Dialog& dialog) {
        // Focus is placed first and the notifications it caused cleared, so only the move to
        // kYearEdit counts.
        SetFocus(dialog.ControlWindow(kNameEdit));
        page.heard.clear();
        SetFocus(dialog.ControlWindow(kYearEdit));
        // Only the edit losing focus is reported, not the one gaining it.
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kNameEdit, Notify::FocusLost}}));
    });
}

TEST_F(Win32DialogTest, SelectionChangedOnlyForTheUsersPick)
{
    Run([this](Win32Dialog& dialog) {
        SetFocus(dialog.ControlWindow(kModelList));
        page.heard.clear();
        // Filling the list and selecting from code report nothing.
        for (const char* entry : {"TC-460", "TC-580", "Nano"}) dialog.AddEntry(kModelList, entry);
        dialog.SelectEntry(kModelList, 0);
        EXPECT_TRUE(page.heard.empty());
        // The arrow key on a closed list picks the next entry, as the user sees it.
        PressKey(dialog.Window(), VK_DOWN);
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kModelList, Notify::SelectionChanged}}));
        EXPECT_EQ(dialog.SelectedEntry(kModelList), 1);
        // An index past the three entries leaves no selection (-1) and still reports nothing.
        dialog.SelectEntry(kModelList, 7);
        EXPECT_EQ(dialog.SelectedEntry(kModelList), -1);
        EXPECT_EQ(page.heard.size(), 1u);
    });
}

TEST_F(Win32DialogTest, EditableDropDownKeepsTypedTextWhenFilledAndEmptiesWhenCleared)
{
    Run([this](Win32Dialog& dialog) {
        // Text set before any entry exists survives adding one and matches no entry.
        dialog.SetText(kModelEditableList, "typed");
        dialog.AddEntry(kModelEditableList, "TC-460");
        EXPECT_EQ(dialog.Text(kModelEditableList), "typed");
        EXPECT_EQ(dialog.SelectedEntry(kModelEditableList), -1);
        dialog.SelectEntry(kModelEditableList, 0);
        EXPECT_EQ(dialog.Text(kModelEditableList), "TC-460");
        // Clearing the entries also empties the shown text; none of these calls notify.
        dialog.ClearEntries(kModelEditableList);
        EXPECT_EQ(dialog.Text(kModelEditableList), "");
        EXPECT_EQ(dialog.EntryCount(kModelEditableList), 0);
        EXPECT_TRUE(page.heard.empty());
    });
}

TEST_F(Win32DialogTest, ClickedOnlyForTheUsersClicks)
{
    Run([this](Win32Dialog& dialog) {
        // The notifications caused by moving focus to the button are cleared before the ticks are
        // set.
        SetFocus(dialog.ControlWindow(kBrowseButton));
        page.heard.clear();
        dialog.SetTicked(kBeepCheck, true);
        dialog.SetTicked(kGroupRadio, true);
        // Ticking both radios from code keeps kGroupRadio ticked too: ticks set by the page do not
        // untick the others.
        dialog.SetTicked(kOtherRadio, true);
        EXPECT_TRUE(dialog.IsTicked(kGroupRadio)) << "a tick set by the page leaves the others";
        EXPECT_TRUE(page.heard.empty());
        // BM_CLICK acts as the user's click: the check flips from ticked to unticked, and the
        // radio unticks kOtherRadio.
        SendMessageW(dialog.ControlWindow(kBeepCheck), BM_CLICK, 0, 0);
        SendMessageW(dialog.ControlWindow(kGroupRadio), BM_CLICK, 0, 0);
        SendMessageW(dialog.ControlWindow(kBrowseButton), BM_CLICK, 0, 0);
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kBeepCheck, Notify::Clicked},
                                                  {kGroupRadio, Notify::Clicked},
                                                  {kBrowseButton, Notify::Clicked}}));
        EXPECT_FALSE(dialog.IsTicked(kBeepCheck));
        EXPECT_TRUE(dialog.IsTicked(kGroupRadio));
        EXPECT_FALSE(dialog.IsTicked(kOtherRadio)) << "the user's pick unticks the other radio buttons";
    });
}

TEST_F(Win32DialogTest, EnterPressesTheDefaultButtonAndEscapeDoesNothing)
{
    const int result = Run([this](Win32Dialog& dialog) {
        SetFocus(dialog.ControlWindow(kNameEdit));
        // Escape neither notifies nor ends the dialog. Enter from the name edit clicks the default
        // kGenerateButton, but that click leaves the dialog open, so the script ends it with
        // kScriptDone.
        PressKey(dialog.Window(), VK_ESCAPE);
        EXPECT_TRUE(page.heard.empty());
        EXPECT_FALSE(dialog.HasEnded());
        PressKey(dialog.Window(), VK_RETURN);
        EXPECT_EQ(page.heard, (std::vector<Heard>{{kGenerateButton, Notify::Clicked}}));
    });
    EXPECT_EQ(result, kScriptDone);
}

TEST_F(Win32DialogTest, CloseGoesToThePageWhichDecides)
{
    const int result = Run([this](Win32Dialog& dialog) {
        // The system menu's Close reaches OnClose. With endOnClose false the dialog stays; a later
        // WM_CLOSE then ends it with kClosed.
        SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        EXPECT_EQ(page.closes, 1);
        EXPECT_FALSE(dialog.HasEnded());
        page.endOnClose = true;
        SendMessageW(dialog.Window(), WM_CLOSE, 0, 0);
    });
    EXPECT_EQ(result, RecordingPage::kClosed);
    EXPECT_EQ(page.closes, 2);
}

// The limit counts the UTF-8 bytes the field stores: "é" takes two, "中" three.
TEST_F(Win32DialogTest, TypingIsLimitedInBytesWhilePageTextIsShownWhole)
{
    Run([](Win32Dialog& dialog) {
        HWND edit = dialog.ControlWindow(kNameEdit);
        // The 5-byte limit binds typing only; text set by the page beyond it is kept whole.
        dialog.SetTextLimitBytes(kNameEdit, 5);
        dialog.SetText(kNameEdit, "longer than five");
        EXPECT_EQ(dialog.Text(kNameEdit), "longer than five");
        // Caret at the end of the 16 characters; typing there is refused because the text is
        // already past the limit.
        SendMessageW(edit, EM_SETSEL, 16, 16);
        Type(edit, L"x");
        EXPECT_EQ(dialog.Text(kNameEdit), "longer than five");
        SendMessageW(edit, EM_SETSEL, 0, -1);
        // Select-all makes typing replace the text: "ab" plus "é" is 4 bytes, so "中" (7 in all) is
        // refused while "c" (5) fits.
        Type(edit, L"ab\u00e9");
        EXPECT_EQ(dialog.Text(kNameEdit), "ab\u00e9");
        Type(edit, L"\u4e2d");
        EXPECT_EQ(dialog.Text(kNameEdit), "ab\u00e9") << "a three-byte character past the limit";
        Type(edit, L"c");
        EXPECT_EQ(dialog.Text(kNameEdit), "ab\u00e9c");
        // A character beyond the first plane arrives in two halves and is judged whole.
        SendMessageW(edit, EM_SETSEL, 0, -1);
        // "a" plus U+1F600 is 1 + 4 = 5 bytes. A second emoji would make 9, so both halves are
        // refused together.
        Type(edit, L"a\U0001F600");
        EXPECT_EQ(dialog.Text(kNameEdit), "a\U0001F600");
        Type(edit, L"\U0001F600");
        EXPECT_EQ(dialog.Text(kNameEdit), "a\U0001F600");
    });
}

TEST_F(Win32DialogTest, PasteIsRefusedWholeWhenItBreaksTheLimitOrTheDigits)
{
    Run([](Win32Dialog& dialog) {
        // Puts text on the clipboard as CF_UNICODETEXT with its closing null, selects the whole
        // field and pastes over it.
        const auto paste = [&dialog](int id, const wchar_t* text) {
            HWND edit = dialog.ControlWindow(id);
            ASSERT_TRUE(OpenClipboard(dialog.Window()));
            EmptyClipboard();
            const std::size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
            HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
            std::memcpy(GlobalLock(memory), text, bytes);
            GlobalUnlock(memory);
            SetClipboardData(CF_UNICODETEXT, memory);
            CloseClipboard();
            SendMessageW(edit, EM_SETSEL, 0, -1);
            SendMessageW(edit, WM_PASTE, 0, 0);
        };
        dialog.SetText(kYearEdit, "20");
        // "12a" holds a non-digit, so the paste is refused and "20" stays. "2024" is taken, and a
        // typed letter is then refused.
        paste(kYearEdit, L"12a");
        EXPECT_EQ(dialog.Text(kYearEdit), "20");
        paste(kYearEdit, L"2024");
        EXPECT_EQ(dialog.Text(kYearEdit), "2024");
        Type(dialog.ControlWindow(kYearEdit), L"x");
        EXPECT_EQ(dialog.Text(kYearEdit), "2024");
        dialog.SetTextLimitBytes(kNameEdit, 4);
        // Two three-byte characters make 6 bytes against a limit of 4, so nothing of the paste
        // goes in and the field stays empty.
        paste(kNameEdit, L"\u4e2d\u6587");
        EXPECT_EQ(dialog.Text(kNameEdit), "");
        // Only the first line of the paste is taken: "中" is 3 bytes and fits.
        paste(kNameEdit, L"\u4e2d\r\nsecond line");
        EXPECT_EQ(dialog.Text(kNameEdit), "\u4e2d");
    });
}

TEST_F(Win32DialogTest, PasswordShowsStarsAndCaretHasNoSelection)
{
    Run([](Win32Dialog& dialog) {
        HWND password = dialog.ControlWindow(kPasswordEdit);
        // The template's kPassword style masks with '*'; turning the mask off sets the password
        // character to 0.
        EXPECT_EQ(SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0), L'*');
        dialog.SetPasswordMask(kPasswordEdit, false);
        EXPECT_EQ(SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0), 0);
        dialog.SetPasswordMask(kPasswordEdit, true);
        EXPECT_EQ(SendMessageW(password, EM_GETPASSWORDCHAR, 0, 0), L'*');

        dialog.SetText(kNameEdit, "a\U0001F600bc");
        // SetCaret counts characters while EM_GETSEL counts UTF-16 units. After "a" and the emoji
        // the caret is at 1 + 2 = 3, and SelectText spans all five units.
        dialog.SetCaret(kNameEdit, 2);
        DWORD start = 0;
        DWORD end = 0;
        SendMessageW(dialog.ControlWindow(kNameEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 3u) << "two characters are three UTF-16 units here";
        EXPECT_EQ(end, 3u);
        dialog.SelectText(kNameEdit);
        SendMessageW(dialog.ControlWindow(kNameEdit), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        EXPECT_EQ(start, 0u);
        EXPECT_EQ(end, 5u);
    });
}

TEST_F(Win32DialogTest, ControlsAreNativeAndTheirStateIsKnownAtOnce)
{
    Run([](Win32Dialog& dialog) {
        // Reads each control's window class to show that it is the system's own control.
        const auto classOf = [&dialog](int id) {
            wchar_t name[32] = {};
            GetClassNameW(dialog.ControlWindow(id), name, 32);
            return Narrow(name);
        };
        EXPECT_EQ(classOf(kNameEdit), "Edit");
        EXPECT_EQ(classOf(kModelList), "ComboBox");
        EXPECT_EQ(classOf(kBeepCheck), "Button");
        EXPECT_EQ(classOf(kNameLabel), "Static");
        // Each change shows in the query at once, with no message pumping in between.
        for (int id : {kNameEdit, kModelList, kBrowseButton, kBeepCheck}) {
            dialog.Enable(id, false);
            dialog.Show(id, false);
            EXPECT_FALSE(dialog.IsEnabled(id));
            EXPECT_FALSE(dialog.IsShown(id));
            dialog.Enable(id, true);
            dialog.Show(id, true);
            EXPECT_TRUE(dialog.IsEnabled(id));
            EXPECT_TRUE(dialog.IsShown(id));
        }
        dialog.SetCaption("页面 Page");
        EXPECT_EQ(dialog.Caption(), "页面 Page");
        dialog.SetText(kNameLabel, "名字");
        EXPECT_EQ(dialog.Text(kNameLabel), "名字");
        // Id 0, the one the unnamed label uses, and an id not in the template both report no
        // control.
        EXPECT_FALSE(dialog.HasControl(0));
        EXPECT_FALSE(dialog.HasControl(4242));
    });
}

TEST_F(Win32DialogTest, DialogUnitsFollowTheDialogFont)
{
    Run([](Win32Dialog& dialog) {
        // Dialog units convert through the font: x pixels = units * averageCharWidth / 4 and y
        // pixels = units * charHeight / 8, allowing one pixel for rounding.
        const FontMeasures measures = dialog.DialogFontMeasures();
        ASSERT_GT(measures.averageCharWidth, 0);
        ASSERT_GT(measures.charHeight, 0);
        // The frame is 100 x 48 dialog units.
        const Rect frame = dialog.Geometry(kFrame);
        EXPECT_NEAR(frame.width, 100 * measures.averageCharWidth / 4, 1);
        EXPECT_NEAR(frame.height, 48 * measures.charHeight / 8, 1);
        // Geometry answers in pixels, so a rectangle set in pixels reads back exactly.
        dialog.SetGeometry(kFrame, {5, 6, 70, 30});
        EXPECT_EQ(dialog.Geometry(kFrame), (Rect{5, 6, 70, 30}));
        EXPECT_EQ(dialog.Geometry(kPicture).x, kPictureX) << "a rectangle in pixels is taken as it is";
    });
}

TEST_F(Win32DialogTest, PictureAndIconComeFromTheResources)
{
    Run([](Win32Dialog& dialog) {
        HWND picture = dialog.ControlWindow(kPicture);
        dialog.SetPicture(kPicture, kBannerBitmap);
        // STM_GETIMAGE returns the bitmap handle the static control shows.
        const auto image = reinterpret_cast<HBITMAP>(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0));
        ASSERT_NE(image, nullptr);
        BITMAP bitmap{};
        GetObjectW(image, sizeof bitmap, &bitmap);
        EXPECT_EQ(bitmap.bmWidth, 360);
        EXPECT_EQ(bitmap.bmHeight, 52);
        // Picture id 0 takes the image away.
        dialog.SetPicture(kPicture, 0);
        EXPECT_EQ(SendMessageW(picture, STM_GETIMAGE, IMAGE_BITMAP, 0), 0);
        // Icon resource 103 of the module; once it is set, WM_GETICON returns a nonzero handle.
        dialog.SetSmallIcon(103);
        EXPECT_NE(SendMessageW(dialog.Window(), WM_GETICON, ICON_SMALL, 0), 0);
    });
}

TEST_F(Win32DialogTest, TimerTicksReachThePageUntilStopped)
{
    int ticks = 0;
    // Set before Run, so every tick from the start reaches the counter.
    page.onTimer = [&ticks](Dialog&, int timerId) {
        EXPECT_EQ(timerId, 3);
        ++ticks;
    };
    Run([this, &ticks](Win32Dialog& dialog) {
        // Timer id 3 every 10 ms. Ticks arrive as messages, so each round waits up to a second for
        // input and then pumps the queue.
        host.StartTimer(dialog, 3, 10);
        while (ticks < 2) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, 1000, QS_ALLINPUT);
            Pump(dialog.Window());
        }
        host.StopTimer(dialog, 3);
        const int stoppedAt = ticks;
        // After 50 ms, several periods, a pump brings no further tick, which shows the stop took
        // effect.
        Sleep(50);
        Pump(dialog.Window());
        EXPECT_EQ(ticks, stoppedAt);
    });
}

}  // namespace

namespace {

// What a screen reader hears for a control: its MSAA name.
std::string ReaderName(HWND control)
{
    // Asks oleacc for the control's client object and returns its own name (CHILDID_SELF) as
    // UTF-8, or a message in parentheses that makes a failed expectation readable.
    IAccessible* accessible = nullptr;
    if (FAILED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&accessible))))
        return "(no accessible object)";
    VARIANT self{};
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    std::string text = "(no name)";
    // Any answer other than S_OK, or a null name, leaves "(no name)"; the string is freed and the
    // object released either way.
    if (accessible->get_accName(self, &name) == S_OK && name) {
        text = Narrow(name);
        SysFreeString(name);
    }
    accessible->Release();
    return text;
}

// Screen readers name a field after the label just before it in z-order; where no label
// does, the page hands the system a name for it. Wine reads an edit's label (not a combo
// box's, which Windows does read), and does not keep handed-over names (its
// IAccPropServices::SetHwndPropStr answers E_NOTIMPL), so those are checked as handed over.
TEST_F(Win32DialogTest, EveryFieldIsNamedByTheLabelBeforeItOrByAName)
{
    Run([](Win32Dialog& dialog) {
        // For each labelled field, the window just before it must be its label, and no name must
        // be handed over for it.
        for (const auto& [control, label] : {std::pair{kNameEdit, kNameLabel}, std::pair{kYearEdit, kYearLabel},
                                             std::pair{kModelEditableList, kModelLabel}, std::pair{kSizeList, kSizeLabel}}) {
            EXPECT_EQ(GetWindow(dialog.ControlWindow(control), GW_HWNDPREV), dialog.ControlWindow(label)) << control;
            // Only the edits are checked against what the reader hears, since Wine does not read a
            // combo box's label.
            if (control == kNameEdit || control == kYearEdit) {
                EXPECT_EQ(ReaderName(dialog.ControlWindow(control)), WindowTextOf(dialog.ControlWindow(label)));
            }
            EXPECT_EQ(dialog.AnnotatedName(control), "") << control;
        }
        // Controls without a label before them get names: the list and the radio inside the group
        // take its text, and the password edit takes the name its page set in OnInit.
        const std::pair<int, const char*> handedOver[] = {
            {kModelList, "Camera Model"}, {kGroupRadio, "Camera Model"}, {kPasswordEdit, "Password"}};
        for (const auto& [id, name] : handedOver) EXPECT_EQ(dialog.AnnotatedName(id), name) << id;

        // Renaming the group and the label carries through to the names; the pump lets the change
        // be handled before it is read.
        dialog.SetText(kModelGroup, "相机型号");
        dialog.SetText(kYearLabel, "年");
        Pump(dialog.Window());
        EXPECT_EQ(dialog.AnnotatedName(kModelList), "相机型号");
        EXPECT_EQ(ReaderName(dialog.ControlWindow(kYearEdit)), "年");
        // A name the page sets replaces the empty handed-over name that the label-named edit had.
        dialog.SetAccessibleName(kNameEdit, "Your name");
        Pump(dialog.Window());
        EXPECT_EQ(dialog.AnnotatedName(kNameEdit), "Your name") << "a page's own name wins";
    });
}

// Tab follows the windows' z-order: each group box whole, in reading order, and back.
TEST_F(Win32DialogTest, TabTakesEachGroupBoxWholeInReadingOrder)
{
    // kColumns lists the controls out of reading order, with the group boxes last, so the expected
    // tab order comes from the back end rather than from the list.
    enum { kLeftGroup = 301, kRightGroup, kLeftTop, kLeftBottom, kRightTop, kRightBottom, kBelow };
    static constexpr std::array kColumns{
        ControlTemplate{kBelow, ControlKind::Button, {10, 70, 40, 14}, kStyleNone, "OK"},
        ControlTemplate{kRightBottom, ControlKind::Edit, {84, 40, 50, 12}},
        ControlTemplate{kLeftTop, ControlKind::Edit, {14, 20, 50, 12}},
        ControlTemplate{kRightTop, ControlKind::Edit, {84, 20, 50, 12}},
        ControlTemplate{kLeftBottom, ControlKind::Edit, {14, 40, 50, 12}},
        ControlTemplate{kLeftGroup, ControlKind::GroupBox, {8, 8, 62, 52}, kStyleNone, "Left"},
        ControlTemplate{kRightGroup, ControlKind::GroupBox, {78, 8, 62, 52}, kStyleNone, "Right"},
    };
    static constexpr DialogTemplate kColumnsTemplate{.id = 902, .width = 150, .height = 90, .controls = kColumns};
    RunScripted(host, page, kColumnsTemplate, [](Win32Dialog& dialog) {
        // Starts at kLeftTop and records where focus lands after each of four Tab presses.
        const auto walk = [&dialog](bool backwards) {
            SetFocus(dialog.ControlWindow(kLeftTop));
            std::vector<int> walked{GetDlgCtrlID(GetFocus())};
            for (int i = 1; i < 5; ++i) {
                if (backwards) PostMessageW(GetFocus(), WM_KEYDOWN, VK_SHIFT, 1);
                PressKey(dialog.Window(), VK_TAB);
                walked.push_back(GetDlgCtrlID(GetFocus()));
            }
            return walked;
        };
        // The left group top to bottom, then the right group, then the button below both.
        EXPECT_EQ(walk(false), (std::vector<int>{kLeftTop, kLeftBottom, kRightTop, kRightBottom, kBelow}));
    });
}

}  // namespace
