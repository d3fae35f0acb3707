#pragma once

#include <span>
#include <string_view>

#include "pages/texts.h"

// Every fixed text of the wireless parameter page and its messages, in both languages.
namespace wireless_texts {

inline constexpr TextPair kCaption{"无线参数设置", "Wireless Parameter Settings"};
inline constexpr TextPair kSendMethodLabel{"发送状态", "Send Status"};
inline constexpr TextPair kParameterOptionLabel{"运营商参数设置", "Operator Parameter Options"};
inline constexpr TextPair kFtpDirGroup{"上传到的FTP目录(必须已存在)", "Upload to FTP directory (must exist)"};
inline constexpr TextPair kPassword{"密码", "Password"};
inline constexpr TextPair kNetAccount{"帐号", "Account"};
inline constexpr TextPair kWifiName{"名称（SSID）", "Name(SSID)"};
inline constexpr std::string_view kApn = "APN";
inline constexpr std::string_view kWifi = "WiFi";
inline constexpr std::string_view kCsd = "CSD";
inline constexpr std::string_view kVersion = "1,1,0,43";

// The FTP / camera cloud group: group box, then the labels of its first three fields, then
// the names a screen reader gives those fields, which carry the group.
struct FtpGroupTexts {
    TextPair group;
    TextPair first;
    TextPair second;
    TextPair third;
    TextPair firstName;
    TextPair secondName;
    TextPair thirdName;
};
inline constexpr FtpGroupTexts kFtpTexts{{"FTP设置", "FTP Settings"}, {"服务器", "Server"},
                                         {"端口", "Port"},             {"用户名", "User Name"},
                                         {"FTP服务器", "FTP server"},  {"FTP端口", "FTP port"},
                                         {"FTP用户名", "FTP user name"}};
inline constexpr FtpGroupTexts kCloudTexts{{"相机云系统参数", "Camera Cloud System Parameters"},
                                           {"注册的邮箱", "Registered mail"},
                                           {"登录密码", "Login Password"},
                                           {"SIM卡电话号码", "SIM card phone number"},
                                           {"相机云注册的邮箱", "Camera cloud registered mail"},
                                           {"相机云登录密码", "Camera cloud login password"},
                                           {"相机云SIM卡电话号码", "Camera cloud SIM card phone number"}};

// Next Page's refusals, in the order it checks.
inline constexpr TextPair kEnterWifiName{"请输入WiFi名称（SSID）。", "Please enter WiFi name(SSID)."};
inline constexpr TextPair kEnterWifiPassword{"请输入WiFi密码。", "Please enter WiFi password."};
inline constexpr TextPair kEnterNetworkApn{"请输入网络设置APN。", "Please enter network APN."};
inline constexpr TextPair kEnterSenderServer{"请输入发件箱服务器。", "Please enter sender server."};
inline constexpr TextPair kEnterSenderPort{"请输入发件箱端口。", "Please enter sender port."};
inline constexpr TextPair kEnterSenderAddress{"请输入发件箱地址。", "Please enter sender email address."};
inline constexpr TextPair kSenderAddressError{"发件箱地址错误!", "Sender email address error!"};
inline constexpr TextPair kEnterSenderPassword{"请输入发件箱密码。", "Please enter sender password."};
inline constexpr TextPair kSenderPortRange{"发件箱端口须为1到65535。", "Sender port must be 1 to 65535."};

// What a screen reader calls each field: its label with its group, since the page has
// several fields labelled "APN", "Port", "Account" or "Password". The network account and
// password are named for Wi-Fi on the Wi-Fi model.
std::span<const LabelEntry> FieldNames();
std::span<const LabelEntry> WifiFieldNames();
std::span<const LabelEntry> NetworkFieldNames();

// Labels of the top, operator and MMS groups, set before the lists they stand over.
std::span<const LabelEntry> OperatorLabels();
std::span<const LabelEntry> MmsLabels();
// Labels of the network and outbox groups, the GPS box and Next Page.
std::span<const LabelEntry> MailLabels();

// Send methods in bySendBy order: Off, MMS, Email, FTP, Camera Cloud System.
const OptionList& SendMethodList();
const OptionList& FtpDirTypeList();

}  // namespace wireless_texts
