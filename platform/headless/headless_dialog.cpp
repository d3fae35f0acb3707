/*
 * Keeps an open page's controls in memory so that tests can drive a page without a window. The
 * constructor turns each addressed control of the template into a Control record keyed by id, and
 * the Dialog calls the page makes change those records. The user actions first check that the
 * control can take input, then update its record, then call the page's handlers as a real window
 * would. Of the changes the page makes itself, only the text of an edit is heard back
 * (TextChanged); selections and ticks set by code are silent. Once End has been called, no action
 * and no page-set text reaches the page again.
 */
#include "platform/headless/headless_dialog.h"

#include <algorithm>
#include <stdexcept>

#include "platform/headless/headless_host.h"
#include "platform/utf8.h"

namespace platform {
namespace {

// Typical metrics of an 8 pt dialog font, so geometry in pixels looks like a real page.
constexpr int kAverageCharWidth = 6;
constexpr int kCharHeight = 13;

// Converts dialog units with the constants above and truncates: a horizontal unit is a quarter of
// 6 px, a vertical one an eighth of 13 px. Example: x 10 and height 12 give 10*6/4 = 15 px and
// 12*13/8 = 19 px.
Rect ToPixels(const ControlTemplate& control)
{
    if (control.style & kPixels) return control.rect;
    return {control.rect.x * kAverageCharWidth / 4, control.rect.y * kCharHeight / 8,
            control.rect.width * kAverageCharWidth / 4, control.rect.height * kCharHeight / 8};
}

// Only a plain Edit counts. An EditableDropDown's text does not send TextChanged, and such a
// control ignores SelectText and refuses LoseFocus.
bool IsTextEdit(ControlKind kind) { return kind == ControlKind::Edit; }

// Counts bytes outside '0'..'9', so each byte of a multi-byte character counts as one non-digit.
long NonDigitCount(std::string_view text)
{
    return std::count_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; });
}

}  // namespace

HeadlessDialog::HeadlessDialog(HeadlessHost& host, const DialogTemplate& dialogTemplate, Page& page)
    : host_(host), template_(dialogTemplate), page_(page), templateId_(dialogTemplate.id)
{
    for (const ControlTemplate& item : dialogTemplate.controls) {
        // Id 0 is decoration and gets no record, so every call made with id 0 finds nothing and is
        // ignored.
        if (item.id == 0) continue;
        Control control;
        control.kind = item.kind;
        control.text = std::string(item.text);
        control.enabled = (item.style & kDisabled) == 0;
        control.shown = (item.style & kHidden) == 0;
        control.password = (item.style & kPassword) != 0;
        control.digitsOnly = (item.style & kDigitsOnly) != 0;
        control.readOnly = (item.style & kReadOnly) != 0;
        control.defaultButton = (item.style & kDefaultButton) != 0;
        // From here on the geometry is held in pixels; Geometry and SetGeometry never convert it.
        control.geometry = ToPixels(item);
        controls_[item.id] = std::move(control);
    }
}

HeadlessDialog::Control* HeadlessDialog::Find(int id)
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

const HeadlessDialog::Control* HeadlessDialog::Find(int id) const
{
    auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : &found->second;
}

void HeadlessDialog::SetText(int id, std::string_view text)
{
    Control* control = Find(id);
    // Setting the text the control already has is silent: the caret stays where it is and no
    // TextChanged is sent. A page that writes the same text back from its own TextChanged handler
    // therefore does not recurse.
    if (!control || control->text == text) return;
    control->text = text;
    // As in Qt: text set by the page puts the caret at its end.
    control->caret = Utf8Length(control->text);
    control->textSelected = false;
    // The page hears this synchronously, before SetText returns. It is sent only for Edit
    // controls, and only while the page has not ended.
    if (IsTextEdit(control->kind) && !ended_) page_.OnCommand(*this, id, Notify::TextChanged);
}

std::string HeadlessDialog::Text(int id) const
{
    const Control* control = Find(id);
    if (!control) return {};
    // A plain drop-down has no text of its own. Its text is the selected entry, or empty when
    // nothing is selected.
    if (control->kind == ControlKind::DropDown)
        return control->selected >= 0 ? control->entries[control->selected] : std::string();
    return control->text;
}

void HeadlessDialog::SetTextLimitBytes(int id, int bytes)
{
    // A negative limit is stored as 0, which means no limit.
    if (Control* control = Find(id)) control->textLimit = std::max(bytes, 0);
}

void HeadlessDialog::SetPasswordMask(int id, bool masked)
{
    if (Control* control = Find(id)) control->password = masked;
}

void HeadlessDialog::SetCaret(int id, int position)
{
    if (Control* control = Find(id)) {
        // The position is in characters and is clamped to 0..length. For example, 5 on "ab" puts
        // the caret at 2.
        control->caret = std::clamp(position, 0, Utf8Length(control->text));
        control->textSelected = false;
    }
}

