/*
 * Handles the wireless page's list picks and typing. Each pick handler first updates the
 * SendSettings record in AppState, then adjusts the fields on screen and asks the method and
 * operator sections to redraw. Choosing a send method sets eFtpEditUse, which makes the shared FTP
 * group show either FTP or camera cloud fields; the typing filter later reads eFtpEditUse to
 * decide which of those fields take only digits. Switching between operator presets and manual
 * input moves byOperatorCountry to or from kManualOperatorCountry. Picking a country or operator
 * resets the operator where needed and reapplies the presets.
 */
#include "pages/wireless/wireless_page_changes.h"

#include "core/fixed_text.h"
#include "pages/checks.h"
#include "pages/wireless/method_section.h"
#include "pages/wireless/operator_section.h"
#include "pages/wireless/send_option.h"
#include "pages/wireless/wireless_fields.h"
#include "pages/wireless/wireless_page_texts.h"
#include "pages/host_trace.h"

using namespace wireless_fields;

namespace {

// Values of state.eFtpEditUse. The FTP group's server, port and user fields hold FTP settings
// under kFtpLayout, and the cloud app key, app secret and SIM number under kCloudLayout.
constexpr int kFtpLayout = 0;
constexpr int kCloudLayout = 1;
// Entry positions in the kParameterOption list.
constexpr int kSelectOperator = 0;
constexpr int kManualInput = 1;
// Entry position of the root directory in the kFtpDirType list. It is stored as is in iFtpDirType.
constexpr int kRootDirectory = 0;

// Leaving the camera cloud system also leaves factory-test mode.
void LeaveFactoryTest(platform::Dialog& dialog, WirelessPageContext& context)
{
    // The flag is traced before it is cleared, so the log keeps the value that was dropped.
    SendSettings& record = context.state.sSendSet;
    TraceLine(HostTrace(context.host), "DebugFlag = %d\n", record.byDebugFlag);
    record.byDebugFlag = 0;
    dialog.SetTicked(kFactoryTest, false);
    dialog.Enable(kFactoryTest, false);
    dialog.Show(kFactoryTestPortLabel, false);
}

// The camera cloud method returns early, so only that method keeps factory-test mode; every other
// method leaves it.
void PrepareFtpGroup(platform::Dialog& dialog, WirelessPageContext& context, std::uint8_t method)
{
    const int language = context.state.UiLanguage;
    if (method == send_by::kCloud) {
        dialog.SetPasswordMask(kFtpPassword, true);
        return;
    }
    LeaveFactoryTest(dialog, context);
    // Only FTP gets its directory group and password label relabelled. Email and Off hide the
    // password and directory fields.
    if (method == send_by::kFtp) {
        dialog.SetText(kFtpDirGroup, wireless_texts::kFtpDirGroup.In(language));
        dialog.SetText(kFtpPasswordLabel, wireless_texts::kPassword.In(language));
    } else {
        for (int id : {kFtpPassword, kFtpDirGroup, kFtpDir}) dialog.Show(id, false);
    }
    // The byte limit and the password mask are set again after each non-cloud pick.
    dialog.SetTextLimitBytes(kFtpDir, kFtpDirLimit);
    dialog.SetPasswordMask(kFtpPassword, true);
}

// What the new method does not use goes blank on screen; the record keeps its values until
// Next Page reads the fields.
void BlankUnusedFields(platform::Dialog& dialog, WirelessPageContext& context, std::uint8_t method)
{
    switch (method) {
    // Email needs the outbox but not the MMS parameters, so only the MMS fields are blanked.
    case send_by::kEmail: BlankAll(dialog, kMmsFields); break;
    case send_by::kFtp:
    case send_by::kCloud:
        // FTP and cloud share these five controls, so the values of the other layout must not stay
        // on screen. The layout is switched before LabelFtpGroup so that it labels the group for
        // the new method.
        for (int id : {kFtpServer, kFtpPort, kFtpUser, kFtpPassword, kFtpDir}) dialog.SetText(id, "");
        context.state.eFtpEditUse = method == send_by::kFtp ? kFtpLayout : kCloudLayout;
        LabelFtpGroup(dialog, context);
        break;
    // Off, MMS and any other value: the network fields go blank too. The outbox is kept while
    // remote control is on, because Next Page still checks the outbox in that case.
    default:
        BlankAll(dialog, kMmsFields);
        BlankAll(dialog, kNetworkFields);
        if (!context.IsRemoteOn()) {
            BlankAll(dialog, kOutboxFields);
            // The account is blanked on its own here; it only mirrors the sender address.
            dialog.SetText(kOutboxAccount, "");
        }
        break;
    }
}

// Empties the record's six MMS strings and the network APN, account and password. This keeps an
// operator preset from showing in the fields the user is about to type into.
void ClearPresetFields(SendSettings& record)
{
    MmsSettings& mms = record.sMmsSet;
    SetFieldText(mms.szUrl, "");
    SetFieldText(mms.szApn, "");
    SetFieldText(mms.szGateway, "");
    SetFieldText(mms.szPort, "");
    SetFieldText(mms.szAccount, "");
    SetFieldText(mms.szPassword, "");
    SetFieldText(record.sSmtpSet.szWLNetApN, "");
    SetFieldText(record.sSmtpSet.szWLNetAccount, "");
    SetFieldText(record.sSmtpSet.szWLNetPassword, "");
}

// With presets in force the fields on screen must carry the chosen operator's values for
// every method, or Next Page reads the previous operator's back over the preset. An
// operator without a network preset opens the network fields for typing.
void ApplyPresetsAndShow(platform::Dialog& dialog, WirelessPageContext& context)
{
    ApplyPickedOperator(dialog, context);
    ShowNetworkValues(dialog, context.state.sSendSet);
    if (context.IsRemoteOn()) ShowMmsValues(dialog, context.state.sSendSet);
    ApplyNetworkFieldState(dialog, context);
}

}  // namespace

