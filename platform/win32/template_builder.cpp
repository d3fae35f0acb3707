#include "platform/win32/template_builder.h"

#include <windows.h>

#include <string_view>

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// The predefined window classes, by the ordinals a dialog template names them with.
constexpr std::uint16_t kButtonClass = 0x0080;
constexpr std::uint16_t kEditClass = 0x0081;
constexpr std::uint16_t kStaticClass = 0x0082;
constexpr std::uint16_t kComboBoxClass = 0x0085;

class TemplateWriter {
public:
    void Word(std::uint16_t word) { words_.push_back(word); }
    void DoubleWord(std::uint32_t value)
    {
        Word(static_cast<std::uint16_t>(value & 0xFFFF));
        Word(static_cast<std::uint16_t>(value >> 16));
    }
    void Short(int value) { Word(static_cast<std::uint16_t>(static_cast<std::int16_t>(value))); }
    void Text(std::string_view utf8)
    {
        for (wchar_t unit : DisplayText(utf8)) Word(static_cast<std::uint16_t>(unit));
        Word(0);
    }
    void Ordinal(std::uint16_t ordinal)
    {
        Word(0xFFFF);
        Word(ordinal);
    }
    void AlignToDoubleWord()
    {
        if (words_.size() % 2 != 0) Word(0);
    }
    std::vector<std::uint16_t> Take() { return std::move(words_); }

private:
    std::vector<std::uint16_t> words_;
};

std::uint16_t ClassOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::GroupBox:
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return kButtonClass;
    case ControlKind::Edit:
        return kEditClass;
    case ControlKind::DropDown:
    case ControlKind::EditableDropDown:
        return kComboBoxClass;
    case ControlKind::Label:
    case ControlKind::EtchedFrame:
    case ControlKind::Picture:
        break;
    }
    return kStaticClass;
}

std::uint32_t KindStyle(ControlKind kind, std::uint32_t templateStyle)
{
    const bool centred = (templateStyle & kCentred) != 0;
    switch (kind) {
    case ControlKind::GroupBox:
        return BS_GROUPBOX;
    case ControlKind::Label:
        // Texts are shown as they are: an ampersand is no keyboard mnemonic here.
        return (centred ? SS_CENTER : SS_LEFT) | SS_NOPREFIX;
    case ControlKind::Edit: {
        std::uint32_t style = ES_AUTOHSCROLL | WS_TABSTOP;
        if (templateStyle & kPassword) style |= ES_PASSWORD;
        if (templateStyle & kDigitsOnly) style |= ES_NUMBER;
        if (templateStyle & kReadOnly) style |= ES_READONLY;
        if (centred) style |= ES_CENTER;
        return style;
    }
    case ControlKind::DropDown:
        return CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
    case ControlKind::EditableDropDown:
        return CBS_DROPDOWN | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP;
    case ControlKind::Button:
        return ((templateStyle & kDefaultButton) ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON) | WS_TABSTOP;
    case ControlKind::CheckBox:
        return BS_AUTOCHECKBOX | WS_TABSTOP;
    case ControlKind::RadioButton:
        // Not automatic: a tick set by the page must leave the other radio buttons as they
        // are; the dialog unticks them itself when the user picks one.
        return BS_RADIOBUTTON | WS_TABSTOP;
    case ControlKind::EtchedFrame:
        return SS_ETCHEDFRAME;
    case ControlKind::Picture:
        // Centred: the control keeps its size and shows the image in its middle; otherwise
        // the control takes the image's own size.
        return SS_BITMAP | (centred ? SS_CENTERIMAGE : 0);
    }
    return 0;
}

}  // namespace

std::uint32_t ControlWindowStyle(ControlKind kind, std::uint32_t templateStyle)
{
    std::uint32_t style = WS_CHILD | KindStyle(kind, templateStyle);
    if (!(templateStyle & kHidden)) style |= WS_VISIBLE;
    if (templateStyle & kDisabled) style |= WS_DISABLED;
    return style;
}

std::vector<std::uint16_t> BuildDialogTemplate(const DialogTemplate& dialogTemplate)
{
    TemplateWriter writer;
    writer.Word(1);       // dlgVer
    writer.Word(0xFFFF);  // signature: the extended form
    writer.DoubleWord(0);  // helpID
    writer.DoubleWord(0);  // exStyle
    writer.DoubleWord(WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SHELLFONT | DS_CENTER);
    writer.Word(static_cast<std::uint16_t>(dialogTemplate.controls.size()));
    writer.Short(0);
    writer.Short(0);
    writer.Short(dialogTemplate.width);
    writer.Short(dialogTemplate.height);
    writer.Word(0);  // no menu
    writer.Word(0);  // the dialog manager's own window class
    writer.Word(0);  // no title: the page sets it
    writer.Word(static_cast<std::uint16_t>(dialogTemplate.pointSize));
    writer.Word(FW_NORMAL);
    writer.Word(static_cast<std::uint16_t>(DEFAULT_CHARSET << 8));  // italic 0, then the charset byte
    writer.Text(dialogTemplate.font);

    for (const ControlTemplate& control : dialogTemplate.controls) {
        writer.AlignToDoubleWord();
        writer.DoubleWord(0);  // helpID
        writer.DoubleWord(control.kind == ControlKind::Edit ? WS_EX_CLIENTEDGE : 0);
        writer.DoubleWord(ControlWindowStyle(control.kind, control.style));
        // Pixel rectangles are placed once the dialog exists; the template holds a stand-in.
        const bool pixels = (control.style & kPixels) != 0;
        writer.Short(pixels ? 0 : control.rect.x);
        writer.Short(pixels ? 0 : control.rect.y);
        writer.Short(pixels ? 1 : control.rect.width);
        writer.Short(pixels ? 1 : control.rect.height);
        writer.DoubleWord(static_cast<std::uint32_t>(control.id));
        writer.Ordinal(ClassOf(control.kind));
        writer.Text(control.kind == ControlKind::Picture ? std::string_view{} : control.text);
        writer.Word(0);  // no creation data
    }
    return writer.Take();
}

}  // namespace platform::win32
