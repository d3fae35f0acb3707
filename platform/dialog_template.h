#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

enum class ControlKind {
    GroupBox,
    Label,
    Edit,
    DropDown,          // drop-down list, no typing
    EditableDropDown,  // drop-down whose text can also be typed
    Button,
    CheckBox,
    RadioButton,
    EtchedFrame,
    Picture,           // an image area; the image keeps its own pixel size
};

// Initial style bits of a control in a template.
enum Style : std::uint32_t {
    kStyleNone = 0,
    kHidden = 1u << 0,
    kDisabled = 1u << 1,
    kPassword = 1u << 2,
    kDigitsOnly = 1u << 3,
    kDefaultButton = 1u << 4,
    kCentred = 1u << 5,  // text, or a picture's image, centred in the control
    kPixels = 1u << 6,   // the rectangle is in pixels, not dialog units
    kReadOnly = 1u << 7,  // an edit whose text can be selected and copied, not typed over
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

struct ControlTemplate {
    int id = 0;  // 0 for decoration nobody addresses
    ControlKind kind = ControlKind::Label;
    Rect rect;   // dialog units, or pixels with kPixels
    std::uint32_t style = kStyleNone;
    std::string_view text = {};  // placeholder; pages set every visible text
};

struct DialogTemplate {
    int id = 0;
    int width = 0;   // dialog units
    int height = 0;  // dialog units
    std::string_view font = "Ms Shell Dlg";
    int pointSize = 8;
    std::span<const ControlTemplate> controls;
};

}  // namespace platform
