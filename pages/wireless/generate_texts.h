/*
 * Holds the refusals that Generate's checks return as pointers, plus the success notice. Each
 * refusal starts with the same "generate failed" first line in both languages, then a line break
 * and a second line naming the field at fault. The checks stop at the first failure, so only one
 * of these texts is shown at a time.
 */
#pragma once

#include "pages/texts.h"

// What Generate on the send page says: one refusal per failed check, and success.
namespace generate_texts {

// Raised only when the method is email and both recipient fields are empty.
inline constexpr TextPair kNoEmailRecipient{"未生成配置文件！\r\n请输入至少一个邮箱地址。",
                                            "Generate failed!\r\nPlease enter at least one email address."};
// "1" and "2" are the first and second recipient fields the email check reads; either may be empty
// as long as the other is filled.
inline constexpr TextPair kEmail1Malformed{"未生成配置文件！\r\n邮箱地址1错误。",
                                           "Generate failed!\r\nEmail address 1 error."};
inline constexpr TextPair kEmail2Malformed{"未生成配置文件！\r\n邮箱地址2错误。",
                                           "Generate failed!\r\nEmail address 2 error."};
// Raised when remote control is on and the remote phone number has fewer than five bytes.
inline constexpr TextPair kRemotePhoneTooShort{"未生成配置文件！\r\n请输入正确的遥控手机号码。",
                                               "Generate failed!\r\nPlease enter the correct remote phone number."};
// Checked only while the command 22 box is unticked.
inline constexpr TextPair kRemoteEmailMalformed{
    "未生成配置文件！\r\n请输入正确的遥控接收邮箱。",
    "Generate failed!\r\nPlease enter the correct remote control receiving email."};
// The MMS texts apply only with manual operator parameters and remote control on, and are checked
// in the order URL, APN, gateway.
inline constexpr TextPair kMmsUrlEmpty{"未生成配置文件！\r\n请输入彩信网址。", "Generate failed!\r\nPlease enter MMS URL."};
inline constexpr TextPair kMmsApnEmpty{"未生成配置文件！\r\n请输入彩信APN。", "Generate failed!\r\nPlease enter MMS APN."};
inline constexpr TextPair kMmsGatewayEmpty{"未生成配置文件！\r\n请输入彩信网关。",
                                           "Generate failed!\r\nPlease enter MMS Gateway."};
// Shared by the outbox, FTP and cloud checks; never raised for the Wi-Fi model.
inline constexpr TextPair kNetworkApnEmpty{"未生成配置文件！\r\n请输入4G网络APN。",
                                           "Generate failed!\r\nPlease enter 4G network APN."};
inline constexpr TextPair kOutboxServerEmpty{"未生成配置文件！\r\n请输入发件箱服务器。",
                                             "Generate failed!\r\nPlease enter outbox server."};
// A port of 0 is reported as missing; any other value outside 1 to 65535 gets the range text
// instead.
inline constexpr TextPair kOutboxPortZero{"未生成配置文件！\r\n请输入发件箱端口。",
                                          "Generate failed!\r\nPlease enter outbox port."};
inline constexpr TextPair kOutboxPortRange{"未生成配置文件！\r\n发件箱端口须为1到65535。",
                                          "Generate failed!\r\nOutbox port must be 1 to 65535."};
inline constexpr TextPair kOutboxAddressMalformed{"未生成配置文件！\r\n发件箱地址错误!",
                                                  "Generate failed!\r\nOutbox address error!"};
inline constexpr TextPair kOutboxPasswordEmpty{"未生成配置文件！\r\n请输入发件箱密码。",
                                               "Generate failed!\r\nPlease enter outbox password."};
inline constexpr TextPair kFtpServerEmpty{"未生成配置文件！\r\n请输入FTP服务器。",
                                          "Generate failed!\r\nPlease enter FTP server."};
inline constexpr TextPair kFtpPortZero{"未生成配置文件！\r\n请输入FTP端口。", "Generate failed!\r\nPlease enter FTP port."};
inline constexpr TextPair kFtpPortRange{"未生成配置文件！\r\nFTP端口须为1到65535。",
                                       "Generate failed!\r\nFTP port must be 1 to 65535."};
// The English text breaks its line with a carriage return alone.
inline constexpr TextPair kFtpUserNameEmpty{"未生成配置文件！\r\nFTP帐号错误!", "Generate failed!\rFTP account error!"};
inline constexpr TextPair kFtpPasswordEmpty{"未生成配置文件！\r\n请输入FTP密码。",
                                            "Generate failed!\r\nPlease enter FTP password."};
// The cloud's "registered mail" is read from the record's app key field.
inline constexpr TextPair kCloudMailEmpty{"未生成配置文件！\r\n请输入注册的邮箱。",
                                          "Generate failed!\r\nPlease enter registered mail."};
inline constexpr TextPair kCloudSimEmpty{"未生成配置文件！\r\n请输入SIM卡电话号码。",
                                         "Generate failed!\r\nPlease enter SIM card phone number."};

// The only text here without a line break; it is shown as a notice, not a warning.
inline constexpr TextPair kSuccess{"成功生成配置文件!", "Generate Success!"};

}  // namespace generate_texts