void HeadlessDialog::SelectText(int id)
{
    Control* control = Find(id);
    if (!control || !IsTextEdit(control->kind)) return;
    control->textSelected = true;
    control->caret = Utf8Length(control->text);
}

void HeadlessDialog::SetTextColour(int id, std::uint32_t rgb)
{
    if (Control* control = Find(id)) {
        control->textColour = rgb;
        control->hasTextColour = true;
    }
}

void HeadlessDialog::SetAccessibleName(int id, std::string_view name)
{
    if (Control* control = Find(id)) control->accessibleName = name;
}

void HeadlessDialog::Enable(int id, bool enabled)
{
    if (Control* control = Find(id)) control->enabled = enabled;
}

bool HeadlessDialog::IsEnabled(int id) const
{
    const Control* control = Find(id);
    return control && control->enabled;
}

void HeadlessDialog::Show(int id, bool shown)
{
    if (Control* control = Find(id)) control->shown = shown;
}

bool HeadlessDialog::IsShown(int id) const
{
    const Control* control = Find(id);
    return control && control->shown;
}

void HeadlessDialog::ClearEntries(int id)
{
    if (Control* control = Find(id)) {
        control->entries.clear();
        control->selected = -1;
        // An editable drop-down shows its selected entry, so once the entries are gone its text
        // goes too.
        if (control->kind == ControlKind::EditableDropDown) control->text.clear();
    }
}

void HeadlessDialog::AddEntry(int id, std::string_view text)
{
    if (Control* control = Find(id)) control->entries.emplace_back(text);
}

void HeadlessDialog::SelectEntry(int id, int index)
{
    Control* control = Find(id);
    if (!control) return;
    // Any out-of-range index, -1 included, leaves nothing selected. The page is not told in either
    // case.
    const bool inList = index >= 0 && index < static_cast<int>(control->entries.size());
    control->selected = inList ? index : -1;
    if (control->kind == ControlKind::EditableDropDown)
        control->text = inList ? control->entries[index] : std::string();
}

int HeadlessDialog::SelectedEntry(int id) const
{
    const Control* control = Find(id);
    return control ? control->selected : -1;
}

int HeadlessDialog::EntryCount(int id) const
{
    const Control* control = Find(id);
    return control ? static_cast<int>(control->entries.size()) : 0;
}

std::string HeadlessDialog::EntryText(int id, int index) const
{
    const Control* control = Find(id);
    if (!control || index < 0 || index >= static_cast<int>(control->entries.size())) return {};
    return control->entries[index];
}

void HeadlessDialog::SetTicked(int id, bool ticked)
{
    if (Control* control = Find(id)) control->ticked = ticked;
}

bool HeadlessDialog::IsTicked(int id) const
{
    const Control* control = Find(id);
    return control && control->ticked;
}

Rect HeadlessDialog::Geometry(int id) const
{
    const Control* control = Find(id);
    return control ? control->geometry : Rect{};
}

void HeadlessDialog::SetGeometry(int id, Rect pixels)
{
    if (Control* control = Find(id)) control->geometry = pixels;
}

FontMeasures HeadlessDialog::DialogFontMeasures() const { return {kAverageCharWidth, kCharHeight}; }

void HeadlessDialog::SetPicture(int id, int imageId)
{
    if (Control* control = Find(id)) control->pictureId = imageId;
}

void HeadlessDialog::End(int result)
{
    // After this, every user action returns false and text the page sets no longer notifies it.
    // RunPage collects the result through Result.
    ended_ = true;
    result_ = result;
}

bool HeadlessDialog::CanTakeInput(const Control* control) const
{
    // Every user action is refused when the page has ended, the id is unknown, or the control is
    // disabled or hidden.
    return !ended_ && control && control->enabled && control->shown;
}

bool HeadlessDialog::TypeText(int id, std::string_view text)
{
    Control* control = Find(id);
    const bool typable = control && (control->kind == ControlKind::Edit || control->kind == ControlKind::EditableDropDown);
    if (!typable || !CanTakeInput(control) || control->readOnly) return false;
    // Typing the present text back is accepted without a TextChanged, even where the byte limit or
    // the digit rule would otherwise refuse it.
    if (text == control->text) {
        // Typing a selected text over with itself changes nothing but the selection.
        control->caret = Utf8Length(text);
        control->textSelected = false;
        return true;
    }
    // As the Qt validator does: no more non-digits than the page left there, and no
    // more bytes than the limit unless the page's own text already had more.
    if (control->digitsOnly && NonDigitCount(text) > NonDigitCount(control->text)) return false;
    // Example with a limit of 4: over a page-set "abcdef", typing "abcde" (5 bytes) is accepted
    // because it is shorter, but "abcdefg" is refused. Over "ab", typing "abcde" is refused.
    const auto limit = static_cast<std::size_t>(control->textLimit);
    if (limit > 0 && text.size() > limit && text.size() > control->text.size()) return false;
    const int length = Utf8Length(text);
    control->text = text;
    control->caret = length;
    control->textSelected = false;
    // An editable drop-down's typing reaches the page as nothing; only picks do.
    if (control->kind == ControlKind::Edit) page_.OnCommand(*this, id, Notify::TextChanged);
    return true;
}

