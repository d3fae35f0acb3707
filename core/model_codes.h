#pragma once

#include <cstdint>

// Codes of the models the main page offers (group 2, slot in the low byte).
namespace model {

inline constexpr std::uint16_t kNanoA = 0x0200;
inline constexpr std::uint16_t kNanoB = 0x0201;
inline constexpr std::uint16_t kNanoAWifi = 0x0202;
inline constexpr std::uint16_t kTc460 = 0x0203;
inline constexpr std::uint16_t kTc4604G = 0x0204;
inline constexpr std::uint16_t kTc580 = 0x0205;
inline constexpr std::uint16_t kTc5804G = 0x0206;
inline constexpr std::uint16_t kTc5805G = 0x0207;
inline constexpr std::uint16_t kTc5904G = 0x0208;
inline constexpr std::uint16_t kTc5905G = 0x0209;
inline constexpr std::uint16_t kTc5704G = 0x020A;
inline constexpr std::uint16_t kTc570Wifi = 0x020B;

// TC-580, TC-580-4G, TC-580-5G.
constexpr bool IsTc580Line(std::uint16_t code) { return code >= kTc580 && code <= kTc5805G; }
// TC-590-4G, TC-590-5G, TC-570-4G, TC-570-WIFI.
constexpr bool IsTc590Or570Line(std::uint16_t code) { return code >= kTc5904G && code <= kTc570Wifi; }
// TC-580 through TC-570-WIFI: the newer family-2 cameras.
constexpr bool IsTc580Onwards(std::uint16_t code) { return code >= kTc580 && code <= kTc570Wifi; }
// NANO-A, NANO-A-WIFI, TC-460, TC-460-4G: the models with an LED brightness choice.
constexpr bool IsLedBrightnessModel(std::uint16_t code)
{
    return code == kNanoA || code == kNanoAWifi || code == kTc460 || code == kTc4604G;
}

}  // namespace model
