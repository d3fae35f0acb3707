#include "platform/standard_offset.h"

#include <algorithm>
#include <ctime>

namespace platform {
namespace {

constexpr int kSecondsPerMinute = 60;

// The local UTC offset, in seconds, at noon UTC on the first day of a month.
long OffsetSecondsOn(int year, int month)
{
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month;
    noon.tm_mday = 1;
    noon.tm_hour = 12;
    const std::time_t at = timegm(&noon);
    std::tm local{};
    if (localtime_r(&at, &local) == nullptr) return 0;
    return local.tm_gmtoff;
}

}  // namespace

int SystemStandardOffsetMinutes()
{
    tzset();  // localtime_r need not look at a changed TZ by itself
    const std::time_t now = std::time(nullptr);
    std::tm today{};
    if (localtime_r(&now, &today) == nullptr) return 0;
    // Daylight saving moves clocks ahead in summer, on either side of the equator, so the
    // standard offset is the smaller of this year's January and July offsets. Taken this
    // way rather than from tm_isdst, it also holds where the database marks winter as the
    // saving time.
    constexpr int kJanuary = 0;
    constexpr int kJuly = 6;
    const int year = today.tm_year + 1900;
    const long standard = std::min(OffsetSecondsOn(year, kJanuary), OffsetSecondsOn(year, kJuly));
    return static_cast<int>(standard / kSecondsPerMinute);
}

}  // namespace platform
