#pragma once

#include <cstdint>

// Time-zone index 0-24 (UTC-12 ... UTC+12, 12 = UTC) from the PC zone's standard UTC
// offset in minutes. Minutes of the offset are dropped (UTC-03:30 is UTC-03); offsets
// beyond twelve hours either way are held at the ends of the list.
std::uint8_t PcTimeZoneIndex(int standardOffsetMinutes);
