/*
 * Builds the main page's template at compile time as a list of 16 controls. Each has a fixed
 * rectangle and flags, and the group boxes and buttons also carry their English text. Template
 * hands the list out.
 */
#include "resources/templates/main_page_template.h"

#include <array>

namespace main_page {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// Of the three model groups, only group 2's editable list and marker start visible; groups 0 and 1
// start hidden, and their markers are also disabled. Wireless Setup starts disabled. Camera Setup
// is the default button, unlike the wireless page, which has none. Wireless Setup's bottom, 129 +
// 22 = 151, lines up with the picture frame's, 53 + 98.
constexpr std::array<ControlTemplate, 16> kControls{{
    {kBannerArea, ControlKind::Picture, {22, 10, 340, 72}, platform::kPixels},
    // The model picture sits centred in the frame around it, whatever the font's size.
    {kModelPictureArea, ControlKind::Picture, {14, 53, 114, 98}, platform::kCentred},
    {kPictureFrame, ControlKind::EtchedFrame, {14, 53, 114, 98}},
    {kModelGroup, ControlKind::GroupBox, {137, 53, 107, 39}, platform::kStyleNone, "Camera Model"},
    {kGroup2ModelList, ControlKind::EditableDropDown, {152, 69, 88, 20}},
    {kGroup2Marker, ControlKind::RadioButton, {141, 70, 10, 8}},
    {kGroup0ModelList, ControlKind::DropDown, {139, 57, 88, 20}, platform::kHidden},
    {kGroup1ModelList, ControlKind::DropDown, {139, 72, 88, 20}, platform::kHidden},
    {kGroup0Marker, ControlKind::RadioButton, {128, 57, 10, 8}, platform::kHidden | platform::kDisabled},
    {kGroup1Marker, ControlKind::RadioButton, {128, 73, 10, 8}, platform::kHidden | platform::kDisabled},
    {kCameraSetupButton, ControlKind::Button, {141, 100, 99, 22}, platform::kDefaultButton, "Camera Setup"},
    {kWirelessSetupButton, ControlKind::Button, {141, 129, 99, 22}, platform::kDisabled, "Wireless Setup"},
    {kLanguageGroup, ControlKind::GroupBox, {16, 159, 107, 27}, platform::kStyleNone, "Interface Language"},
    {kLanguageList, ControlKind::DropDown, {24, 170, 88, 20}},
    {kVersionGroup, ControlKind::GroupBox, {137, 160, 107, 26}, platform::kStyleNone, "Version"},
    {kVersionText, ControlKind::Label, {149, 172, 32, 9}, platform::kDisabled},
}};

// A 261 by 199 page in 8-point Ms Shell Dlg. The version group, the lowest control, ends at 160 +
// 26 = 186.
constexpr platform::DialogTemplate kTemplate{kTemplateId, 261, 199, "Ms Shell Dlg", 8, kControls};

}  // namespace

// Returns the one static template, which lives for the whole program.
const platform::DialogTemplate& Template() { return kTemplate; }

}  // namespace main_page
