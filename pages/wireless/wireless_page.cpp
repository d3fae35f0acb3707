#include "pages/wireless/wireless_page.h"

#include <array>
#include <string_view>

#include "core/catalogue.h"
#include "core/fixed_text.h"
#include "core/send_file.h"
#include "pages/message_box.h"
#include "pages/remembered_choices.h"
#include "pages/wireless/gps_mailbox_page.h"
#include "pages/wireless/method_section.h"
#include "pages/wireless/wireless_fields.h"
#include "pages/wireless/wireless_page_changes.h"
#include "pages/wireless/wireless_page_read.h"
#include "pages/wireless/wireless_page_texts.h"
#include "pages/wireless/wireless_relabel.h"
#include "pages/host_trace.h"
#include "resources/templates/wireless_page_template.h"

using namespace wireless_fields;

namespace {

constexpr int kFtpLayout = 0;
constexpr int kCloudLayout = 1;
constexpr std::uint8_t kLastOperatorSlot = 9;
constexpr std::int32_t kRootDirType = 0;
constexpr std::int32_t kSpecifiedDirType = 1;
constexpr std::int32_t kLastFtpDirType = kSpecifiedDirType;

struct TextLimit {
    int id;
    int bytes;
};
constexpr std::array<TextLimit, 19> kTextLimits{{
    {kMmsUrl, 60},       {kMmsApn, 60},      {kMmsGateway, 16},   {kMmsPort, 4},       {kMmsAccount, 32},
    {kMmsPassword, 32},  {kNetApn, kNetApnLimit}, {kNetAccount, kNetTextLimit}, {kNetPassword, kNetTextLimit},
    {kOutboxServer, 60}, {kOutboxPort, kPortDigits}, {kOutboxAddress, 48}, {kOutboxAccount, 48},
    {kOutboxPassword, kOutboxPasswordLimit}, {kFtpServer, kFtpServerLimit}, {kFtpPort, kFtpPortLimit},
    {kFtpUser, kFtpUserLimit}, {kFtpPassword, kFtpTextLimit}, {kFtpDir, kFtpDirLimit},
}};

// The box "Do not use remote command - 22" is not stored, but a card with remote control on
// and no outbox can only have been generated with it ticked: with it clear, Generate
// requires the outbox. Restoring it keeps Next Page from asking for an outbox never used.
void RestoreNoCommand22(AppState& state)
{
    const SendSettings& record = state.sSendSet;
    state.NoCmd22Flag = record.byRemoteSwitch == 1 && FieldText(record.sSmtpSet.szServer).empty() ? 1 : 0;
}

}  // namespace

WirelessPage::WirelessPage(AppState& state, platform::Host& host)
    : state_(state), host_(host), context_{state, host}
{
}

void WirelessPage::OnInit(platform::Dialog& dialog)
{
    context_.camWirelessFunc = GetCamWirelessFunc(state_, HostTrace(host_));
    PrepareControls(dialog);
    LoadRecord();
    SendSettings& record = state_.sSendSet;

    const bool gpsMailbox = HasGpsMailbox();
    dialog.Enable(kGpsMailbox, gpsMailbox);
    dialog.Show(kGpsMailbox, gpsMailbox);
    dialog.SetTicked(kGpsMailbox, gpsMailbox && GpsMailInUse(state_.sGpsMail));

    dialog.SetTicked(kFactoryTest, false);
    dialog.Enable(kFactoryTest, false);
    dialog.Show(kFactoryTestPortLabel, false);
    record.byDebugFlag = 0;

    if (context_.IsWifi()) {
        record.byOperatorCountry = kManualOperatorCountry;
        if (record.bySendBy == send_by::kMms || record.bySendBy == send_by::kFtp) record.bySendBy = send_by::kEmail;
        record.byRemoteSwitch = 0;
        record.byRemoteInterval = kRemoteIntervalOff;
    }
    SanitiseRecord();
    // The group opens in the layout of the stored method, so that an FTP user name is
    // not put through the cloud layout's digits-only SIM filter.
    state_.eFtpEditUse = record.bySendBy == send_by::kFtp ? kFtpLayout : kCloudLayout;
    AppUiStringSet_WinWirelessParamSet(dialog, context_, 0);
    TraceLine(HostTrace(host_), "#\t bySendBy=%d, byOperatorCountry=%d \t#\n", record.bySendBy, record.byOperatorCountry);
    if (record.bySendBy == send_by::kMms) record.bySendBy = send_by::kEmail;

    RefreshSendMethodSection(dialog, context_);
    // Under manual input the list holds "Others" alone, which stays selected.
    if (!context_.IsManual()) dialog.SelectEntry(kOperator, record.byOperator);
    dialog.SelectEntry(kFtpDirType, record.sFtpSet.iFtpDirType);
    if (record.bySendBy == send_by::kEmail || context_.IsRemoteOn()) {
        ShowNetworkValues(dialog, record);
        ShowOutboxValues(dialog, record);
    }
}

void WirelessPage::PrepareControls(platform::Dialog& dialog)
{
    dialog.SetSmallIcon(kPageIcon);
    dialog.ClearEntries(kMmsApnKind);
    dialog.AddEntry(kMmsApnKind, wireless_texts::kApn);
    dialog.AddEntry(kMmsApnKind, wireless_texts::kCsd);
    dialog.SelectEntry(kMmsApnKind, 0);
    dialog.Enable(kMmsApnKind, false);
    dialog.Enable(kOutboxAccountLabel, false);
    EnableAll(dialog, kOutboxFields, false);
    dialog.Enable(kOutboxAccount, false);
    dialog.SetPasswordMask(kOutboxPassword, true);
    dialog.Show(kLanguageList, false);
    dialog.SetText(kVersionText, wireless_texts::kVersion);
    dialog.Show(kVersionText, false);
    for (const TextLimit& limit : kTextLimits) dialog.SetTextLimitBytes(limit.id, limit.bytes);
    dialog.SetPasswordMask(kFtpPassword, true);
}

