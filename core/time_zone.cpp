#include "core/time_zone.h"

#include <algorithm>
#include <ctime>

int SystemLocalHourAtEpoch()
{
    tzset();  // pick up a TZ that changed since the last conversion
    const std::time_t epoch = 0;
    std::tm local{};
    if (localtime_r(&epoch, &local) == nullptr) {
        return 0;
    }
    return local.tm_hour;
}

std::uint8_t PcTimeZoneIndex(int localHourAtEpoch)
{
    constexpr int kHoursPerDay = 24;
    constexpr int kMaxOffset = 12;
    // Past noon at the epoch the local date was still 31 December: a zone west of UTC.
    const int offset = localHourAtEpoch <= kMaxOffset ? localHourAtEpoch : localHourAtEpoch - kHoursPerDay;
    return static_cast<std::uint8_t>(std::clamp(offset, -kMaxOffset, kMaxOffset) + kMaxOffset);
}
