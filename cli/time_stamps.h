#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "cli/card.h"

// What Generate takes from the PC's clock when it writes a file: the camera clock in
// menu.dat and the time of writing in CFG.BIN. Two cards made alike differ only there,
// so diff leaves these out unless asked for all.

// The setting key of a stamp ("Clock", "sTime").
bool IsTimeStamp(std::string_view key);

// The file's unscrambled bytes with the stamps' bytes zeroed.
std::vector<std::uint8_t> WithoutTimeStamps(const CardSettingsFile& file);
