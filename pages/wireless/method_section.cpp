/*
 * Sets the send-method section of the wireless page from the record's bySendBy.
 * RefreshSendMethodSection runs one of three refreshers, each of which enables groups, selects the
 * method's drop-down entry and fills values. It then applies visibility, masks and the Wi-Fi
 * layout, in that order, and each later step can override enables set by an earlier one. It reads
 * and writes shared AppState fields: sSendSet, FtpGroupShown, eFtpEditUse and NoCmd22Flag.
 * ApplyNetworkFieldState and LabelFtpGroup are separate entry points that other code calls on
 * their own.
 */
#include "pages/wireless/method_section.h"

#include "core/fixed_text.h"
#include "pages/wireless/operator_section.h"
#include "pages/wireless/send_option.h"
#include "pages/wireless/wireless_fields.h"
#include "pages/wireless/wireless_page_texts.h"
#include "pages/host_trace.h"

using namespace wireless_fields;

namespace {

// The values of AppState::eFtpEditUse. ApplyVisibility shows the FTP-only controls only for 0, and
// LabelFtpGroup ignores any value other than these two.
constexpr int kFtpLayout = 0;
constexpr int kCloudLayout = 1;

void SelectMethod(platform::Dialog& dialog, const WirelessPageContext& context)
{
    // The drop-down position is derived from bySendBy and the capability, since the list's order
    // depends on the capability.
    dialog.SelectEntry(kSendMethod, SendOptionFromSendBy(context.state.sSendSet.bySendBy, context.camWirelessFunc));
}

void RefreshOff(platform::Dialog& dialog, const WirelessPageContext& context)
{
    // Under Off, every group is disabled; the values on the page and in the record are left as
    // they are.
    dialog.Enable(kParameterOption, false);
    dialog.Enable(kCountry, false);
    dialog.Enable(kOperator, false);
    SelectMethod(dialog, context);
    EnableAll(dialog, kMmsFields, false);
    EnableAll(dialog, kOutboxFields, false);
    EnableAll(dialog, kNetworkFields, false);
    EnableAll(dialog, kFtpGroupFields, false);
    dialog.Enable(kFtpDir, false);
}

void RefreshEmail(platform::Dialog& dialog, WirelessPageContext& context)
{
    const SendSettings& record = context.state.sSendSet;
    const bool manual = context.IsManual();
    dialog.Enable(kParameterOption, true);
    SelectMethod(dialog, context);
    if (context.IsRemoteOn()) {
        FillOperatorSection(dialog, context, manual);
        // MMS fields are editable only with manual operator parameters.
        EnableAll(dialog, kMmsFields, manual);
        ShowMmsValues(dialog, record);
    } else {
        EnableAll(dialog, kMmsFields, false);
    }
    EnableAll(dialog, kOutboxFields, true);
    // Runs whether remote control is on or off, so under email the operator section is always
    // filled.
    FillOperatorSection(dialog, context, manual);
    EnableAll(dialog, kNetworkFields, context.TypesNetwork());
    ShowNetworkValues(dialog, record);
    EnableAll(dialog, kFtpGroupFields, false);
    dialog.Enable(kFtpDir, false);
    if (context.IsRemoteOn()) ShowMmsValues(dialog, record);
}

void RefreshFtpOrCloud(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    const bool manual = context.IsManual();
    dialog.Enable(kParameterOption, true);
    SelectMethod(dialog, context);
    if (manual) {
        FillOperatorSection(dialog, context, true);
    } else {
        // A preset's network values go in before the operator section is filled and before
        // ShowNetworkValues displays them.
        ApplyNetworkPreset(dialog, context);
        FillOperatorSection(dialog, context, false);
    }
    EnableAll(dialog, kNetworkFields, context.TypesNetwork());
    ShowNetworkValues(dialog, record);
    if (context.IsRemoteOn()) {
        // Under remote control, the outbox is editable only while NoCmd22Flag is 0, matching
        // Generate, which then checks the outbox.
        EnableAll(dialog, kOutboxFields, context.state.NoCmd22Flag == 0);
        EnableAll(dialog, kMmsFields, manual);
        ShowMmsValues(dialog, record);
    } else {
        EnableAll(dialog, kOutboxFields, false);
        EnableAll(dialog, kMmsFields, false);
    }
    EnableAll(dialog, kFtpGroupFields, true);
    if (record.sFtpSet.iFtpDirType == 0) {
        // Directory type 0 writes "/" into the record itself, not only into the page, and locks
        // the box.
        SetFieldText(record.sFtpSet.szFtpDir, "/");
        dialog.Enable(kFtpDir, false);
    } else {
        dialog.Enable(kFtpDir, true);
    }
    TraceLine(HostTrace(context.host), "~~~SendBy=%d, DebugFlag=%d~~~\r\n", record.bySendBy, record.byDebugFlag);

    // The same three boxes serve FTP and cloud; their limits and port masking are switched here.
    // Under cloud, the directory box stays disabled whatever the directory type.
    if (record.bySendBy == send_by::kFtp) {
        dialog.SetTextLimitBytes(kFtpServer, kFtpServerLimit);
        dialog.SetTextLimitBytes(kFtpPort, kFtpPortLimit);
        dialog.SetTextLimitBytes(kFtpUser, kFtpUserLimit);
        dialog.SetPasswordMask(kFtpPort, false);
        ShowFtpValues(dialog, record);
    } else {
        dialog.SetTextLimitBytes(kFtpServer, kCloudTextLimit);
        dialog.SetTextLimitBytes(kFtpPort, kCloudTextLimit);
        dialog.SetTextLimitBytes(kFtpUser, kSimCardLimit);
        dialog.Enable(kFtpDir, false);
        dialog.SetTextLimitBytes(kFtpDir, kFtpDirLimit);
        dialog.SetPasswordMask(kFtpPort, true);
        ShowCloudValues(dialog, record);
    }
}

// The MMS group is always there; the FTP / cloud group appears with the first method of
// the run that uses it and then stays, whole, in the layout of AppState::eFtpEditUse.
void ApplyVisibility(platform::Dialog& dialog, WirelessPageContext& context)
{
    for (int id : {kMmsGroup, kMmsUrlLabel, kMmsApnKind, kMmsGatewayLabel, kMmsPortLabel, kMmsAccountLabel,
                   kMmsPasswordLabel})
        dialog.Show(id, true);
    ShowAll(dialog, kMmsFields, true);
    // Under Off, the FTP group stays hidden until the first other method is chosen; once
    // FtpGroupShown is set, the group stays shown even after a return to Off.
    if (context.state.sSendSet.bySendBy == send_by::kOff && !context.state.FtpGroupShown) return;
    context.state.FtpGroupShown = true;
    ShowAll(dialog, kFtpGroupFrame, true);
    ShowAll(dialog, kFtpOnly, context.state.eFtpEditUse == kFtpLayout);
}

// Presets hide their values behind password characters; typed parameters show plainly.
void ApplyPresetMasks(platform::Dialog& dialog, const WirelessPageContext& context)
{
    // Masked when not manual, that is, under a preset.
    MaskAll(dialog, kMmsFields, !context.IsManual());
    MaskAll(dialog, kNetworkFields, !context.TypesNetwork());
    // The MMS frame and labels end up disabled on every refresh, while the MMS fields follow the
    // refreshers.
    for (int id : {kMmsGroup, kMmsUrlLabel, kMmsApnKind, kMmsGatewayLabel, kMmsPortLabel, kMmsAccountLabel,
                   kMmsPasswordLabel})
        dialog.Enable(id, false);
}

void ApplyWifiLayout(platform::Dialog& dialog, WirelessPageContext& context)
{
    if (!context.IsWifi()) {
        // Puts back the APN and account labels that the Wi-Fi layout replaces.
        dialog.SetText(kNetApnLabel, wireless_texts::kApn);
        dialog.SetText(kNetAccountLabel, wireless_texts::kNetAccount.In(context.state.UiLanguage));
        return;
    }
    // The Wi-Fi model forces manual operator parameters into the record on every refresh.
    context.state.sSendSet.byOperatorCountry = kManualOperatorCountry;
    for (int id : {kParameterOption, kOperatorGroup, kSendMethodLabel, kParameterOptionLabel, kCountryLabel,
                   kOperatorLabel, kFtpGroup, kFtpDirGroup})
        dialog.Enable(id, false);
    dialog.SetText(kNetApnLabel, wireless_texts::kWifi);
    dialog.Enable(kNetApnLabel, false);
    // The APN stays disabled for Wi-Fi, which the APN check also skips.
    dialog.Enable(kNetApn, false);
    dialog.SetText(kNetAccountLabel, wireless_texts::kWifiName.In(context.state.UiLanguage));
    // Under Off nothing is sent and Next Page keeps no network field, so typing there would be lost.
    const bool sends = context.state.sSendSet.bySendBy != send_by::kOff;
    for (int id : {kNetAccountLabel, kNetAccount, kNetPasswordLabel, kNetPassword}) dialog.Enable(id, sends);
}

}  // namespace

