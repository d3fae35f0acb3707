#pragma once

#include <cstddef>

#include "core/operator_presets.h"

// The preset tables themselves, written by tools/operator_presets into
// operator_presets_table.cpp; read them through presets::Network and presets::Mms.
namespace presets {

extern const NetworkPreset kNetworkTable[kCountryCount][kOperatorSlots];
extern const MmsPreset kMmsTable[kCountryCount][kOperatorSlots];

// The most bytes the wireless page keeps of each preset field. The generator leaves out
// any value longer than these, so a preset never arrives cut short.
inline constexpr std::size_t kApnLength = 59;
inline constexpr std::size_t kNetworkAccountLength = 31;
inline constexpr std::size_t kNetworkPasswordLength = 31;
inline constexpr std::size_t kMmsUrlLength = 60;
inline constexpr std::size_t kMmsApnLength = 60;
inline constexpr std::size_t kMmsGatewayLength = 16;
inline constexpr std::size_t kMmsPortLength = 4;
inline constexpr std::size_t kMmsAccountLength = 32;
inline constexpr std::size_t kMmsPasswordLength = 32;

}  // namespace presets
