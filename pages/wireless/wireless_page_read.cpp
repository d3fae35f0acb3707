#include "pages/wireless/wireless_page_read.h"

#include <optional>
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
// Stored lengths that are shorter than the field's width.
constexpr std::size_t kNetApnKept = 59;
constexpr std::size_t kNetTextKept = 31;
constexpr std::size_t kFtpServerKept = 59;
constexpr std::size_t kFtpUserKept = 43;
constexpr std::size_t kFtpTextKept = 31;
constexpr std::size_t kSimCardKept = 15;
constexpr std::size_t kOutboxPasswordKept = 32;
constexpr std::size_t kFtpPortDigitsKept = 7;
constexpr std::size_t kPortDigits = 8;
constexpr int kEmailShapeOk = 3;

// The number a port field holds, from its first `digits` characters; nothing when it
// holds none, so that the stored port stays.
std::optional<std::int32_t> ReadPort(const platform::Dialog& dialog, int id, std::size_t digits)
{
    const std::string text = dialog.Text(id).substr(0, digits);
    if (text.empty() || text[0] < '0' || text[0] > '9') return std::nullopt;
    std::int32_t value = 0;
    for (std::size_t i = 0; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    return value;
}

void ReadMmsFields(const platform::Dialog& dialog, MmsSettings& mms)
{
    SetFieldText(mms.szUrl, dialog.Text(kMmsUrl));
    SetFieldText(mms.szApn, dialog.Text(kMmsApn));
    SetFieldText(mms.szGateway, dialog.Text(kMmsGateway));
    SetFieldText(mms.szPort, dialog.Text(kMmsPort));
    SetFieldText(mms.szAccount, dialog.Text(kMmsAccount));
    SetFieldText(mms.szPassword, dialog.Text(kMmsPassword));
}

void ReadNetworkFields(const platform::Dialog& dialog, SmtpSettings& smtp)
{
    SetFieldText(smtp.szWLNetApN, dialog.Text(kNetApn), kNetApnKept);
    SetFieldText(smtp.szWLNetAccount, dialog.Text(kNetAccount), kNetTextKept);
    SetFieldText(smtp.szWLNetPassword, dialog.Text(kNetPassword), kNetTextKept);
}

void ReadOutboxFields(const platform::Dialog& dialog, WirelessPageContext& context)
{
    SmtpSettings& smtp = context.state.sSendSet.sSmtpSet;
    SetFieldText(smtp.szServer, dialog.Text(kOutboxServer));
    const std::string_view server = FieldText(smtp.szServer);
    TraceLine(HostTrace(context.host), "** szServer:%.*s\n", static_cast<int>(server.size()), server.data());
    if (const auto port = ReadPort(dialog, kOutboxPort, kPortDigits)) smtp.iPort = *port;
    SetFieldText(smtp.szAddr, dialog.Text(kOutboxAddress));
    SetFieldText(smtp.szUserName, dialog.Text(kOutboxAccount));
    SetFieldText(smtp.szPassword, dialog.Text(kOutboxPassword), kOutboxPasswordKept);
}

void ReadFtpFields(const platform::Dialog& dialog, FtpSettings& ftp)
{
    SetFieldText(ftp.szServer, dialog.Text(kFtpServer), kFtpServerKept);
    if (const auto port = ReadPort(dialog, kFtpPort, kFtpPortDigitsKept)) ftp.iPort = *port;
    SetFieldText(ftp.szUserName, dialog.Text(kFtpUser), kFtpUserKept);
    SetFieldText(ftp.szPassword, dialog.Text(kFtpPassword), kFtpTextKept);
    const int type = dialog.SelectedEntry(kFtpDirType);
    if (type >= 0) ftp.iFtpDirType = type;
    SetFieldText(ftp.szFtpDir, dialog.Text(kFtpDir), kFtpTextKept);
}

void ReadCloudFields(const platform::Dialog& dialog, CloudSettings& cloud)
{
    SetFieldText(cloud.szAppKey, dialog.Text(kFtpServer), kCloudTextLimit);
    SetFieldText(cloud.szAppSecret, dialog.Text(kFtpPort), kCloudTextLimit);
    SetFieldText(cloud.szSimCardNum, dialog.Text(kFtpUser), kSimCardKept);
}

}  // namespace

void ReadWirelessPage(platform::Dialog& dialog, WirelessPageContext& context)
{
    SendSettings& record = context.state.sSendSet;
    if (dialog.SelectedEntry(kParameterOption) == kSelectOperator) {
        ApplyMmsPreset(dialog, context);
        ApplyNetworkPreset(dialog, context);
    } else if (dialog.IsEnabled(kMmsUrl)) {
        // Disabled, the fields were never filled and nothing can have been typed there.
        ReadMmsFields(dialog, record.sMmsSet);
    }
    TraceLine(HostTrace(context.host), "g_sSendSet.byRemoteSwitch=%d\n", record.byRemoteSwitch);
    if (record.bySendBy == send_by::kEmail || context.IsRemoteOn()) {
        ReadNetworkFields(dialog, record.sSmtpSet);
        ReadOutboxFields(dialog, context);
    }
    if (record.bySendBy == send_by::kFtp) {
        ReadFtpFields(dialog, record.sFtpSet);
        ReadNetworkFields(dialog, record.sSmtpSet);
    } else if (record.bySendBy == send_by::kCloud) {
        ReadCloudFields(dialog, record.sOruCloudSet);
        ReadNetworkFields(dialog, record.sSmtpSet);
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
    const bool outboxCheck =
        record.bySendBy == send_by::kEmail || (context.IsRemoteOn() && context.state.NoCmd22Flag == 0);
    if (!outboxCheck) return nullptr;
    const std::string_view address = FieldText(smtp.szAddr);
    if (FieldText(smtp.szServer).empty()) return &wireless_texts::kEnterSenderServer;
    if (smtp.iPort == 0) return &wireless_texts::kEnterSenderPort;
    if (address.empty()) return &wireless_texts::kEnterSenderAddress;
    if (CheckEmailShape(address, static_cast<int>(address.size())) != kEmailShapeOk)
        return &wireless_texts::kSenderAddressError;
    if (FieldText(smtp.szPassword).empty()) return &wireless_texts::kEnterSenderPassword;
    return nullptr;
}