void RefreshSendMethodSection(platform::Dialog& dialog, WirelessPageContext& context)
{
    // Any bySendBy other than email, FTP or cloud takes the Off refresh.
    switch (context.state.sSendSet.bySendBy) {
    case send_by::kEmail: RefreshEmail(dialog, context); break;
    case send_by::kFtp:
    case send_by::kCloud: RefreshFtpOrCloud(dialog, context); break;
    default: RefreshOff(dialog, context); break;
    }
    // These steps must follow the refresher: for example, the Wi-Fi layout disables the APN box
    // after RefreshEmail has enabled the network fields.
    ApplyVisibility(dialog, context);
    ApplyPresetMasks(dialog, context);
    ApplyWifiLayout(dialog, context);
}

void ApplyNetworkFieldState(platform::Dialog& dialog, const WirelessPageContext& context)
{
    // For Wi-Fi, the network fields keep the state ApplyWifiLayout gave them.
    if (context.IsWifi()) return;
    const bool typed = context.TypesNetwork();
    // For example, typed parameters under Off leave the fields disabled but unmasked.
    EnableAll(dialog, kNetworkFields, typed && context.state.sSendSet.bySendBy != send_by::kOff);
    MaskAll(dialog, kNetworkFields, !typed);
}

void LabelFtpGroup(platform::Dialog& dialog, const WirelessPageContext& context)
{
    const int layout = context.state.eFtpEditUse;
    // Any other layout value leaves the group's labels as they are.
    if (layout != kFtpLayout && layout != kCloudLayout) return;
    const wireless_texts::FtpGroupTexts& texts =
        layout == kFtpLayout ? wireless_texts::kFtpTexts : wireless_texts::kCloudTexts;
    const int language = context.state.UiLanguage;
    dialog.SetText(kFtpGroup, texts.group.In(language));
    dialog.SetText(kFtpServerLabel, texts.first.In(language));
    dialog.SetText(kFtpPortLabel, texts.second.In(language));
    dialog.SetText(kFtpUserLabel, texts.third.In(language));
    // Accessible names change together with the visible labels, so screen readers follow the
    // layout.
    dialog.SetAccessibleName(kFtpServer, texts.firstName.In(language));
    dialog.SetAccessibleName(kFtpPort, texts.secondName.In(language));
    dialog.SetAccessibleName(kFtpUser, texts.thirdName.In(language));
}
