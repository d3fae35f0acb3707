/*
 * Hosts one page as a modal system dialog built from its template. Run hands the template to the
 * dialog manager with the object as parameter. Procedure stores that pointer in the window and
 * routes later messages to Handle, which turns control notifications into the page's OnCommand,
 * OnClose and OnTimer calls. Initialise pairs each template control with its window and subclasses
 * edits so typing obeys limits, then lets the page fill itself in. When the page moves, shows or
 * retexts controls, one posted refresh widens lists and tick boxes, restacks windows in reading
 * order and names unlabelled fields. ended_ stops page callbacks once the page ends.
 */
#include "platform/win32/win32_dialog.h"

#include <commctrl.h>
#include <imm.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/win32/reading_order.h"
#include "platform/win32/template_builder.h"
#include "platform/win32/typing_rule.h"
#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// Posted to the page itself: once it is on screen, and when its controls moved or showed.
constexpr UINT kShownMessage = WM_APP + 1;
// Posted only by ScheduleLayoutRefresh; layoutRefreshPosted_ keeps at most one in the queue, so
// many changes in one handler cost one refresh.
constexpr UINT kRefreshLayoutMessage = WM_APP + 2;
// Identifies the subclass installed on typing windows; the same id, with TypingProcedure, removes
// it on WM_DESTROY.
constexpr UINT_PTR kTypingSubclass = 1;
// Entries a dropped list shows before it scrolls.
constexpr int kVisibleListEntries = 20;
// Room kept between a text and the edge of the control that shows it, in pixels.
constexpr int kTextMargin = 4;

bool IsDropDown(ControlKind kind)
{
    return kind == ControlKind::DropDown || kind == ControlKind::EditableDropDown;
}

bool IsTickable(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

bool TakesInput(ControlKind kind)
{
    return kind == ControlKind::Edit || IsDropDown(kind);
}

std::wstring WindowText(HWND window)
{
    // One extra unit for the terminating null that GetWindowTextW writes. The string is then cut
    // to what was copied; a failing call returns 0 and leaves it empty.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    const int length = GetWindowTextW(window, text.data(), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

// The clipboard's text as a single-line edit pastes it: up to the first line break.
std::wstring ClipboardLine(HWND owner)
{
    std::wstring text;
    // Empty when the clipboard holds no Unicode text or cannot be opened.
    if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !OpenClipboard(owner)) return text;
    if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* units = static_cast<const wchar_t*>(GlobalLock(data))) {
            // Copied up to its null terminator while the memory is locked; the lock is released
            // before the clipboard is closed.
            text = units;
            GlobalUnlock(data);
        }
    }
    CloseClipboard();
    // When there is no line break, find_first_of gives npos and substr keeps the whole text.
    return text.substr(0, text.find_first_of(L"\r\n"));
}

// The widest of some texts in a control's font, in pixels.
int WidestText(HWND control, const std::vector<std::wstring>& texts)
{
    // The control's own font is selected into its device context so the measure matches what the
    // control draws; the previous font goes back before the context is released.
    HDC deviceContext = GetDC(control);
    const auto font = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    const HGDIOBJ previousFont = SelectObject(deviceContext, font);
    int widest = 0;
    for (const std::wstring& text : texts) {
        SIZE size{};
        GetTextExtentPoint32W(deviceContext, text.c_str(), static_cast<int>(text.size()), &size);
        widest = std::max(widest, static_cast<int>(size.cx));
    }
    SelectObject(deviceContext, previousFont);
    ReleaseDC(control, deviceContext);
    return widest;
}

COLORREF ColourRef(std::uint32_t rgb)
{
    // The page's colour is packed 0xRRGGBB, while a COLORREF keeps red in its low byte; 0xFF8000
    // becomes RGB(255, 128, 0).
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

}  // namespace

// The template words are built once here and kept in template_, whose data Run hands to the dialog
// manager.
Win32Dialog::Win32Dialog(const DialogTemplate& dialogTemplate, Page& page, HINSTANCE instance)
    : templateId_(dialogTemplate.id), page_(page), instance_(instance),
      template_(BuildDialogTemplate(dialogTemplate))
{
    // Kept in template order, so controls_[i] is the template's i-th control; Initialise relies on
    // this to pair windows, and the reading-order indexes refer back to it.
    controls_.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& control : dialogTemplate.controls) {
        Control added;
        added.id = control.id;
        added.kind = control.kind;
        added.style = control.style;
        added.pixelRect = control.rect;
        controls_.push_back(std::move(added));
    }
}

// Only the bitmaps from SetPicture and the icons from SetSmallIcon are owned here; the windows
// themselves are destroyed by the dialog manager.
Win32Dialog::~Win32Dialog()
{
    for (const Control& control : controls_) {
        if (control.picture) DeleteObject(control.picture);
    }
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (bigIcon_) DestroyIcon(bigIcon_);
}

