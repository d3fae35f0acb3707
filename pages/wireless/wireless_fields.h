#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"
#include "resources/templates/wireless_page_template.h"

// The wireless page's fields in groups, and showing the record's values in them.
namespace wireless_fields {

using namespace wireless_page;

inline constexpr std::array kMmsFields{kMmsUrl, kMmsApn, kMmsGateway, kMmsPort, kMmsAccount, kMmsPassword};
inline constexpr std::array kNetworkFields{kNetApn, kNetAccount, kNetPassword};
// The outbox account is not here: it only mirrors the address and stays disabled.
inline constexpr std::array kOutboxFields{kOutboxServer, kOutboxPort, kOutboxAddress, kOutboxPassword};
// The directory field follows the directory type, so it is not here either.
inline constexpr std::array kFtpGroupFields{kFtpServer, kFtpPort, kFtpUser, kFtpPassword, kFtpDirType};
// The group box and the labels of the shared FTP / cloud group's first three fields.
inline constexpr std::array kFtpGroupFrame{kFtpGroup, kFtpServerLabel, kFtpPortLabel, kFtpUserLabel,
                                           kFtpServer, kFtpPort, kFtpUser};
// What only the FTP layout shows.
inline constexpr std::array kFtpOnly{kFtpPasswordLabel, kFtpPassword, kFtpDirGroup, kFtpDirType, kFtpDir};

// Byte limits of the fields: each takes no more than the record stores of it, so that what
// the user sees is what the card gets. Ports take five digits, enough for 65535.
inline constexpr int kPortDigits = 5;
inline constexpr int kNetApnLimit = 59;
inline constexpr int kNetTextLimit = 31;
inline constexpr int kOutboxPasswordLimit = 32;
// The FTP / cloud fields in each layout.
inline constexpr int kFtpServerLimit = 59;
inline constexpr int kFtpPortLimit = kPortDigits;
inline constexpr int kFtpUserLimit = 43;
inline constexpr int kFtpTextLimit = 31;
inline constexpr int kCloudTextLimit = 32;
inline constexpr int kSimCardLimit = 15;
inline constexpr int kFtpDirLimit = kFtpTextLimit;

template <std::size_t N>
void EnableAll(platform::Dialog& dialog, const std::array<int, N>& ids, bool enabled)
{
    for (int id : ids) dialog.Enable(id, enabled);
}

template <std::size_t N>
void ShowAll(platform::Dialog& dialog, const std::array<int, N>& ids, bool shown)
{
    for (int id : ids) dialog.Show(id, shown);
}

template <std::size_t N>
void BlankAll(platform::Dialog& dialog, const std::array<int, N>& ids)
{
    for (int id : ids) dialog.SetText(id, "");
}

template <std::size_t N>
void MaskAll(platform::Dialog& dialog, const std::array<int, N>& ids, bool masked)
{
    for (int id : ids) dialog.SetPasswordMask(id, masked);
}

// A port as its field shows it: decimal, or nothing for 0.
std::string PortText(std::int32_t port);

void ShowMmsValues(platform::Dialog& dialog, const SendSettings& record);
void ShowNetworkValues(platform::Dialog& dialog, const SendSettings& record);
void ShowOutboxValues(platform::Dialog& dialog, const SendSettings& record);
void ShowFtpValues(platform::Dialog& dialog, const SendSettings& record);
void ShowCloudValues(platform::Dialog& dialog, const SendSettings& record);

}  // namespace wireless_fields
