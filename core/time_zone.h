#pragma once

#include <cstdint>

// Local hour of the time value 0 (1970-01-01 00:00 UTC) in the system's time
// zone, honouring TZ.
int SystemLocalHourAtEpoch();

// Time-zone index 0-24 (UTC-12 ... UTC+12, 12 = UTC) from the local hour at
// the epoch. Minutes of the offset are dropped.
std::uint8_t PcTimeZoneIndex(int localHourAtEpoch);
