/*
 * Opens each page case on the Windows host, with large-font cases removed. The host's onShown
 * callback snapshots the page's shown children once, asks for a screenshot when the script set
 * that up, and runs three checks on the snapshot: Tab order against reading order, a screen-reader
 * name for each control, and no clipped or overlapping controls. It then closes the page with
 * SC_CLOSE, so OpenPage returns, and the test expects exactly one shown page. Reading order comes
 * from nesting in group boxes, outermost first, then row and column. All the rectangles are in the
 * page's client pixels.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_host.h"
#include "tests/app/page_cases.h"
#include "tests/app/win32_walk.h"

// Every page of the Windows program as a keyboard user, a screen reader and the eye meet
// it, in both languages. Run by win32_screenshots.sh, each visit also leaves a screenshot.
namespace {

using namespace page_cases;
using platform::win32::Narrow;
using platform::win32::Widen;
using win32_walk::TextOf;

// A snapshot of one shown child window, taken once per page and shared by all the checks.
struct Child {
    HWND window = nullptr;
    std::wstring className;
    LONG_PTR style = 0;
    RECT rect{};  // client pixels of the page
    std::string text;
};

// Control id, class and text, so that a failure message names the control.
std::string NameOf(const Child& child)
{
    return std::to_string(GetDlgCtrlID(child.window)) + " (" + Narrow(child.className) + " \"" + child.text + "\")";
}

// Walks the direct children in z-order from GW_CHILD through GW_HWNDNEXT and keeps only the
// visible ones.
std::vector<Child> ShownChildren(HWND page)
{
    std::vector<Child> children;
    for (HWND window = GetWindow(page, GW_CHILD); window; window = GetWindow(window, GW_HWNDNEXT)) {
        if (!IsWindowVisible(window)) continue;
        Child child;
        child.window = window;
        child.style = GetWindowLongPtrW(window, GWL_STYLE);
        // A class name longer than the 32-character buffer is cut; a failed call returns 0 and
        // leaves the name empty.
        child.className.resize(32);
        child.className.resize(static_cast<std::size_t>(GetClassNameW(window, child.className.data(), 32)));
        GetWindowRect(window, &child.rect);
        // Treats the rectangle as two points and maps them from screen coordinates into the page's
        // client coordinates.
        MapWindowPoints(nullptr, page, reinterpret_cast<POINT*>(&child.rect), 2);
        child.text = TextOf(window);
        children.push_back(child);
    }
    return children;
}

// A group box is a Button window whose type bits are BS_GROUPBOX.
bool IsGroupBox(const Child& child)
{
    return child.className == L"Button" && (child.style & BS_TYPEMASK) == BS_GROUPBOX;
}

bool IsField(const Child& child) { return child.className == L"Edit" || child.className == L"ComboBox"; }

// Frames, pictures and group boxes surround or show; they may lie under other controls.
bool IsDecoration(const Child& child)
{
    const LONG_PTR type = child.style & SS_TYPEMASK;
    return IsGroupBox(child) ||
           (child.className == L"Static" && (type == SS_ETCHEDFRAME || type == SS_BITMAP));
}

// True when any character is a letter or digit, so text of only punctuation or spaces counts as no
// name.
bool HasLetters(const std::string& text)
{
    const std::wstring wide = Widen(text);
    return std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return IsCharAlphaNumericW(c) != FALSE; });
}

int CentreY(const RECT& rect) { return (rect.top + rect.bottom) / 2; }

// Two controls share a row when either one's vertical centre lies in the other's span, top
// inclusive and bottom exclusive. For example, a at 10–30 has centre 20, which lies in b's span of
// 15–25.
bool SameRow(const RECT& a, const RECT& b)
{
    return (CentreY(a) >= b.top && CentreY(a) < b.bottom) || (CentreY(b) >= a.top && CentreY(b) < a.bottom);
}

// Within one row the left edge decides; otherwise the higher centre reads first.
bool ReadsBefore(const RECT& a, const RECT& b)
{
    return SameRow(a, b) ? a.left < b.left : CentreY(a) < CentreY(b);
}

// Only the inner rectangle's centre is tested, so a control that sticks partly out of a group box
// still counts as inside it.
bool Contains(const RECT& outer, const RECT& inner)
{
    const POINT centre{(inner.left + inner.right) / 2, CentreY(inner)};
    return PtInRect(&outer, centre) != FALSE;
}

// A control's place for reading: the shown group boxes around it, outermost first, then itself.
std::vector<RECT> ReadingPlace(const RECT& control, const std::vector<RECT>& groups)
{
    // A group box equal to the control is left out, so a group box is not placed inside itself.
    std::vector<RECT> place;
    for (const RECT& group : groups) {
        if (Contains(group, control) && !EqualRect(&group, &control)) place.push_back(group);
    }
    // Sorting by area, largest first, puts an enclosing group before a group nested in it.
    // std::sort is not stable, so groups of equal area may come in either order.
    std::sort(place.begin(), place.end(), [](const RECT& a, const RECT& b) {
        return (a.right - a.left) * (a.bottom - a.top) > (b.right - b.left) * (b.bottom - b.top);
    });
    place.push_back(control);
    return place;
}

// Compares two places level by level, and the first level that differs decides. Controls in
// different groups are ordered by their groups, so one group is read whole before the next. An
// equal place, or one that is a prefix of the other, does not precede.
bool Precedes(const std::vector<RECT>& a, const std::vector<RECT>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (!EqualRect(&a[i], &b[i])) return ReadsBefore(a[i], b[i]);
    }
    return false;
}

// Tab (the dialog manager's own order) reaches every shown, enabled control once, in
// reading order, and Shift+Tab walks it back.
void ExpectTabInReadingOrder(HWND page, const std::vector<Child>& children)
{
    // Every shown group box counts as a group; the Tab stops are the children with WS_TABSTOP that
    // are enabled.
    std::vector<RECT> groups;
    std::vector<const Child*> stops;
    for (const Child& child : children) {
        if (IsGroupBox(child)) groups.push_back(child.rect);
        if ((child.style & WS_TABSTOP) && IsWindowEnabled(child.window)) stops.push_back(&child);
    }
    ASSERT_FALSE(stops.empty());
    // Finds a handle's snapshot and returns its reading place; the handles come from the dialog
    // manager's Tab walk.
    const auto placeOf = [&groups](HWND window, const std::vector<Child>& all) {
        const auto found = std::find_if(all.begin(), all.end(), [window](const Child& c) { return c.window == window; });
        return ReadingPlace(found->rect, groups);
    };
    // The Tab walk starts at the earliest control in reading order, because the order only has to
    // be right from there.
    const Child* first = *std::min_element(stops.begin(), stops.end(), [&](const Child* a, const Child* b) {
        return Precedes(ReadingPlace(a->rect, groups), ReadingPlace(b->rect, groups));
    });
    std::vector<HWND> forwards{first->window};
    // Takes one step per stop, so a walk that repeats a control or skips one shows up in the next
    // checks.
    for (std::size_t i = 1; i < stops.size(); ++i) forwards.push_back(GetNextDlgTabItem(page, forwards.back(), FALSE));
    // One step more must return to the start, closing the cycle.
    EXPECT_EQ(GetNextDlgTabItem(page, forwards.back(), FALSE), first->window) << "Tab does not come round";
    for (const Child* stop : stops)
        EXPECT_EQ(std::count(forwards.begin(), forwards.end(), stop->window), 1) << NameOf(*stop) << " in the Tab order";
    // Each pair in the Tab walk is checked, so no later control may read before an earlier one.
    for (std::size_t i = 0; i + 1 < forwards.size(); ++i) {
        const auto here = placeOf(forwards[i], children);
        for (std::size_t j = i + 1; j < forwards.size(); ++j) {
            EXPECT_FALSE(Precedes(placeOf(forwards[j], children), here))
                << "Tab reaches " << GetDlgCtrlID(forwards[i]) << " before " << GetDlgCtrlID(forwards[j]);
        }
    }
    // The backward walk starts at the same control. Reversing all but its first entry lines it up
    // with the forward walk: for example, A C B becomes A B C.
    std::vector<HWND> backwards{first->window};
    for (std::size_t i = 1; i < stops.size(); ++i) backwards.push_back(GetNextDlgTabItem(page, backwards.back(), TRUE));
    std::reverse(backwards.begin() + 1, backwards.end());
    EXPECT_EQ(backwards, forwards) << "Shift+Tab walks another way";
}

// A screen reader has a name for every enabled control: its own text, the label just
// before it in z-order, or the name the page handed the system.
void ExpectNamedForScreenReaders(const platform::win32::Win32Dialog& dialog, const std::vector<Child>& children)
{
    // Skips disabled controls, decorations and static texts, because only controls a user can
    // reach need a name.
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Child& child = children[i];
        if (!IsWindowEnabled(child.window) || IsDecoration(child) || child.className == L"Static") continue;
        const int id = GetDlgCtrlID(child.window);
        // A button or other non-field whose own text has letters is named by that text; edits and
        // combo boxes always need a label or an annotation.
        if (!IsField(child) && HasLetters(child.text)) continue;
        const HWND previous = GetWindow(child.window, GW_HWNDPREV);
        const auto label = std::find_if(children.begin(), children.end(), [previous](const Child& c) {
            // The label must be a shown static control of a text type (SS_LEFT, SS_CENTER or
            // SS_RIGHT) placed just before the control in z-order.
            return c.window == previous && c.className == L"Static" && (c.style & SS_TYPEMASK) <= SS_RIGHT;
        });
        const bool labelled = label != children.end() && HasLetters(label->text);
        // When there is no usable label, the name the page gave the system for this id must have
        // letters.
        EXPECT_TRUE(labelled || HasLetters(dialog.AnnotatedName(id))) << NameOf(child) << " has no name";
    }
}

// Measures the text on one line in the control's own font, then restores the device context's old
// object and releases the context.
SIZE TextExtent(HWND control, const std::string& text)
{
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    const std::wstring wide = Widen(text);
    SIZE size{};
    GetTextExtentPoint32W(context, wide.c_str(), static_cast<int>(wide.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return size;
}

// With DT_CALCRECT the width stays fixed and DrawTextW sets rect.bottom to the height the wrapped
// text needs. DT_NOPREFIX counts & as an ordinary character.
int WrappedHeight(HWND control, const std::string& text, int width)
{
    HDC context = GetDC(control);
    const HGDIOBJ previous = SelectObject(context, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    std::wstring wide = Widen(text);
    RECT rect{0, 0, width, 0};
    DrawTextW(context, wide.data(), static_cast<int>(wide.size()), &rect, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(context, previous);
    ReleaseDC(control, context);
    return rect.bottom;
}

// Nothing shown is cut and nothing lies on another control.
void ExpectNothingClipped(HWND page, const std::vector<Child>& children)
{
    RECT client{};
    GetClientRect(page, &client);
    std::vector<const Child*> solid;
    for (const Child& child : children) {
        RECT inside{};
        // The intersection equals the control's rectangle only when the control lies wholly inside
        // the client area.
        IntersectRect(&inside, &child.rect, &client);
        EXPECT_TRUE(EqualRect(&inside, &child.rect)) << NameOf(child) << " reaches out of the page";
        const int width = child.rect.right - child.rect.left;
        const int height = child.rect.bottom - child.rect.top;
        // Only non-decorations take part in the overlap check at the end; frames, pictures and
        // group boxes may lie under other controls.
        if (!IsDecoration(child)) solid.push_back(&child);
        if (child.text.empty() || IsGroupBox(child)) continue;
        const SIZE text = TextExtent(child.window, child.text);
        if (child.className == L"Static") {
            // A static control at least two text lines tall is treated as wrapping. For example,
            // with 16-pixel text a height of 32 is checked as wrapped, while 20 must fit the text
            // on one line.
            const bool wraps = height >= 2 * text.cy;
            if (wraps) {
                EXPECT_LE(WrappedHeight(child.window, child.text, width), height) << NameOf(child);
            } else {
                EXPECT_LE(text.cx, width) << NameOf(child);
                EXPECT_LE(text.cy, height) << NameOf(child);
            }
        } else if (child.className == L"Button") {
            const LONG_PTR type = child.style & BS_TYPEMASK;
            const bool pushButton = type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON;
            // A check box or radio button spends its box and a gap before the text.
            const int room = pushButton ? width - 2 * GetSystemMetrics(SM_CXEDGE)
                                        : width - GetSystemMetrics(SM_CXMENUCHECK) - GetSystemMetrics(SM_CXEDGE);
            EXPECT_LE(text.cx, room) << NameOf(child);
        } else if (child.className == L"ComboBox") {
            // rcItem is the area that shows the current pick, which is the combo box's window text
            // measured here.
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            GetComboBoxInfo(child.window, &info);
            EXPECT_LE(text.cx, info.rcItem.right - info.rcItem.left) << NameOf(child) << " shows its pick cut";
        }
    }
    // Each pair of solid controls must not overlap. RECT right and bottom edges are exclusive, so
    // controls that only share an edge pass.
    for (std::size_t i = 0; i < solid.size(); ++i) {
        for (std::size_t j = i + 1; j < solid.size(); ++j) {
            RECT overlap{};
            EXPECT_FALSE(IntersectRect(&overlap, &solid[i]->rect, &solid[j]->rect))
                << NameOf(*solid[i]) << " overlaps " << NameOf(*solid[j]);
        }
    }
}

// When the screenshot script runs the sweep, it takes the page's picture once asked, by
// the page's caption, and answers on standard input.
void AskForScreenshot(platform::win32::Win32Dialog& dialog, const std::string& name)
{
    wchar_t asked[2] = {};
    // Only a variable whose value is exactly the single character '1' asks for screenshots. A
    // longer value makes the call report a needed size above 1, so it is passed over.
    if (GetEnvironmentVariableW(L"TRAILCAM_SCREENSHOTS", asked, 2) != 1 || asked[0] != L'1') return;
    // Repaints at once, then empties the message queue, so the page is fully drawn before the
    // script takes its picture.
    RedrawWindow(dialog.Window(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
    std::printf("screenshot %s.png %s\n", name.c_str(), dialog.Caption().c_str());
    std::fflush(stdout);
    char answer[16] = {};
    DWORD read = 0;
    // Blocks until the script writes anything on standard input; what it writes is not used, only
    // that something came.
    ReadFile(GetStdHandle(STD_INPUT_HANDLE), answer, sizeof answer - 1, &read, nullptr);
    EXPECT_GT(read, 0u) << "no answer from the screenshot script";
}

class Win32PageSweepTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(Win32PageSweepTest, KeyboardScreenReaderAndLooks)
{
    const PageCase& page = GetParam();
    AppState state;
    platform::win32::Win32Host host{GetModuleHandleW(nullptr)};
    state.UiLanguage = page.language;
    state.FirstStart = false;  // else the main page takes the system's language over the case's
    SelectModel(state, page.modelSlot);
    int visits = 0;
    // Runs for each shown page: checks it, then closes it with SC_CLOSE so that OpenPage returns.
    host.onShown = [&](platform::win32::Win32Dialog& dialog) {
        ++visits;
        const std::vector<Child> children = ShownChildren(dialog.Window());
        AskForScreenshot(dialog, page.name);
        ExpectTabInReadingOrder(dialog.Window(), children);
        ExpectNamedForScreenReaders(dialog, children);
        ExpectNothingClipped(dialog.Window(), children);
        SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
    };
    OpenPage(page, state, host);
    // Exactly one page must have been shown, which also proves that the checks ran.
    EXPECT_EQ(visits, 1);
}

// A large font on Windows comes with the display's scaling, which the dialog manager
// applies to the whole page; the Qt sweep's large desktop font has no counterpart here.
std::vector<PageCase> WindowsPages()
{
    std::vector<PageCase> pages = Pages();
    // Removes every large-font case, so those run only in the Qt sweep.
    std::erase_if(pages, [](const PageCase& page) { return page.largeFont; });
    return pages;
}

// Each test takes its page case's name.
INSTANTIATE_TEST_SUITE_P(EveryPage, Win32PageSweepTest, ::testing::ValuesIn(WindowsPages()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

}  // namespace
