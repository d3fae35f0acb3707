/*
 * Builds the GPS mailbox page's template at compile time: one list of 15 controls with fixed
 * rectangles and flags, handed out by Template.
 */
#include "resources/templates/gps_mailbox_template.h"

#include <array>

namespace gps_mailbox_page {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;

// The outbox rows, label left of its box, then the inbox row and OK.
constexpr std::array<ControlTemplate, 15> kControls{{
    {kSenderGroup, ControlKind::GroupBox, {8, 5, 249, 82}},
    {kServerLabel, ControlKind::Label, {14, 16, 53, 9}},
    {kServer, ControlKind::Edit, {68, 16, 186, 12}},
    {kPortLabel, ControlKind::Label, {14, 30, 52, 9}},
    {kPort, ControlKind::Edit, {68, 30, 186, 12}, platform::kDigitsOnly},
    {kAddressLabel, ControlKind::Label, {14, 44, 51, 9}},
    {kAddress, ControlKind::Edit, {68, 44, 186, 12}},
    {kAccountLabel, ControlKind::Label, {14, 58, 53, 9}, platform::kDisabled},
    {kAccount, ControlKind::Edit, {68, 58, 186, 12}, platform::kDisabled},
    {kPasswordLabel, ControlKind::Label, {14, 72, 52, 9}},
    {kPassword, ControlKind::Edit, {68, 72, 186, 12}, platform::kPassword},
    {kInboxGroup, ControlKind::GroupBox, {9, 90, 249, 26}},
    {kInboxAddressLabel, ControlKind::Label, {13, 99, 51, 9}},
    {kInboxAddress, ControlKind::Edit, {68, 99, 186, 12}},
    {kOk, ControlKind::Button, {107, 121, 50, 14}, platform::kDefaultButton},
}};

// A 265 by 140 page in 8-point Ms Shell Dlg. The edits end at 68 + 186 = 254 and OK at 121 + 14 =
// 135, both inside it. The array's 15 must match the rows, since a surplus row fails to compile.
constexpr platform::DialogTemplate kTemplate{kTemplateId, 265, 140, "Ms Shell Dlg", 8, kControls};

}  // namespace

// Returns the one static template, which lives for the whole program, so callers may keep the
// reference.
const platform::DialogTemplate& Template() { return kTemplate; }

}  // namespace gps_mailbox_page
