#pragma once

#include <cstdint>

#include "pages/texts.h"

// The send page's remote-interval list and byRemoteInterval. Position 0 is Remote Off
// (25). TC-580-4G and TC-580-5G leave out "0 Hours", so a position there is that many
// hours; on every other model position p is p - 1 hours.

const OptionList& RemoteIntervalList(std::uint16_t modelCode);

// The position that shows a stored interval: 0 … 24 their hour, 25 and above Remote Off.
int RemoteIntervalPosition(std::uint8_t interval, std::uint16_t modelCode);

// The interval a position stands for; Remote Off and no selection stand for 25.
std::uint8_t RemoteIntervalAt(int position, std::uint16_t modelCode);
