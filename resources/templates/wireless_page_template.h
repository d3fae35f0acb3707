#pragma once

#include "platform/dialog_template.h"

// Template 114, the wireless parameter page.
namespace wireless_page {

inline constexpr int kTemplateId = 114;

// Top: send method and parameter option, with the factory-test box kept hidden between them.
inline constexpr int kTopGroup = 40000;
inline constexpr int kFactoryTest = 40001;
inline constexpr int kSendMethodLabel = 40002;
inline constexpr int kSendMethod = 40004;
inline constexpr int kParameterOptionLabel = 40031;
inline constexpr int kParameterOption = 40060;
inline constexpr int kFactoryTestLabel = 40057;
inline constexpr int kFactoryTestPortLabel = 40059;

// Operator selection.
inline constexpr int kOperatorGroup = 40006;
inline constexpr int kCountryLabel = 40007;
inline constexpr int kOperatorLabel = 40008;
inline constexpr int kCountry = 40009;
inline constexpr int kOperator = 40010;

// MMS parameters.
inline constexpr int kMmsGroup = 40011;
inline constexpr int kMmsUrlLabel = 40012;
inline constexpr int kMmsUrl = 40013;
inline constexpr int kMmsApnKind = 40014;  // a disabled drop-down standing for the APN label
inline constexpr int kMmsApn = 40015;
inline constexpr int kMmsGatewayLabel = 40016;
inline constexpr int kMmsGateway = 40017;
inline constexpr int kMmsPortLabel = 40018;
inline constexpr int kMmsPort = 40019;
inline constexpr int kMmsAccountLabel = 40020;
inline constexpr int kMmsAccount = 40021;
inline constexpr int kMmsPassword = 40022;
inline constexpr int kMmsPasswordLabel = 40023;

// Network settings and the outbox, inside the mail-parameters group.
inline constexpr int kMailGroup = 40024;
inline constexpr int kNetworkGroup = 40005;
inline constexpr int kNetApnLabel = 40025;
inline constexpr int kNetAccountLabel = 40026;
inline constexpr int kNetApn = 40027;
inline constexpr int kNetAccount = 40028;
inline constexpr int kNetPasswordLabel = 40029;
inline constexpr int kNetPassword = 40030;
inline constexpr int kOutboxGroup = 40032;
inline constexpr int kOutboxServerLabel = 40033;
inline constexpr int kOutboxServer = 40034;
inline constexpr int kOutboxPortLabel = 40035;
inline constexpr int kOutboxPort = 40036;
inline constexpr int kOutboxAddressLabel = 40037;
inline constexpr int kOutboxAddress = 40038;
inline constexpr int kOutboxAccountLabel = 40039;
inline constexpr int kOutboxAccount = 40040;
inline constexpr int kOutboxPasswordLabel = 40041;
inline constexpr int kOutboxPassword = 40042;
inline constexpr int kGpsMailbox = 40003;

// The shared FTP / camera cloud group.
inline constexpr int kFtpGroup = 40046;
inline constexpr int kFtpServerLabel = 40047;
inline constexpr int kFtpServer = 40048;  // cloud: registered mail
inline constexpr int kFtpPortLabel = 40049;
inline constexpr int kFtpPort = 40050;  // cloud: login password
inline constexpr int kFtpUserLabel = 40051;
inline constexpr int kFtpUser = 40052;  // cloud: SIM card phone number
inline constexpr int kFtpPassword = 40053;
inline constexpr int kFtpPasswordLabel = 40054;
inline constexpr int kFtpDirGroup = 40058;
inline constexpr int kFtpDirType = 40055;
inline constexpr int kFtpDir = 40056;

inline constexpr int kNextPage = 40043;
inline constexpr int kLanguageList = 40044;  // hidden
inline constexpr int kVersionText = 40045;   // hidden

inline constexpr int kPageIcon = 103;

const platform::DialogTemplate& Template();

}  // namespace wireless_page