int Win32Dialog::Run(HWND owner, const ShownHook& onShown)
{
    owner_ = owner;
    // Only a pointer to the hook is kept, which holds because the hook outlives the Run call that
    // the whole dialog runs within.
    onShown_ = onShown ? &onShown : nullptr;
    // Blocks in the dialog manager's own message loop until End calls EndDialog; meanwhile every
    // message for the page passes through Procedure.
    const INT_PTR result = DialogBoxIndirectParamW(
        instance_, reinterpret_cast<LPCDLGTEMPLATEW>(template_.data()), owner, &Win32Dialog::Procedure,
        reinterpret_cast<LPARAM>(this));
    // window_ is set only in Initialise, so null means the dialog never got as far as
    // WM_INITDIALOG. It is reset so StartTimer, ScheduleLayoutRefresh and Geometry do nothing once
    // the page is closed.
    const bool opened = window_ != nullptr;
    window_ = nullptr;
    if (!opened)
        throw std::runtime_error("page " + std::to_string(templateId_) + " could not be opened, error " +
                                 std::to_string(GetLastError()));
    return static_cast<int>(result);
}

INT_PTR CALLBACK Win32Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_INITDIALOG carries the pointer Run passed. Messages before it, such as WM_SETFONT, find
    // no pointer in DWLP_USER and get FALSE, the dialog manager's default handling.
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<Win32Dialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        dialog->Initialise(window);
        return TRUE;
    }
    auto* dialog = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    // FALSE from Handle likewise leaves a message to the dialog manager.
    return dialog ? dialog->Handle(message, wParam, lParam) : FALSE;
}

void Win32Dialog::Initialise(HWND window)
{
    window_ = window;
    // The dialog manager made the controls in template order, each below the one before.
    HWND child = GetWindow(window, GW_CHILD);
    // If there are fewer child windows than template controls, the remaining controls get a null
    // window.
    for (Control& control : controls_) {
        control.window = child;
        child = child ? GetWindow(child, GW_HWNDNEXT) : nullptr;
        // Pixel controls sit at the origin with size 1 in the template; their real rectangle is
        // applied here, once the window exists.
        if (control.style & kPixels)
            SetWindowPos(control.window, nullptr, control.pixelRect.x, control.pixelRect.y, control.pixelRect.width,
                         control.pixelRect.height, SWP_NOZORDER | SWP_NOACTIVATE);
        // typingWindow is the edit the user types into: the edit itself, or the editable
        // drop-down's inner edit. A plain drop-down list has none, so it is not subclassed, and
        // SetText, SetCaret and limits skip it.
        if (control.kind == ControlKind::Edit) control.typingWindow = control.window;
        if (IsDropDown(control.kind)) {
            SendMessageW(control.window, CB_SETMINVISIBLE, kVisibleListEntries, 0);
            COMBOBOXINFO info{};
            info.cbSize = sizeof info;
            if (control.kind == ControlKind::EditableDropDown && GetComboBoxInfo(control.window, &info))
                control.typingWindow = info.hwndItem;
        }
        // The dialog pointer is the subclass reference data, so TypingProcedure reaches it without
        // a lookup.
        if (control.typingWindow)
            SetWindowSubclass(control.typingWindow, &Win32Dialog::TypingProcedure, kTypingSubclass,
                              reinterpret_cast<DWORD_PTR>(this));
        // The mask is "*", as the cameras' users know it, not the visual style's dot.
        if (control.style & kPassword) SendMessageW(control.window, EM_SETPASSWORDCHAR, L'*', 0);
    }
    // An owner stays usable while this page is open on top of it.
    if (owner_) EnableWindow(owner_, TRUE);
    // The page may call End during OnInit; the layout and the shown notice are then skipped.
    page_.OnInit(*this);
    if (ended_) return;
    RefreshLayout();
    // Posted rather than called, so the hook runs from the message loop once the dialog is on
    // screen.
    PostMessageW(window, kShownMessage, 0, 0);
}

