#pragma once

#include <cstdint>

// The wireless page's send-method list leaves out MMS always and FTP on the Wi-Fi
// model (capability 1); these convert between a list position and bySendBy.

// Position -1 (nothing selected) gives Off.
std::uint8_t SendByFromSendOption(int position, std::uint8_t camWirelessFunc);
int SendOptionFromSendBy(std::uint8_t sendBy, std::uint8_t camWirelessFunc);
