/*
 * Gives the GPS mailbox page's template id, control ids and icon id, and declares Template, which
 * returns its control list.
 */
#pragma once

#include "platform/dialog_template.h"

// Template 138, the GPS coordinate mailbox page.
namespace gps_mailbox_page {

inline constexpr int kTemplateId = 138;

inline constexpr int kSenderGroup = 40000;
inline constexpr int kServer = 40001;
// Ids follow no screen order: the inbox address is 40002, between the outbox server 40001 and that
// server's label 40003.
inline constexpr int kInboxAddress = 40002;
inline constexpr int kServerLabel = 40003;
inline constexpr int kPortLabel = 40004;
inline constexpr int kPort = 40005;
inline constexpr int kAddressLabel = 40006;
inline constexpr int kAddress = 40007;
inline constexpr int kAccountLabel = 40008;
inline constexpr int kAccount = 40009;  // mirrors the address, never read
inline constexpr int kPasswordLabel = 40010;
inline constexpr int kPassword = 40011;
inline constexpr int kOk = 40012;
inline constexpr int kInboxAddressLabel = 40013;
inline constexpr int kInboxGroup = 40014;

inline constexpr int kPageIcon = 103;

const platform::DialogTemplate& Template();

}  // namespace gps_mailbox_page
