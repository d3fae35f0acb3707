/*
 * Lists the nine labels of the GPS mailbox page, keyed by the template's control ids. Labels hands
 * out a view of this static table, which OnInit applies in the current language.
 */
#include "pages/wireless/gps_mailbox_texts.h"

#include <array>

#include "resources/templates/gps_mailbox_template.h"

namespace gps_mailbox_texts {
namespace {

using namespace gps_mailbox_page;

// Only labels, the group frames and OK are listed; the edit boxes get their text from the record.
constexpr std::array<LabelEntry, 9> kLabels{{
    {kSenderGroup, {"发件箱设置", "Sender Settings"}},
    {kServerLabel, {"服务器", "Server"}},
    {kPortLabel, {"端口", "Port"}},
    {kAddressLabel, {"邮件地址", "Email Address"}},
    {kAccountLabel, {"帐号", "Account"}},
    {kPasswordLabel, {"密码", "Password"}},
    {kInboxGroup, {"收件箱", "Inbox"}},
    {kInboxAddressLabel, {"收件箱地址", "Inbox address"}},
    {kOk, {"确认", "OK"}},
}};

}  // namespace

std::span<const LabelEntry> Labels() { return kLabels; }

}  // namespace gps_mailbox_texts
