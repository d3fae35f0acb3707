#pragma once

#include "core/send_record.h"

// Mobile network settings of the operators the wireless page offers, by country
// (0..42) and operator slot (0..9). Generated from public APN data by
// tools/operator_presets; an empty text means no value.
namespace presets {

inline constexpr int kCountryCount = 43;
inline constexpr int kOperatorSlots = 10;

struct NetworkPreset {
    const char* apn;
    const char* account;
    const char* password;
};

struct MmsPreset {
    const char* url;
    const char* apn;
    const char* gateway;
    const char* port;
    const char* account;
    const char* password;
};

// Out-of-range indexes give an all-empty preset.
const NetworkPreset& Network(int country, int operatorSlot);
const MmsPreset& Mms(int country, int operatorSlot);

}  // namespace presets

// Whether the operator's slot carries a network APN; without one the user types the
// network parameters.
bool HasNetworkPreset(int country, int operatorSlot);

// Copy a preset into the record; an empty cell clears its field.
void CopyMmsPreset(SendSettings& record, int country, int operatorSlot);
void CopyNetworkPreset(SendSettings& record, int country, int operatorSlot);
