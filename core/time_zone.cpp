#include "core/time_zone.h"

#include <algorithm>

std::uint8_t PcTimeZoneIndex(int standardOffsetMinutes)
{
    constexpr int kMinutesPerHour = 60;
    constexpr int kMaxOffset = 12;
    // Division truncates toward zero: the minutes of a half-hour zone are dropped.
    const int hours = standardOffsetMinutes / kMinutesPerHour;
    return static_cast<std::uint8_t>(std::clamp(hours, -kMaxOffset, kMaxOffset) + kMaxOffset);
}