// CFG.BIN is read on the first opening in a run; later openings continue from the copy
// that the last page left behind.
void WirelessPage::LoadRecord()
{
    if (!state_.WirelessPageFirstOpen) {
        state_.sSendSet = state_.SendSettingsShadow;
        return;
    }
    state_.WirelessPageFirstOpen = false;
    const TraceFn trace = HostTrace(host_);
    if (!ReadSendSettingsFile(state_, false, trace)) {
        LoadSendDefaults(state_, trace);
        return;
    }
    RestoreNoCommand22(state_);
}

// Values no list offers fall back to the first entry, so that what the lists show is what
// the record holds.
void WirelessPage::SanitiseRecord()
{
    SendSettings& record = state_.sSendSet;
    if (record.byOperatorCountry > kManualOperatorCountry) record.byOperatorCountry = 0;
    if (record.byOperator > kLastOperatorSlot) record.byOperator = 0;
    if (record.bySendBy > send_by::kCloud) record.bySendBy = send_by::kOff;
    // An unknown directory type takes the entry that uses the stored directory, which stays.
    FtpSettings& ftp = record.sFtpSet;
    if (ftp.iFtpDirType < 0 || ftp.iFtpDirType > kLastFtpDirType) {
        const std::string_view directory = FieldText(ftp.szFtpDir);
        ftp.iFtpDirType = directory.empty() || directory == "/" ? kRootDirType : kSpecifiedDirType;
    }
}

bool WirelessPage::HasGpsMailbox() const
{
    return catalogue::IsExtendedRecordModel(state_.ModelCode);
}

void WirelessPage::OnCommand(platform::Dialog& dialog, int id, platform::Notify notify)
{
    switch (notify) {
    case platform::Notify::TextChanged: OnWirelessTextChanged(dialog, context_, id); break;
    case platform::Notify::SelectionChanged: OnPicked(dialog, id); break;
    case platform::Notify::Clicked:
        if (id == kNextPage) {
            OnNextPage(dialog);
        } else if (id == kGpsMailbox) {
            OnGpsMailboxClicked(dialog);
        }
        break;
    case platform::Notify::FocusLost: break;
    }
}

void WirelessPage::OnPicked(platform::Dialog& dialog, int id)
{
    switch (id) {
    case kSendMethod: OnSendMethodPicked(dialog, context_); break;
    case kParameterOption: OnParameterOptionPicked(dialog, context_); break;
    case kCountry: OnCountryPicked(dialog, context_); break;
    case kOperator: OnOperatorPicked(dialog, context_); break;
    case kFtpDirType: OnFtpDirTypePicked(dialog, context_); break;
    case kLanguageList: OnLanguagePicked(dialog); break;
    default: break;
    }
}

void WirelessPage::OnGpsMailboxClicked(platform::Dialog& dialog)
{
    if (state_.GpsMailboxPageOpen || !dialog.IsTicked(kGpsMailbox)) return;
    ShowGpsMailboxPage(state_, host_);
}

void WirelessPage::OnLanguagePicked(platform::Dialog& dialog)
{
    const int language = dialog.SelectedEntry(kLanguageList);
    if (language != kChinese && language != kEnglish) return;
    SwitchUiLanguage(state_, host_, language);
    AppUiStringSet_WinWirelessParamSet(dialog, context_, 1);
}

void WirelessPage::OnNextPage(platform::Dialog& dialog)
{
    if (state_.GpsMailboxPageOpen) return;
    ReadWirelessPage(dialog, context_);
    // Kept before the checks, so that a refused Next Page still keeps what was typed.
    state_.SendSettingsShadow = state_.sSendSet;
    const SendSettings& record = state_.sSendSet;
    TraceLine(HostTrace(host_), ":: NEXT_PAGE, OperatorCountry=%d, uwMaxSendImgNum=%d\n", record.byOperatorCountry,
                  record.uwMaxSendImgNum);
    const std::string_view outboxServer = FieldText(record.sSmtpSet.szServer);
    TraceLine(HostTrace(host_), ":: NEXT_PAGE, FTP Server=%.*s, FTP Port=%d\n", static_cast<int>(outboxServer.size()),
              outboxServer.data(), record.sFtpSet.iPort);
    if (const TextPair* refusal = FirstWirelessRefusal(context_)) {
        ShowWarning(host_, dialog, *refusal, state_.UiLanguage);
        return;
    }
    if (HasGpsMailbox() && dialog.IsTicked(kGpsMailbox)) ShowGpsMailboxPage(state_, host_);
    DropUnusedGpsMailbox(dialog);
    dialog.End(static_cast<int>(PageId::SendSettings));
}

void WirelessPage::OnClose(platform::Dialog& dialog)
{
    if (state_.GpsMailboxPageOpen) return;
    // Read without checks, so that text typed since the last Next Page survives the trip back.
    ReadWirelessPage(dialog, context_);
    state_.SendSettingsShadow = state_.sSendSet;
    DropUnusedGpsMailbox(dialog);
    dialog.End(static_cast<int>(PageId::Main));
}

void WirelessPage::DropUnusedGpsMailbox(platform::Dialog& dialog)
{
    if (HasGpsMailbox() && !dialog.IsTicked(kGpsMailbox)) state_.sGpsMail = GpsMailSettings{};
}

PageId OpenWirelessPage(AppState& state, platform::Host& host)
{
    WirelessPage page(state, host);
    return static_cast<PageId>(host.RunPage(wireless_page::Template(), page));
}
