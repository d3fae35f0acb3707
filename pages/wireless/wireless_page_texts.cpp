/*
 * Holds the wireless page's fixed texts in Chinese and English. Most are tables that pair a
 * control id from the page template with its text pair. Two option lists feed the send-method and
 * FTP directory-type lists. The accessor functions return the tables as spans, or the lists by
 * reference, and the relabel code walks them in the UI language. Entry order matters only for the
 * option lists, because their positions are compared with send_by values and stored directory
 * types.
 */
#include "pages/wireless/wireless_page_texts.h"

#include <array>

#include "resources/templates/wireless_page_template.h"

namespace wireless_texts {
namespace {

using namespace wireless_page;

// Applied before the country and operator lists are filled.
constexpr std::array<LabelEntry, 3> kOperatorLabels{{
    {kOperatorGroup, {"运营商选择", "Operator Selection"}},
    {kCountryLabel, {"国家", "Country"}},
    {kOperatorLabel, {"运营商", "Operator"}},
}};

constexpr std::array<LabelEntry, 6> kMmsLabels{{
    {kMmsGroup, {"彩信参数", "MMS Parameters"}},
    {kMmsUrlLabel, {"网址", "URL"}},
    {kMmsPortLabel, {"端口", "Port"}},
    {kMmsGatewayLabel, {"网关", "Gateway"}},
    {kMmsAccountLabel, {"帐号", "Account"}},
    {kMmsPasswordLabel, {"密码", "Password"}},
}};

// Besides the network and outbox labels, this table also holds the GPS mailbox box and the Next
// Page button.
constexpr std::array<LabelEntry, 11> kMailLabels{{
    {kMailGroup, {"网络设置, 邮件参数", "Network Settings, Mail Parameters"}},
    {kNetworkGroup, {"网络设置", "Network Settings"}},
    {kNetPasswordLabel, {"密码", "Password"}},
    {kOutboxGroup, {"发件箱设置", "Sender Settings"}},
    {kOutboxServerLabel, {"服务器", "Server"}},
    {kOutboxPortLabel, {"端口", "Port"}},
    {kOutboxAddressLabel, {"邮件地址", "Email Address"}},
    {kOutboxAccountLabel, {"帐号", "Account"}},
    {kOutboxPasswordLabel, {"密码", "Password"}},
    {kGpsMailbox, {"GPS坐标邮箱", "GPS coordinates mailbox"}},
    {kNextPage, {"下一页", "Next Page"}},
}};

// Accessible names, not visible labels. The network account and password are left out because
// their names depend on the model.
constexpr std::array<LabelEntry, 15> kFieldNames{{
    {kMmsUrl, {"彩信网址", "MMS URL"}},
    {kMmsApn, {"彩信APN", "MMS APN"}},
    {kMmsGateway, {"彩信网关", "MMS gateway"}},
    {kMmsPort, {"彩信端口", "MMS port"}},
    {kMmsAccount, {"彩信帐号", "MMS account"}},
    {kMmsPassword, {"彩信密码", "MMS password"}},
    {kNetApn, {"网络APN", "Network APN"}},
    {kOutboxServer, {"发件箱服务器", "Outbox server"}},
    {kOutboxPort, {"发件箱端口", "Outbox port"}},
    {kOutboxAddress, {"发件箱邮件地址", "Outbox email address"}},
    {kOutboxAccount, {"发件箱帐号", "Outbox account"}},
    {kOutboxPassword, {"发件箱密码", "Outbox password"}},
    {kFtpPassword, {"FTP密码", "FTP password"}},
    {kFtpDirType, {"FTP目录类型", "FTP directory type"}},
    {kFtpDir, {"FTP目录", "FTP directory"}},
}};

// These cover the same two controls as kWifiFieldNames, so the relabel code applies exactly one of
// the two tables.
constexpr std::array<LabelEntry, 2> kNetworkFieldNames{{
    {wireless_page::kNetAccount, {"网络帐号", "Network account"}},
    {wireless_page::kNetPassword, {"网络密码", "Network password"}},
}};

constexpr std::array<LabelEntry, 2> kWifiFieldNames{{
    {wireless_page::kNetAccount, {"WiFi名称（SSID）", "WiFi name (SSID)"}},
    {wireless_page::kNetPassword, {"WiFi密码", "WiFi password"}},
}};

// Positions must follow bySendBy order. FillSendMethodList compares each index with the send_by
// constants to skip entries, so a reordering would skip the wrong methods.
constexpr std::array<const char*, 5> kSendMethodZh{"关闭", "彩信", "邮件", "FTP", "相机云系统"};
constexpr std::array<const char*, 5> kSendMethodEn{"Off", "MMS", "Email", "FTP", "Camera Cloud System"};
constexpr OptionList kSendMethods{kSendMethodZh, kSendMethodEn};

// Index 0 is Root, which matches kRootDirectory. The record's iFtpDirType is used directly as this
// list's position.
constexpr std::array<const char*, 2> kFtpDirZh{"根目录", "指定目录"};
constexpr std::array<const char*, 2> kFtpDirEn{"Root", "Specify"};
constexpr OptionList kFtpDirTypes{kFtpDirZh, kFtpDirEn};

}  // namespace

std::span<const LabelEntry> FieldNames() { return kFieldNames; }
std::span<const LabelEntry> WifiFieldNames() { return kWifiFieldNames; }
std::span<const LabelEntry> NetworkFieldNames() { return kNetworkFieldNames; }
std::span<const LabelEntry> OperatorLabels() { return kOperatorLabels; }
std::span<const LabelEntry> MmsLabels() { return kMmsLabels; }
std::span<const LabelEntry> MailLabels() { return kMailLabels; }

const OptionList& SendMethodList() { return kSendMethods; }
const OptionList& FtpDirTypeList() { return kFtpDirTypes; }

}  // namespace wireless_texts
