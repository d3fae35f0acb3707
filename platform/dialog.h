#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dialog_template.h"

namespace platform {

// What a page hears from its controls.
enum class Notify {
    TextChanged,       // an edit's text changed, also when the page set it
    FocusLost,         // an edit lost the keyboard focus
    SelectionChanged,  // the user picked a drop-down entry (never for a selection set by code)
    Clicked,           // the user clicked a button or check box (never for a tick set by code)
};

// The page font's measures that dialog units derive from: a horizontal unit is a quarter
// of the average character width, a vertical unit an eighth of the character height.
struct FontMeasures {
    int averageCharWidth = 0;
    int charHeight = 0;
};

// One open page, its controls addressed by template id. Texts are UTF-8.
class Dialog {
public:
    virtual ~Dialog() = default;

    virtual int TemplateId() const = 0;
    virtual bool HasControl(int id) const = 0;

    virtual void SetCaption(std::string_view text) = 0;
    virtual std::string Caption() const = 0;

    virtual void SetText(int id, std::string_view text) = 0;
    virtual std::string Text(int id) const = 0;
    // Limits an edit to `bytes` bytes of its UTF-8 text, the bytes the record's field stores,
    // so that Chinese and English text alike is kept exactly as shown. Any typing or paste
    // that would make the text longer than the limit is refused whole: nothing is cut, so
    // no character is ever split. Text set by the page is shown whole even when longer; the
    // limit then only stops it from growing, and the user can still delete. 0: no limit.
    virtual void SetTextLimitBytes(int id, int bytes) = 0;
    virtual void SetPasswordMask(int id, bool masked) = 0;
    // Puts the caret at a character position with an empty selection.
    virtual void SetCaret(int id, int position) = 0;
    // Selects an edit's whole text, so that the next key typed replaces it.
    virtual void SelectText(int id) = 0;
    virtual void SetTextColour(int id, std::uint32_t rgb) = 0;
    // What a screen reader announces for a control that has no text of its own.
    virtual void SetAccessibleName(int id, std::string_view name) = 0;

    virtual void Enable(int id, bool enabled) = 0;
    virtual bool IsEnabled(int id) const = 0;
    virtual void Show(int id, bool shown) = 0;
    virtual bool IsShown(int id) const = 0;

    virtual void ClearEntries(int id) = 0;
    virtual void AddEntry(int id, std::string_view text) = 0;
    // -1 selects nothing; an index past the end selects nothing too.
    virtual void SelectEntry(int id, int index) = 0;
    virtual int SelectedEntry(int id) const = 0;
    virtual int EntryCount(int id) const = 0;
    virtual std::string EntryText(int id, int index) const = 0;

    virtual void SetTicked(int id, bool ticked) = 0;
    virtual bool IsTicked(int id) const = 0;

    // Pixels, relative to the page's client area.
    virtual Rect Geometry(int id) const = 0;
    virtual void SetGeometry(int id, Rect pixels) = 0;
    // What the template's dialog units come to in pixels on this page.
    virtual FontMeasures DialogFontMeasures() const = 0;

    virtual void SetSmallIcon(int iconGroupId) = 0;
    // Shows image resource imageId in a picture area; 0 leaves the area without an image.
    virtual void SetPicture(int id, int imageId) = 0;
    virtual void Repaint() = 0;

    // Ends the page; the host's RunPage returns result.
    virtual void End(int result) = 0;
};

}  // namespace platform