bool HeadlessDialog::TypeKeys(int id, std::string_view keys)
{
    // Each step types one UTF-8 character: a lead byte plus the continuation bytes (10xxxxxx) that
    // follow it, so a Chinese character goes in as one key.
    for (std::size_t at = 0; at < keys.size();) {
        std::size_t end = at + 1;
        while (end < keys.size() && (static_cast<unsigned char>(keys[end]) & 0xC0) == 0x80) ++end;
        // The control is looked up again for every key, because the page's handler for the
        // previous key may have changed its text or caret.
        const Control* control = Find(id);
        if (!control) return false;
        std::string text = control->text;
        // The caret counts characters. The byte size of the text cut by Utf8Truncate at the caret
        // gives where in the string the key is inserted.
        std::size_t caret = Utf8Truncate(text, control->caret).size();
        // A selected text is replaced whole by the first key, and TypeText then clears the
        // selection.
        if (control->textSelected) {
            text.clear();
            caret = 0;
        }
        text.insert(caret, keys.substr(at, end - at));
        // Example: "ab" with the caret at 1 and the key "x" gives "axb" and a caret of
        // Utf8Length("ax") = 2.
        const int caretAfter = Utf8Length(std::string_view(text).substr(0, caret + (end - at)));
        // A refused key stops the loop here, so none of the keys after it are typed.
        if (!TypeText(id, text)) return false;
        SetCaretAfterTyping(id, caretAfter, text);
        at = end;
    }
    return true;
}

// The page may have rewritten the text while it heard the key; then its caret stands.
void HeadlessDialog::SetCaretAfterTyping(int id, int caret, const std::string& typed)
{
    Control* control = Find(id);
    if (control && control->text == typed) control->caret = caret;
}

bool HeadlessDialog::LoseFocus(int id)
{
    Control* control = Find(id);
    // Only plain Edit controls report losing focus; any other kind returns false.
    if (!CanTakeInput(control) || !IsTextEdit(control->kind)) return false;
    page_.OnCommand(*this, id, Notify::FocusLost);
    return true;
}

bool HeadlessDialog::Pick(int id, int index)
{
    Control* control = Find(id);
    const bool isList = control && (control->kind == ControlKind::DropDown || control->kind == ControlKind::EditableDropDown);
    if (!isList || !CanTakeInput(control)) return false;
    // Unlike SelectEntry, an out-of-range index is refused instead of clearing the selection.
    // Picking the entry that is already selected is still sent to the page.
    if (index < 0 || index >= static_cast<int>(control->entries.size())) return false;
    SelectEntry(id, index);
    page_.OnCommand(*this, id, Notify::SelectionChanged);
    return true;
}

bool HeadlessDialog::Click(int id)
{
    Control* control = Find(id);
    if (!CanTakeInput(control)) return false;
    switch (control->kind) {
    case ControlKind::CheckBox: control->ticked = !control->ticked; break;
    case ControlKind::RadioButton:
        // Every radio button on the page is unticked, not just those of one group, and then the
        // clicked one is ticked. The page hears the click after the ticks have changed.
        for (auto& [otherId, other] : controls_) {
            if (other.kind == ControlKind::RadioButton) other.ticked = false;
        }
        control->ticked = true;
        break;
    // A plain button changes no state here; whatever the click does comes from the page's handler.
    case ControlKind::Button: break;
    // Group boxes, labels, edits, drop-downs, frames and pictures cannot be clicked.
    default: return false;
    }
    page_.OnCommand(*this, id, Notify::Clicked);
    return true;
}

bool HeadlessDialog::PressEnter()
{
    // controls_ is ordered by id, so if more than one default button exists the lowest id is
    // pressed. If that button is disabled or hidden, Click refuses it and Enter returns false.
    for (auto& [id, control] : controls_) {
        if (control.defaultButton) return Click(id);
    }
    return false;
}

void HeadlessDialog::Close()
{
    // The page decides in OnClose whether to end; Close itself ends nothing.
    if (!ended_) page_.OnClose(*this);
}

void HeadlessDialog::FireTimer(int timerId)
{
    // Nothing fires for a timer the page has stopped or the host never started for this dialog.
    if (!ended_ && host_.IsTimerRunning(*this, timerId)) page_.OnTimer(*this, timerId);
}

const HeadlessDialog::Control& HeadlessDialog::ControlState(int id) const
{
    const Control* control = Find(id);
    // An unknown id throws, so a test that asks about a control the template lacks gets an
    // exception rather than default state.
    if (!control) throw std::out_of_range("no control " + std::to_string(id));
    return *control;
}

std::vector<std::string> HeadlessDialog::Entries(int id) const
{
    const Control* control = Find(id);
    // Returns a copy of the entries; an unknown id gives an empty list.
    return control ? control->entries : std::vector<std::string>{};
}

}  // namespace platform
