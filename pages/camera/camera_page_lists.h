#pragma once

#include <cstdint>

#include "platform/dialog.h"

// PirInterval: bit 7 set means seconds 0-59 in bits 0-6; clear means minutes 1-60,
// stored minus one.
inline constexpr std::uint8_t kIntervalSecondsBit = 0x80;
inline constexpr std::uint8_t kIntervalValueMask = 0x7F;

// Empties a drop-down and adds the numbers first..last in decimal.
void FillNumbers(platform::Dialog& dialog, int id, int first, int last);

// The interval value list for a unit: 0-59 for seconds, 1-60 for minutes.
void FillIntervalValues(platform::Dialog& dialog, int unit);