INT_PTR Win32Dialog::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        // Only commands from a control (lParam set) are turned into notifications; keyboard IDOK
        // and IDCANCEL carry no control. Returning TRUE keeps the dialog manager from ending the
        // dialog on its own.
        if (lParam) Command(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        // Escape (IDCANCEL without a control of its own) does nothing on a page.
        return TRUE;
    case WM_CLOSE:
        // The title bar's close and Alt+F4: the page decides whether it ends.
        if (!ended_) page_.OnClose(*this);
        return TRUE;
    case WM_TIMER:
        // Only timers the page started and has not stopped reach it; a WM_TIMER still queued after
        // StopTimer or End is dropped.
        if (!ended_ && std::find(timers_.begin(), timers_.end(), static_cast<int>(wParam)) != timers_.end())
            page_.OnTimer(*this, static_cast<int>(wParam));
        return TRUE;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
        // Labels, buttons, tick boxes and read-only or disabled edits are coloured on the
        // button-face background, live edits on the window background.
        return ColourFor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), false);
    case WM_CTLCOLOREDIT:
        return ColourFor(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam), true);
    case kShownMessage:
        if (!ended_ && onShown_) (*onShown_)(*this);
        return TRUE;
    case kRefreshLayoutMessage:
        // The flag is cleared before refreshing, so changes the refresh causes can post another
        // one.
        layoutRefreshPosted_ = false;
        if (!ended_) RefreshLayout();
        return TRUE;
    case WM_DESTROY:
        // Set first so no page callback runs while windows go away. The service keeps annotations
        // per window, so they are cleared here; subclasses are removed before the child windows
        // are destroyed.
        ended_ = true;
        if (names_) {
            for (const Control& control : controls_) {
                if (!control.annotatedName.empty()) names_->Annotate(control.window, {});
            }
        }
        for (const Control& control : controls_) {
            if (control.typingWindow)
                RemoveWindowSubclass(control.typingWindow, &Win32Dialog::TypingProcedure, kTypingSubclass);
        }
        // FALSE leaves the rest of destruction to the dialog manager.
        return FALSE;
    default:
        return FALSE;
    }
}

void Win32Dialog::Command(HWND from, int code)
{
    Control* control = FindByWindow(from);
    // Controls with id 0 (the page cannot address them) never notify.
    if (!control || control->id == 0) return;
    switch (control->kind) {
    case ControlKind::Edit:
        if (code == EN_CHANGE) Deliver(control->id, Notify::TextChanged);
        if (code == EN_KILLFOCUS) Deliver(control->id, Notify::FocusLost);
        break;
    case ControlKind::DropDown:
    case ControlKind::EditableDropDown:
        // A pick from the dropped list counts when the list closes on it; moving through a
        // closed list with the arrow keys picks at each step.
        if (code == CBN_SELENDOK ||
            (code == CBN_SELCHANGE && !SendMessageW(control->window, CB_GETDROPPEDSTATE, 0, 0)))
            PickFromList(*control);
        // PickFromList suppresses repeats, since a closing list may report the same pick both as a
        // selection change and as the end of the selection.
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        if (code == BN_CLICKED) Deliver(control->id, Notify::Clicked);
        break;
    case ControlKind::RadioButton:
        // BS_RADIOBUTTON is not automatic, so the ticks are set here before the page hears the
        // click; the page then reads the new state.
        if (code == BN_CLICKED) {
            PickRadio(*control);
            Deliver(control->id, Notify::Clicked);
        }
        break;
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::EtchedFrame:
    case ControlKind::Picture:
        break;
    }
}

void Win32Dialog::Deliver(int id, Notify notify)
{
    // Every page notification passes here, so nothing reaches the page after End or WM_DESTROY.
    if (!ended_) page_.OnCommand(*this, id, notify);
}

// Heard once for each pick, however the list reports it.
void Win32Dialog::PickFromList(Control& control)
{
    const int selected = static_cast<int>(SendMessageW(control.window, CB_GETCURSEL, 0, 0));
    // Example: the arrow key moves a closed list to entry 2 and the page hears it. If the list
    // then reports entry 2 again, the index is unchanged and nothing is delivered.
    if (selected == control.pickedEntry) return;
    control.pickedEntry = selected;
    Deliver(control.id, Notify::SelectionChanged);
}

