/*
 * Builds the wireless parameter page's template at compile time as one list of 61 controls, handed
 * out by Template. From top to bottom come the send method and parameter option, then country and
 * operator. Next is the MMS column beside the FTP / cloud column, then the network and outbox rows
 * inside the mail group. Last come Next Page, the hidden language list and the version text. Many
 * rows start disabled or hidden: the MMS labels and APN kind, the whole FTP group, the
 * factory-test trio, the GPS mailbox box and all five outbox fields.
 */
#include "resources/templates/wireless_page_template.h"

#include <array>

namespace wireless_page {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::kDigitsOnly;
using platform::kDisabled;
using platform::kHidden;
using platform::kPassword;

// Labels stand over their fields in the top rows and the two columns, and left of them
// in the network and outbox rows. A drop-down's rectangle includes its open list. Enter
// presses nothing here: the page moves on only through Next Page. The FTP / cloud group
// stays hidden until a send method that uses it is shown. The parameter-option label reaches
// left of its list and the GPS box clears the outbox title, so that neither is cut off.
constexpr std::array<ControlTemplate, 61> kControls{{
    {kTopGroup, ControlKind::GroupBox, {14, 2, 259, 28}},
    {kSendMethodLabel, ControlKind::Label, {25, 6, 99, 8}},
    {kSendMethod, ControlKind::DropDown, {25, 15, 99, 80}},
    {kFactoryTest, ControlKind::CheckBox, {128, 12, 10, 10}, kHidden | kDisabled},
    {kFactoryTestLabel, ControlKind::Label, {140, 13, 38, 8}, kHidden},
    {kFactoryTestPortLabel, ControlKind::Label, {140, 21, 38, 8}, kHidden | kDisabled},
    {kParameterOptionLabel, ControlKind::Label, {150, 6, 118, 8}},
    {kParameterOption, ControlKind::DropDown, {181, 15, 87, 60}},

    {kOperatorGroup, ControlKind::GroupBox, {14, 32, 259, 31}},
    {kCountryLabel, ControlKind::Label, {25, 40, 99, 8}},
    {kCountry, ControlKind::DropDown, {25, 48, 99, 160}},
    {kOperatorLabel, ControlKind::Label, {181, 40, 87, 8}},
    {kOperator, ControlKind::DropDown, {181, 48, 87, 120}},

    {kMmsGroup, ControlKind::GroupBox, {14, 65, 128, 144}, kDisabled},
    {kMmsUrlLabel, ControlKind::Label, {19, 73, 121, 8}, kDisabled},
    {kMmsUrl, ControlKind::Edit, {19, 81, 121, 12}},
    {kMmsApnKind, ControlKind::DropDown, {19, 95, 50, 50}, kDisabled},
    {kMmsApn, ControlKind::Edit, {19, 108, 121, 12}},
    {kMmsGatewayLabel, ControlKind::Label, {19, 121, 121, 8}, kDisabled},
    {kMmsGateway, ControlKind::Edit, {19, 129, 121, 12}},
    {kMmsPortLabel, ControlKind::Label, {19, 142, 121, 8}, kDisabled},
    {kMmsPort, ControlKind::Edit, {19, 150, 121, 12}, kDigitsOnly},
    {kMmsAccountLabel, ControlKind::Label, {19, 163, 121, 8}, kDisabled},
    {kMmsAccount, ControlKind::Edit, {19, 171, 121, 12}},
    {kMmsPasswordLabel, ControlKind::Label, {19, 186, 121, 8}, kDisabled},
    {kMmsPassword, ControlKind::Edit, {19, 194, 121, 12}},

    {kFtpGroup, ControlKind::GroupBox, {144, 65, 129, 144}, kHidden},
    {kFtpServerLabel, ControlKind::Label, {149, 75, 121, 8}, kHidden},
    {kFtpServer, ControlKind::Edit, {149, 83, 121, 12}, kHidden},
    {kFtpPortLabel, ControlKind::Label, {149, 99, 121, 8}, kHidden},
    {kFtpPort, ControlKind::Edit, {149, 107, 121, 12}, kHidden},
    {kFtpUserLabel, ControlKind::Label, {149, 124, 121, 8}, kHidden},
    {kFtpUser, ControlKind::Edit, {149, 132, 121, 12}, kHidden},
    {kFtpPasswordLabel, ControlKind::Label, {149, 147, 121, 8}, kHidden},
    {kFtpPassword, ControlKind::Edit, {149, 155, 121, 12}, kHidden | kPassword},
    {kFtpDirGroup, ControlKind::GroupBox, {147, 175, 123, 29}, kHidden},
    {kFtpDirType, ControlKind::DropDown, {152, 185, 47, 40}, kHidden},
    {kFtpDir, ControlKind::Edit, {201, 185, 67, 12}, kHidden},

    {kMailGroup, ControlKind::GroupBox, {12, 211, 259, 146}},
    {kNetworkGroup, ControlKind::GroupBox, {19, 219, 249, 53}},
    {kNetApnLabel, ControlKind::Label, {25, 231, 52, 8}, platform::kStyleNone, "APN"},
    {kNetApn, ControlKind::Edit, {79, 229, 186, 12}},
    {kNetAccountLabel, ControlKind::Label, {25, 245, 52, 8}},
    {kNetAccount, ControlKind::Edit, {79, 243, 186, 12}},
    {kNetPasswordLabel, ControlKind::Label, {25, 259, 52, 8}},
    {kNetPassword, ControlKind::Edit, {79, 257, 186, 12}},
    {kOutboxGroup, ControlKind::GroupBox, {19, 273, 249, 82}},
    {kGpsMailbox, ControlKind::CheckBox, {118, 274, 110, 10}, kHidden | kDisabled},
    {kOutboxServerLabel, ControlKind::Label, {25, 286, 52, 8}},
    {kOutboxServer, ControlKind::Edit, {79, 284, 186, 12}, kDisabled},
    {kOutboxPortLabel, ControlKind::Label, {25, 300, 52, 8}},
    {kOutboxPort, ControlKind::Edit, {79, 298, 186, 12}, kDisabled | kDigitsOnly},
    {kOutboxAddressLabel, ControlKind::Label, {25, 314, 52, 8}},
    {kOutboxAddress, ControlKind::Edit, {79, 312, 186, 12}, kDisabled},
    {kOutboxAccountLabel, ControlKind::Label, {25, 328, 52, 8}, kDisabled},
    {kOutboxAccount, ControlKind::Edit, {79, 326, 186, 12}, kDisabled},
    {kOutboxPasswordLabel, ControlKind::Label, {25, 342, 52, 8}},
    {kOutboxPassword, ControlKind::Edit, {79, 340, 186, 12}, kDisabled | kPassword},

    {kNextPage, ControlKind::Button, {113, 359, 66, 20}},
    {kLanguageList, ControlKind::DropDown, {20, 363, 48, 40}, kHidden},
    {kVersionText, ControlKind::Label, {259, 375, 30, 8}, kHidden},
}};

// The page has the same 292 by 386 size and font as the send page. The MMS and FTP columns both
// run 144 high from y 65 to 209, just above the mail group at 211. Next Page ends at 359 + 20 =
// 379, while the hidden language list reaches 403 because its rectangle counts its open list.
constexpr platform::DialogTemplate kTemplate{kTemplateId, 292, 386, "Ms Shell Dlg", 8, kControls};

}  // namespace

// Returns the one static template, which lives for the whole program.
const platform::DialogTemplate& Template() { return kTemplate; }

}  // namespace wireless_page