void OnSendMethodPicked(platform::Dialog& dialog, WirelessPageContext& context)
{
    // The list leaves entries out (MMS always, FTP on Wi-Fi), so the entry's position is mapped
    // back to a bySendBy value using the model's capability. On a non-Wi-Fi model the list reads
    // Off, Email, FTP, Camera Cloud System, so position 1 becomes Email.
    const std::uint8_t method = SendByFromSendOption(dialog.SelectedEntry(kSendMethod), context.camWirelessFunc);
    // The record is updated before the section refresh, so the refresh sees the new method.
    context.state.sSendSet.bySendBy = method;
    PrepareFtpGroup(dialog, context, method);
    BlankUnusedFields(dialog, context, method);
    RefreshSendMethodSection(dialog, context);
}

void OnParameterOptionPicked(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    const int option = dialog.SelectedEntry(kParameterOption);
    // Each branch runs only when the option actually changes. Picking the option already in force
    // does nothing, so typed values are not wiped.
    if (option == kManualInput && record.byOperatorCountry < kManualOperatorCountry) {
        record.byOperatorCountry = kManualOperatorCountry;
        RefreshSendMethodSection(dialog, context);
        // Cleared after the refresh so the shown fields start empty and do not carry the last
        // operator's presets.
        ClearPresetFields(record);
        ShowMmsValues(dialog, record);
        ShowNetworkValues(dialog, record);
    } else if (option == kSelectOperator && record.byOperatorCountry >= kManualOperatorCountry) {
        // Going back to presets restarts at the first country and first operator and asks for the
        // country list to be filled again.
        context.state.CountryListRefill = true;
        record.byOperatorCountry = 0;
        record.byOperator = 0;
        ApplyMmsPreset(dialog, context);
        ApplyNetworkPreset(dialog, context);
        ShowMmsValues(dialog, record);
        RefreshSendMethodSection(dialog, context);
    }
}

void OnCountryPicked(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    const int country = dialog.SelectedEntry(kCountry);
    // Ignores no selection (-1), positions at or past the manual marker, and a repeat of the
    // current country.
    if (country < 0 || country >= kManualOperatorCountry || country == record.byOperatorCountry) return;
    record.byOperatorCountry = static_cast<std::uint8_t>(country);
    // Operator slots index the chosen country's list, so the operator goes back to the first slot
    // of the new country.
    record.byOperator = 0;
    RefreshSendMethodSection(dialog, context);
    ApplyPresetsAndShow(dialog, context);
}

void OnOperatorPicked(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    const int operatorSlot = dialog.SelectedEntry(kOperator);
    // Ignores no selection and a repeat of the current operator, so typed changes are not
    // overwritten by the same preset.
    if (operatorSlot < 0 || operatorSlot == record.byOperator) return;
    record.byOperator = static_cast<std::uint8_t>(operatorSlot);
    ApplyPresetsAndShow(dialog, context);
}

void OnFtpDirTypePicked(platform::Dialog& dialog, WirelessPageContext& context)
{
    FtpSettings& ftp = context.state.sSendSet.sFtpSet;
    const int type = dialog.SelectedEntry(kFtpDirType);
    if (type < 0) return;
    ftp.iFtpDirType = type;
    // Root forces "/" and disables the field. Next Page reads only enabled fields, so the "/" in
    // the record stays. Choosing Specify enables the field with whatever directory the record
    // holds.
    if (type == kRootDirectory) SetFieldText(ftp.szFtpDir, "/");
    dialog.Enable(kFtpDir, type != kRootDirectory);
    dialog.SetText(kFtpDir, FieldText(ftp.szFtpDir));
}

void OnWirelessTextChanged(platform::Dialog& dialog, const WirelessPageContext& context, int id)
{
    const int layout = context.state.eFtpEditUse;
    // kFtpPort takes only digits in the FTP layout, because in the cloud layout it holds the app
    // secret. kFtpUser takes only digits in the cloud layout, where it holds the SIM card number.
    if (id == kMmsPort || id == kOutboxPort || (id == kFtpPort && layout == kFtpLayout) ||
        (id == kFtpUser && layout == kCloudLayout)) {
        FilterChars(dialog, id, kDigits);
    } else if (id == kOutboxAddress) {
        const std::string address = dialog.Text(kOutboxAddress);
        // An emptied address leaves the account text as it was.
        if (!address.empty()) dialog.SetText(kOutboxAccount, address);
    }
}