// The user's pick of a radio button unticks the page's other radio buttons.
void Win32Dialog::PickRadio(const Control& picked)
{
    // Every radio button on the page is treated as one group: only the picked one stays ticked.
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::RadioButton)
            SendMessageW(control.window, BM_SETCHECK, &control == &picked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

LRESULT CALLBACK Win32Dialog::TypingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                              UINT_PTR, DWORD_PTR reference)
{
    auto* dialog = reinterpret_cast<Win32Dialog*>(reference);
    Control* control = nullptr;
    // Finds the control whose typing window this is; the last match wins.
    for (Control& candidate : dialog->controls_) {
        if (candidate.typingWindow == window) control = &candidate;
    }
    // Characters arrive as WM_CHAR, or as WM_IME_CHAR from an input method.
    if (control && (message == WM_CHAR || message == WM_IME_CHAR)) {
        const auto unit = static_cast<wchar_t>(wParam);
        // The pending high half is stored on the dialog, not per control, and is swallowed until
        // its low half arrives.
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // Judged with the second half of the character.
            dialog->pendingHighSurrogate_ = unit;
            return 0;
        }
        std::wstring typed;
        // A low half after a pending high half makes a pair; a lone low half is judged by itself.
        // Any other unit discards a pending high half.
        if (unit >= 0xDC00 && unit <= 0xDFFF && dialog->pendingHighSurrogate_) typed += dialog->pendingHighSurrogate_;
        dialog->pendingHighSurrogate_ = 0;
        typed += unit;
        // Control keys (Backspace, Ctrl+C, ...) and non-digits in a digits-only edit are the
        // edit's own business: it deletes, copies, or refuses as its users know it.
        const bool digitsRefusedByEdit = (control->style & kDigitsOnly) && (unit < L'0' || unit > L'9');
        // Units below space are control keys and pass straight to the edit, as do non-digits in a
        // digits-only edit, which the edit refuses itself. A refused unit is swallowed by
        // returning 0.
        if (unit >= L' ' && !digitsRefusedByEdit && dialog->RefuseTyping(*control, typed)) return 0;
        // For a pair, the held high half is sent first, then the low half.
        if (typed.size() == 2) DefSubclassProc(window, message, typed[0], lParam);
        return DefSubclassProc(window, message, wParam, lParam);
    }
    // A paste is judged by the clipboard's first line, which is what a single-line edit inserts.
    if (control && message == WM_PASTE && dialog->RefuseTyping(*control, ClipboardLine(window))) return 0;
    // A Chinese input method hands over a whole phrase at once: taken whole or not at all.
    if (control && message == WM_IME_COMPOSITION && (lParam & GCS_RESULTSTR)) {
        HIMC context = ImmGetContext(window);
        // ImmGetCompositionStringW gives the result's size in bytes; a negative error or no
        // context leaves the phrase empty, and an empty phrase is never refused.
        const LONG bytes = context ? ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0) : 0;
        std::wstring phrase(static_cast<std::size_t>(std::max<LONG>(bytes, 0)) / sizeof(wchar_t), L'\0');
        if (bytes > 0) ImmGetCompositionStringW(context, GCS_RESULTSTR, phrase.data(), static_cast<DWORD>(bytes));
        const bool refused = !phrase.empty() && dialog->RefuseTyping(*control, phrase);
        // Cancelling the composition keeps the refused phrase from reaching the edit; the context
        // is released whether or not it was refused.
        if (refused) ImmNotifyIME(context, NI_COMPOSITIONSTR, CPS_CANCEL, 0);
        if (context) ImmReleaseContext(window, context);
        if (refused) return 0;
    }
    return DefSubclassProc(window, message, wParam, lParam);
}

