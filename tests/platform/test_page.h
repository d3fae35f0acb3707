/*
 * Declares the shared test page: control ids, a template that lays out one control of each kind in
 * dialog units, and RecordingPage, which stores each notification as a Heard so tests can compare
 * whole vectors with ==. Tests pass kTestTemplate and a RecordingPage to a host's RunScripted.
 * Each id here must match its entry in kControls. The Win32 accessibility test relies on each
 * label coming just before its field in kControls.
 */
#pragma once

#include <array>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/dialog_template.h"
#include "platform/page.h"

// The page that the back ends' own tests open: one control of each kind, a label before or
// over each field, a group box, a picture in pixels.
namespace platform::testing {

// Ids start at 100; the ":" label uses 0, which HasControl reports as no control.
enum ControlId {
    kNameEdit = 100,
    kNameLabel = 101,
    kYearEdit = 102,  // digits only
    kModelList = 103,
    kModelEditableList = 104,
    kBrowseButton = 105,
    kGenerateButton = 106,  // default
    kBeepCheck = 107,
    kGroupRadio = 108,  // no text of its own
    kOtherRadio = 109,
    kModelGroup = 110,
    kPicture = 111,
    kFrame = 112,  // 100 x 48 dialog units
    kPasswordEdit = 113,
    kYearLabel = 114,
    kModelLabel = 115,
    kSizeLabel = 116,  // set lower than the list beside it
    kSizeList = 117,
    kSizeUnitLabel = 118,
};

// The picture's rectangle is given in pixels (kPixels), so a back end reads its x back as exactly
// kPictureX.
inline constexpr int kPictureX = 250;
inline constexpr int kPictureY = 160;
inline constexpr int kPictureSide = 20;  // the test image is 40 x 40

// Each rectangle is {x, y, width, height}. The list order is the windows' order, so each label
// sits just before its field. kModelList and kGroupRadio have no label before them and lie inside
// kModelGroup, whose text the Win32 tests expect as their name.
inline constexpr std::array kControls{
    ControlTemplate{kNameLabel, ControlKind::Label, {7, 7, 30, 9}, kStyleNone, "Name"},
    ControlTemplate{kNameEdit, ControlKind::Edit, {40, 6, 60, 12}},
    ControlTemplate{kYearLabel, ControlKind::Label, {7, 22, 30, 9}, kStyleNone, "Year"},
    ControlTemplate{kYearEdit, ControlKind::Edit, {40, 21, 30, 12}, kDigitsOnly},
    ControlTemplate{0, ControlKind::Label, {72, 22, 4, 9}, kStyleNone, ":"},
    ControlTemplate{kPasswordEdit, ControlKind::Edit, {78, 21, 30, 12}, kPassword},
    ControlTemplate{kModelList, ControlKind::DropDown, {115, 17, 70, 60}},
    ControlTemplate{kGroupRadio, ControlKind::RadioButton, {115, 35, 10, 8}},
    ControlTemplate{kOtherRadio, ControlKind::RadioButton, {130, 35, 50, 10}, kStyleNone, "Other"},
    ControlTemplate{kModelGroup, ControlKind::GroupBox, {110, 5, 85, 45}, kStyleNone, "Camera Model"},
    ControlTemplate{kModelLabel, ControlKind::Label, {7, 40, 30, 9}, kStyleNone, "Model"},
    ControlTemplate{kModelEditableList, ControlKind::EditableDropDown, {40, 39, 60, 60}},
    ControlTemplate{kBeepCheck, ControlKind::CheckBox, {7, 56, 60, 10}, kStyleNone, "Beep"},
    ControlTemplate{kBrowseButton, ControlKind::Button, {7, 70, 50, 14}, kStyleNone, "Browse"},
    ControlTemplate{kGenerateButton, ControlKind::Button, {60, 70, 50, 14}, kDefaultButton,
                    "Generate"},
    ControlTemplate{kFrame, ControlKind::EtchedFrame, {7, 90, 100, 48}},
    ControlTemplate{kPicture, ControlKind::Picture, {kPictureX, kPictureY, kPictureSide, kPictureSide}, platform::kPixels},
    ControlTemplate{kSizeLabel, ControlKind::Label, {7, 147, 24, 9}, kStyleNone, "Size"},
    ControlTemplate{kSizeList, ControlKind::DropDown, {33, 142, 30, 60}},
    ControlTemplate{kSizeUnitLabel, ControlKind::Label, {65, 147, 20, 9}, kStyleNone, "MB"},
};

// The dialog itself is 200 by 160 units.
inline constexpr DialogTemplate kTestTemplate{
    .id = 900, .width = 200, .height = 160, .controls = kControls};

// One notification: which control and what kind. The defaulted == lets gtest compare recorded
// vectors.
struct Heard {
    int id;
    Notify notify;
    friend bool operator==(const Heard&, const Heard&) = default;
};

// notify is printed as its underlying int.
inline void PrintTo(const Heard& heard, std::ostream* out)
{
    *out << "{" << heard.id << ", " << static_cast<int>(heard.notify) << "}";
}

// Records what reaches it; ends on close only when told to.
class RecordingPage final : public Page {
public:
    // The result when endOnClose ends the dialog; it differs from kScriptDone (1).
    static constexpr int kClosed = 7;

    std::vector<Heard> heard;
    int closes = 0;
    bool endOnClose = false;
    std::function<void(Dialog&, int)> onTimer;

    // Names the password edit, which has no label before it, as soon as the page opens.
    void OnInit(Dialog& dialog) override { dialog.SetAccessibleName(kPasswordEdit, "Password"); }
    void OnCommand(Dialog&, int id, Notify notify) override { heard.push_back({id, notify}); }
    // Counts every close request; while endOnClose is false the dialog stays open.
    void OnClose(Dialog& dialog) override
    {
        ++closes;
        if (endOnClose) dialog.End(kClosed);
    }
    // With no onTimer set, ticks are dropped.
    void OnTimer(Dialog& dialog, int timerId) override
    {
        if (onTimer) onTimer(dialog, timerId);
    }
};

// The result a scripted run gets when its script leaves the dialog open.
inline constexpr int kScriptDone = 1;

}  // namespace platform::testing
