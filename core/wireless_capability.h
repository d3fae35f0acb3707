#pragma once

#include <cstdint>

// The wireless capability of a camera model, as the catalogue gives it.
inline constexpr std::uint8_t kCamWirelessWifi = 1;
inline constexpr std::uint8_t kCamWireless3g = 3;
inline constexpr std::uint8_t kCamWireless4g = 4;

// Wi-Fi, 3G and 4G models have the wireless pages and a CFG.BIN; models without wireless
// (0) and the dormant one (2) have neither.
constexpr bool HasWirelessPages(std::uint8_t capability)
{
    return capability == kCamWirelessWifi || capability == kCamWireless3g || capability == kCamWireless4g;
}