// Refuses, with the system's beep, what would take the text past its limit or put a
// non-digit into a digits-only edit.
bool Win32Dialog::RefuseTyping(Control& control, std::wstring_view inserted)
{
    // The text before the change is the whole window text, however it was set; the text after is
    // built by putting the insertion in place of the selection.
    const std::wstring before = WindowText(control.typingWindow);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(control.typingWindow, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    // Clamped into the text so substr cannot go past its end. Example: "abcd" with selection 1 to
    // 3 and "X" typed gives "aXd".
    start = std::min<DWORD>(start, static_cast<DWORD>(before.size()));
    end = std::clamp<DWORD>(end, start, static_cast<DWORD>(before.size()));
    const std::wstring after = before.substr(0, start) + std::wstring(inserted) + before.substr(end);
    // Judged in UTF-8, because the limit counts stored bytes: "é" is one UTF-16 unit but two
    // bytes.
    if (TypingAllowed(Narrow(before), Narrow(after), control.byteLimit, (control.style & kDigitsOnly) != 0))
        return false;
    MessageBeep(MB_OK);
    return true;
}

INT_PTR Win32Dialog::ColourFor(HDC deviceContext, HWND from, bool editBackground)
{
    const Control* control = FindByWindow(from);
    // FALSE lets the dialog manager paint uncoloured controls its own way.
    if (!control || !control->hasColour) return FALSE;
    SetTextColor(deviceContext, control->colour);
    const int background = editBackground ? COLOR_WINDOW : COLOR_BTNFACE;
    SetBkColor(deviceContext, GetSysColor(background));
    // A system colour brush is owned by the system, so nothing here has to delete it.
    return reinterpret_cast<INT_PTR>(GetSysColorBrush(background));
}

void Win32Dialog::ScheduleLayoutRefresh()
{
    // Before Initialise and after Run there is no window to post to; Initialise calls
    // RefreshLayout itself.
    if (!window_ || layoutRefreshPosted_) return;
    layoutRefreshPosted_ = true;
    PostMessageW(window_, kRefreshLayoutMessage, 0, 0);
}

void Win32Dialog::RefreshLayout()
{
    // Fitting runs first so that restacking and naming judge the widened rectangles.
    for (Control& control : controls_) FitToText(control);
    RestackAndName();
}

// Where each control stands, as reading order and naming judge it.
std::vector<PlacedControl> Win32Dialog::Placement() const
{
    std::vector<PlacedControl> placed;
    placed.reserve(controls_.size());
    for (const Control& control : controls_) {
        // Visibility comes from the style, so a hidden group box holds nothing and a hidden label
        // names nothing.
        const bool shown = (GetWindowLongPtrW(control.window, GWL_STYLE) & WS_VISIBLE) != 0;
        const std::wstring text = WindowText(control.window);
        // Inputs always want a label; buttons and tick boxes want one only when they show no text
        // of their own.
        const bool wantsLabel = TakesInput(control.kind) ||
                                ((control.kind == ControlKind::Button || IsTickable(control.kind)) && text.empty());
        placed.push_back({PlacedRect(control.window), control.kind == ControlKind::GroupBox && shown,
                          control.kind == ControlKind::Label && shown, wantsLabel, Narrow(text)});
    }
    return placed;
}

// Tab and a screen reader's labels follow the windows' z-order: the page is stacked as it
// reads, each label just before the field it names, whatever the template's order and
// wherever the page has moved its controls. A field that no label just before it names
// (none beside it, one label over two fields, or a name the page gave) is named for
// screen readers directly: the page's name, else its label's or group box's text.
void Win32Dialog::RestackAndName()
{
    const std::vector<PlacedControl> placed = Placement();
    const Stacking stacking = StackingOrder(placed);
    HWND previous = nullptr;
    for (std::size_t index : stacking.order) {
        HWND window = controls_[index].window;
        // Each window is put right after the previous one in stacking order, the first at the top;
        // a window already in place is not moved.
        if (GetWindow(window, GW_HWNDPREV) != previous)
            SetWindowPos(window, previous ? previous : HWND_TOP, 0, 0, 0, 0,
                         SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_NOOWNERZORDER);
        previous = window;
    }
    // The same npos that the reading-order functions return.
    constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        Control& control = controls_[i];
        // Controls with id 0 are never named.
        if (control.id == 0) continue;
        std::string name = control.pageName;
        // A name the page gave wins. Otherwise only a field that wants a label and has none
        // stacked before it is named: by the label that would name it but was given to a field
        // further left, else by its group box's text.
        if (name.empty() && placed[i].wantsLabel && stacking.labelOf[i] == kNone) {
            const std::size_t label = NamingLabel(placed, i);
            const std::size_t group = EnclosingContainer(placed, placed[i].rect);
            if (label != kNone)
                name = placed[label].text;
            else if (group != kNone)
                name = placed[group].text;
        }
        // Unchanged names skip the service, so the service is created only once a first name needs
        // setting.
        if (name == control.annotatedName) continue;
        if (!names_) names_ = std::make_unique<AccessibleNames>();
        // An empty name, for example after the page clears its own, takes the annotation away.
        names_->Annotate(control.window, Widen(name));
        control.annotatedName = name;
    }
}

