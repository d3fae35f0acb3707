#include "pages/wireless/wireless_page_read.h"

#include <cstdint>
#include <string_view>

#include "core/fixed_text.h"
#include "pages/checks.h"
#include "pages/wireless/operator_section.h"
#include "pages/wireless/wireless_fields.h"
#include "pages/wireless/wireless_page_texts.h"
#include "pages/host_trace.h"

using namespace wireless_fields;

namespace {

constexpr int kSelectOperator = 0;
constexpr std::int32_t kHighestPort = 65535;
constexpr int kEmailShapeOk = 3;

// A port field's number, or 0 when it holds none, which the checks then refuse. Read whole
// (the parse stops growing past a million), so that a longer stored port is refused for its
// range rather than cut to another number.
std::int32_t ReadPort(const platform::Dialog& dialog, int id)
{
    const long value = ParseLeadingNumber(dialog.Text(id));
    return value < 0 ? 0 : static_cast<std::int32_t>(value);
}

// Only a field the user can see and change is read: a disabled one shows either the record's
// value or a blank that choosing a method left there, and the record must keep its own.
template <std::size_t N>
void ReadField(const platform::Dialog& dialog, int id, char (&field)[N], std::size_t kept = N - 1)
{
    if (dialog.IsEnabled(id) && dialog.IsShown(id)) SetFieldText(field, dialog.Text(id), kept);
}

void ReadPortField(const platform::Dialog& dialog, int id, std::int32_t& port)
{
    if (dialog.IsEnabled(id) && dialog.IsShown(id)) port = ReadPort(dialog, id);
}

void ReadMmsFields(const platform::Dialog& dialog, MmsSettings& mms)
{
    ReadField(dialog, kMmsUrl, mms.szUrl);
    ReadField(dialog, kMmsApn, mms.szApn);
    ReadField(dialog, kMmsGateway, mms.szGateway);
    ReadField(dialog, kMmsPort, mms.szPort);
    ReadField(dialog, kMmsAccount, mms.szAccount);
    ReadField(dialog, kMmsPassword, mms.szPassword);
}

void ReadNetworkFields(const platform::Dialog& dialog, SmtpSettings& smtp)
{
    ReadField(dialog, kNetApn, smtp.szWLNetApN, kNetApnLimit);
    ReadField(dialog, kNetAccount, smtp.szWLNetAccount, kNetTextLimit);
    ReadField(dialog, kNetPassword, smtp.szWLNetPassword, kNetTextLimit);
}

void ReadOutboxFields(const platform::Dialog& dialog, WirelessPageContext& context)
{
    SmtpSettings& smtp = context.state.sSendSet.sSmtpSet;
    ReadField(dialog, kOutboxServer, smtp.szServer);
    const std::string_view server = FieldText(smtp.szServer);
    TraceLine(HostTrace(context.host), "** szServer:%.*s\n", static_cast<int>(server.size()), server.data());
    ReadPortField(dialog, kOutboxPort, smtp.iPort);
    ReadField(dialog, kOutboxAddress, smtp.szAddr);
    // The account only mirrors the address and is never enabled; it follows the address.
    if (dialog.IsEnabled(kOutboxAddress)) SetFieldText(smtp.szUserName, dialog.Text(kOutboxAccount));
    ReadField(dialog, kOutboxPassword, smtp.szPassword, kOutboxPasswordLimit);
}

void ReadFtpFields(const platform::Dialog& dialog, FtpSettings& ftp)
{
    ReadField(dialog, kFtpServer, ftp.szServer, kFtpServerLimit);
    ReadPortField(dialog, kFtpPort, ftp.iPort);
    ReadField(dialog, kFtpUser, ftp.szUserName, kFtpUserLimit);
    ReadField(dialog, kFtpPassword, ftp.szPassword, kFtpTextLimit);
    const int type = dialog.SelectedEntry(kFtpDirType);
    if (type >= 0 && dialog.IsEnabled(kFtpDirType)) ftp.iFtpDirType = type;
    ReadField(dialog, kFtpDir, ftp.szFtpDir, kFtpDirLimit);
}

void ReadCloudFields(const platform::Dialog& dialog, CloudSettings& cloud)
{
    ReadField(dialog, kFtpServer, cloud.szAppKey, kCloudTextLimit);
    ReadField(dialog, kFtpPort, cloud.szAppSecret, kCloudTextLimit);
    ReadField(dialog, kFtpUser, cloud.szSimCardNum, kSimCardLimit);
}

}  // namespace

void ReadWirelessPage(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    if (dialog.SelectedEntry(kParameterOption) == kSelectOperator) {
        ApplyMmsPreset(dialog, context);
        ApplyNetworkPreset(dialog, context);
    } else {
        ReadMmsFields(dialog, record.sMmsSet);
    }
    TraceLine(HostTrace(context.host), "g_sSendSet.byRemoteSwitch=%d\n", record.byRemoteSwitch);
    ReadNetworkFields(dialog, record.sSmtpSet);
    ReadOutboxFields(dialog, context);
    if (record.bySendBy == send_by::kFtp) {
        ReadFtpFields(dialog, record.sFtpSet);
    } else if (record.bySendBy == send_by::kCloud) {
        ReadCloudFields(dialog, record.sOruCloudSet);
    }
}

const TextPair* FirstWirelessRefusal(const WirelessPageContext& context)
{
    const SendSettings& record = context.state.sSendSet;
    const SmtpSettings& smtp = record.sSmtpSet;
    if (record.bySendBy != send_by::kOff) {
        if (context.IsWifi()) {
            if (FieldText(smtp.szWLNetAccount).empty()) return &wireless_texts::kEnterWifiName;
            if (FieldText(smtp.szWLNetPassword).empty()) return &wireless_texts::kEnterWifiPassword;
        } else if (FieldText(smtp.szWLNetApN).empty()) {
            return &wireless_texts::kEnterNetworkApn;
        }
    }
    // Under Off the send page switches remote control off, so the outbox is not needed.
    const bool outboxCheck = record.bySendBy == send_by::kEmail ||
                             (record.bySendBy != send_by::kOff && context.IsRemoteOn() && context.state.NoCmd22Flag == 0);
    if (!outboxCheck) return nullptr;
    const std::string_view address = FieldText(smtp.szAddr);
    if (FieldText(smtp.szServer).empty()) return &wireless_texts::kEnterSenderServer;
    if (smtp.iPort == 0) return &wireless_texts::kEnterSenderPort;
    if (smtp.iPort < 0 || smtp.iPort > kHighestPort) return &wireless_texts::kSenderPortRange;
    if (address.empty()) return &wireless_texts::kEnterSenderAddress;
    if (CheckEmailShape(address, static_cast<int>(address.size())) != kEmailShapeOk)
        return &wireless_texts::kSenderAddressError;
    if (FieldText(smtp.szPassword).empty()) return &wireless_texts::kEnterSenderPassword;
    return nullptr;
}