// Nothing a list or a tick box shows is cut: a dropped list is as wide as its longest entry,
// and a closed list or a check box or radio button grows to its text where the room to its
// right on its row is free (the page's fonts are not everywhere as wide as the template was
// laid out for).
void Win32Dialog::FitToText(Control& control)
{
    const bool list = IsDropDown(control.kind);
    // Only drop-downs and tick boxes are fitted; every other kind keeps its size.
    if (!list && !IsTickable(control.kind)) return;
    std::vector<std::wstring> texts;
    if (list) {
        const int count = static_cast<int>(SendMessageW(control.window, CB_GETCOUNT, 0, 0));
        for (int i = 0; i < count; ++i) {
            const auto length = SendMessageW(control.window, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
            // One extra unit for the terminating null CB_GETLBTEXT writes; a negative error length
            // gives an empty entry.
            std::wstring entry(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
            SendMessageW(control.window, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(entry.data()));
            entry.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
            texts.push_back(std::move(entry));
        }
    } else {
        texts.push_back(WindowText(control.window));
    }
    const int widest = WidestText(control.window, texts);
    const Rect rect = PlacedRect(control.window);
    int needed = rect.width;
    if (list) {
        COMBOBOXINFO info{};
        info.cbSize = sizeof info;
        GetComboBoxInfo(control.window, &info);
        // rcItem is the field that shows the selection, so rect.width minus field is the arrow
        // button and borders.
        const int field = info.rcItem.right - info.rcItem.left;
        // The dropped list is made wide enough for the widest entry plus both borders, a scroll
        // bar and the margin, whether or not the closed control can grow.
        SendMessageW(control.window, CB_SETDROPPEDWIDTH,
                     widest + 2 * GetSystemMetrics(SM_CXEDGE) + GetSystemMetrics(SM_CXVSCROLL) + kTextMargin, 0);
        // Example: a combo 100 wide with an 80-wide field and a widest entry of 90 needs 100 - 80
        // + 90 + 4 = 114.
        needed = rect.width - field + widest + kTextMargin;
    } else if (!texts.front().empty()) {
        // A tick box needs its text, the check mark, both edges and the margin; one without text
        // keeps its width.
        needed = widest + GetSystemMetrics(SM_CXMENUCHECK) + 2 * GetSystemMetrics(SM_CXEDGE) + kTextMargin;
    }
    if (needed <= rect.width) return;
    RECT client{};
    GetClientRect(window_, &client);
    // The room ends at the client's right edge less the margin, or sooner at the left edge of any
    // visible control on the same rows that starts at or right of this one's right edge.
    int limit = client.right - kTextMargin;
    for (const Control& other : controls_) {
        if (&other == &control || !(GetWindowLongPtrW(other.window, GWL_STYLE) & WS_VISIBLE) ||
            other.kind == ControlKind::GroupBox || other.kind == ControlKind::EtchedFrame)
            continue;
        const Rect beside = PlacedRect(other.window);
        // The two overlap vertically: each starts above the other's bottom.
        const bool sameRows = beside.y < rect.y + rect.height && rect.y < beside.y + beside.height;
        if (sameRows && beside.x >= rect.x + rect.width) limit = std::min(limit, beside.x - kTextMargin);
    }
    // Controls only grow. Example: x 10, limit 120, need 114 gives min(114, 110) = 110, wider than
    // 100, so it widens to 110; a limit below the current width changes nothing.
    const int width = std::min(needed, limit - rect.x);
    if (width > rect.width)
        SetWindowPos(control.window, nullptr, 0, 0, width, rect.height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Win32Dialog::StartTimer(int timerId, int periodMs)
{
    // A timer needs the window, and none starts once the page has ended.
    if (!window_ || ended_) return;
    SetTimer(window_, static_cast<UINT_PTR>(timerId), static_cast<UINT>(periodMs), nullptr);
    // SetTimer with an id in use restarts it; the id is kept once in timers_.
    if (std::find(timers_.begin(), timers_.end(), timerId) == timers_.end()) timers_.push_back(timerId);
}

void Win32Dialog::StopTimer(int timerId)
{
    if (window_) KillTimer(window_, static_cast<UINT_PTR>(timerId));
    timers_.erase(std::remove(timers_.begin(), timers_.end(), timerId), timers_.end());
}

void Win32Dialog::End(int result)
{
    if (ended_) return;
    ended_ = true;
    // Every timer is killed before EndDialog, so none fires while the dialog closes.
    for (int timerId : timers_) KillTimer(window_, static_cast<UINT_PTR>(timerId));
    timers_.clear();
    // Makes DialogBoxIndirectParamW return result once this message has been handled.
    EndDialog(window_, result);
}

HWND Win32Dialog::ControlWindow(int id) const
{
    const Control* control = Find(id);
    return control ? control->window : nullptr;
}

std::string Win32Dialog::AnnotatedName(int id) const
{
    const Control* control = Find(id);
    return control ? control->annotatedName : std::string();
}

bool Win32Dialog::HasControl(int id) const
{
    return Find(id) != nullptr;
}

void Win32Dialog::SetCaption(std::string_view text)
{
    SetWindowTextW(window_, Widen(text).c_str());
}

std::string Win32Dialog::Caption() const
{
    return Narrow(WindowText(window_));
}

void Win32Dialog::SetText(int id, std::string_view text)
{
    const Control* control = Find(id);
    if (!control || control->kind == ControlKind::DropDown || control->kind == ControlKind::EtchedFrame ||
        control->kind == ControlKind::Picture)
        return;
    // Labels, buttons and tick boxes get CR LF line breaks, and their new text may need a wider
    // control, so a layout refresh follows.
    if (!control->typingWindow) {
        SetWindowTextW(control->window, DisplayText(text).c_str());
        ScheduleLayoutRefresh();
        return;
    }
    // An edit shows the page's text whole, whatever the limit on typing, and tells the page
    // of the change (EN_CHANGE) as it does for typing. The caret goes to the end, so that a
    // user whose typing the page has just rewritten goes on typing after it.
    const std::wstring wide = Widen(text);
    // Not judged by TypingAllowed, since the page is not typing; for an editable drop-down this
    // sets the text of its inner edit.
    SetWindowTextW(control->window, wide.c_str());
    const auto end = static_cast<WPARAM>(wide.size());
    SendMessageW(control->typingWindow, EM_SETSEL, end, static_cast<LPARAM>(end));
}

std::string Win32Dialog::Text(int id) const
{
    const Control* control = Find(id);
    if (!control || control->kind == ControlKind::EtchedFrame || control->kind == ControlKind::Picture) return {};
    return Narrow(WindowText(control->window));
}

void Win32Dialog::SetTextLimitBytes(int id, int bytes)
{
    // Only edits and editable drop-downs take a limit; a negative limit becomes 0, no limit.
    if (Control* control = Find(id); control && control->typingWindow) control->byteLimit = std::max(bytes, 0);
}

void Win32Dialog::SetPasswordMask(int id, bool masked)
{
    const Control* control = Find(id);
    if (!control || control->kind != ControlKind::Edit) return;
    // 0 shows the text plainly; the edit is invalidated so the change shows at once.
    SendMessageW(control->window, EM_SETPASSWORDCHAR, masked ? L'*' : 0, 0);
    InvalidateRect(control->window, nullptr, TRUE);
}

void Win32Dialog::SetCaret(int id, int position)
{
    const Control* control = Find(id);
    if (!control || !control->typingWindow) return;
    // The position counts code points and is turned into a UTF-16 offset; a position past the end
    // puts the caret at the end.
    const int units = Utf16Position(WindowText(control->typingWindow), std::max(position, 0));
    SendMessageW(control->typingWindow, EM_SETSEL, units, units);
}

void Win32Dialog::SelectText(int id)
{
    const Control* control = Find(id);
    // Start 0 and end -1 select the whole text.
    if (control && control->typingWindow) SendMessageW(control->typingWindow, EM_SETSEL, 0, -1);
}

void Win32Dialog::SetTextColour(int id, std::uint32_t rgb)
{
    Control* control = Find(id);
    if (!control) return;
    control->hasColour = true;
    // ColourFor applies the colour on the next paint, so the control is invalidated.
    control->colour = ColourRef(rgb);
    InvalidateRect(control->window, nullptr, TRUE);
}

void Win32Dialog::SetAccessibleName(int id, std::string_view name)
{
    Control* control = Find(id);
    if (!control) return;
    // Only stored: RestackAndName applies it at the next refresh, and an empty name falls back to
    // the derived one.
    control->pageName = name;
    ScheduleLayoutRefresh();
}

void Win32Dialog::Enable(int id, bool enabled)
{
    if (const Control* control = Find(id)) EnableWindow(control->window, enabled ? TRUE : FALSE);
}

bool Win32Dialog::IsEnabled(int id) const
{
    const Control* control = Find(id);
    return control && (GetWindowLongPtrW(control->window, GWL_STYLE) & WS_DISABLED) == 0;
}

void Win32Dialog::Show(int id, bool shown)
{
    const Control* control = Find(id);
    // Nothing changes, and no refresh is posted, when the control is already as asked.
    if (!control || IsShown(id) == shown) return;
    // SW_SHOWNA shows the control without activating it.
    ShowWindow(control->window, shown ? SW_SHOWNA : SW_HIDE);
    ScheduleLayoutRefresh();
}

bool Win32Dialog::IsShown(int id) const
{
    const Control* control = Find(id);
    return control && (GetWindowLongPtrW(control->window, GWL_STYLE) & WS_VISIBLE) != 0;
}

void Win32Dialog::ClearEntries(int id)
{
    Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    // Empties an editable list's edit too.
    SendMessageW(control->window, CB_RESETCONTENT, 0, 0);
    // Reset so that a later pick of any entry, including 0, is heard as a change.
    control->pickedEntry = -1;
}

void Win32Dialog::AddEntry(int id, std::string_view text)
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    SendMessageW(control->window, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Widen(text).c_str()));
    ScheduleLayoutRefresh();
}

void Win32Dialog::SelectEntry(int id, int index)
{
    Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    // An index outside the list clears the selection (-1). pickedEntry follows, so this choice by
    // the page is not reported back as the user's pick.
    const int selected = index >= 0 && index < EntryCount(id) ? index : -1;
    SendMessageW(control->window, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
    control->pickedEntry = selected;
}

int Win32Dialog::SelectedEntry(int id) const
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return -1;
    return static_cast<int>(SendMessageW(control->window, CB_GETCURSEL, 0, 0));
}

int Win32Dialog::EntryCount(int id) const
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return 0;
    return static_cast<int>(SendMessageW(control->window, CB_GETCOUNT, 0, 0));
}

std::string Win32Dialog::EntryText(int id, int index) const
{
    const Control* control = Find(id);
    // The index is checked against the count before any text is asked for.
    if (!control || !IsDropDown(control->kind) || index < 0 || index >= EntryCount(id)) return {};
    const auto length = SendMessageW(control->window, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    std::wstring entry(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
    SendMessageW(control->window, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(entry.data()));
    entry.resize(static_cast<std::size_t>(std::max<LRESULT>(length, 0)));
    return Narrow(entry);
}

void Win32Dialog::SetTicked(int id, bool ticked)
{
    const Control* control = Find(id);
    // Unlike a user's click, this unticks no other radio button and notifies nothing.
    if (control && IsTickable(control->kind))
        SendMessageW(control->window, BM_SETCHECK, ticked ? BST_CHECKED : BST_UNCHECKED, 0);
}

bool Win32Dialog::IsTicked(int id) const
{
    const Control* control = Find(id);
    return control && IsTickable(control->kind) &&
           SendMessageW(control->window, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

Rect Win32Dialog::Geometry(int id) const
{
    const Control* control = Find(id);
    // An empty Rect before the dialog exists, since PlacedRect measures against its window.
    return control && window_ ? PlacedRect(control->window) : Rect{};
}

Rect Win32Dialog::PlacedRect(HWND control) const
{
    RECT rect{};
    GetWindowRect(control, &rect);
    // The two corners are mapped from screen coordinates to the dialog's client area.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&rect), 2);
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void Win32Dialog::SetGeometry(int id, Rect pixels)
{
    const Control* control = Find(id);
    if (!control) return;
    // A combo box's own height is its closed field; the dropped list's comes from its entries.
    const int height = IsDropDown(control->kind) ? Geometry(id).height : pixels.height;
    SetWindowPos(control->window, nullptr, pixels.x, pixels.y, pixels.width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    ScheduleLayoutRefresh();
}

FontMeasures Win32Dialog::DialogFontMeasures() const
{
    // Four horizontal and eight vertical dialog units are one average character of the dialog's
    // font, so the result is that character's width and height in pixels.
    RECT units{0, 0, 4, 8};
    MapDialogRect(window_, &units);
    return {units.right, units.bottom};
}

void Win32Dialog::SetSmallIcon(int iconGroupId)
{
    // LoadImageW picks the icon group's image closest to the size asked for.
    const auto load = [this, iconGroupId](int width, int height) {
        return static_cast<HICON>(LoadImageW(instance_, MAKEINTRESOURCEW(iconGroupId), IMAGE_ICON, width, height, 0));
    };
    HICON small = load(GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON));
    HICON big = load(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    // Nothing changes unless the small size loads.
    if (!small) return;
    SendMessageW(window_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(small));
    if (big) SendMessageW(window_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(big));
    // The old icons are destroyed only after the window holds the new ones; a big size that fails
    // to load leaves the previous big icon in place.
    if (smallIcon_) DestroyIcon(smallIcon_);
    if (bigIcon_ && big) DestroyIcon(bigIcon_);
    smallIcon_ = small;
    if (big) bigIcon_ = big;
}

void Win32Dialog::SetPicture(int id, int imageId)
{
    Control* control = Find(id);
    if (!control || control->kind != ControlKind::Picture) return;
    // An image id of 0 clears the picture.
    HBITMAP image = imageId == 0 ? nullptr
                                 : static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(imageId), IMAGE_BITMAP,
                                                                   0, 0, LR_CREATEDIBSECTION));
    const auto previous = reinterpret_cast<HBITMAP>(
        SendMessageW(control->window, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(image)));
    // The control may hand back a copy of its own rather than the bitmap it was given.
    if (previous && previous != control->picture) DeleteObject(previous);
    // The bitmap this control was given before is owned here and deleted once replaced.
    if (control->picture) DeleteObject(control->picture);
    // Kept so that a later SetPicture or the destructor deletes it.
    control->picture = image;
}

void Win32Dialog::Repaint()
{
    // RDW_UPDATENOW paints the dialog and all its controls before returning, not at the next idle
    // moment.
    RedrawWindow(window_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

Win32Dialog::Control* Win32Dialog::Find(int id)
{
    // Id 0 is never found, so controls without an id cannot be reached through any method that
    // takes an id.
    if (id == 0) return nullptr;
    auto found = std::find_if(controls_.begin(), controls_.end(), [id](const Control& c) { return c.id == id; });
    return found == controls_.end() ? nullptr : &*found;
}

const Win32Dialog::Control* Win32Dialog::Find(int id) const
{
    // Calls the non-const Find, which changes nothing, rather than repeating its search.
    return const_cast<Win32Dialog*>(this)->Find(id);
}

Win32Dialog::Control* Win32Dialog::FindByWindow(HWND window)
{
    // A linear search, used for notifications and colour messages, which name the sending window
    // rather than its id.
    auto found = std::find_if(controls_.begin(), controls_.end(), [window](const Control& c) { return c.window == window; });
    return found == controls_.end() ? nullptr : &*found;
}

}  // namespace platform::win32
