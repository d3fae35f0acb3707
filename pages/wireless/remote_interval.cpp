/*
 * Converts between positions in the send page's remote-interval list and the stored
 * byRemoteInterval hours. The hour is shifted by one on models whose list has "0 Hours" at
 * position 1.
 */
#include "pages/wireless/remote_interval.h"

#include "core/catalogue.h"
#include "core/send_record.h"
#include "pages/wireless/send_page_texts.h"

namespace {

constexpr std::uint8_t kLastHour = 24;

// The lists without "0 Hours" have nothing to shift.
int HourOffset(std::uint16_t modelCode) { return catalogue::IsExtendedRecordModel(modelCode) ? 0 : 1; }

}  // namespace

const OptionList& RemoteIntervalList(std::uint16_t modelCode)
{
    return catalogue::IsExtendedRecordModel(modelCode) ? send_texts::RemoteIntervalListWithoutZero()
                                                       : send_texts::RemoteIntervalList();
}

int RemoteIntervalPosition(std::uint8_t interval, std::uint16_t modelCode)
{
    // Example: an interval of 5 is at position 6 on a list with "0 Hours" and at position 5 on a
    // list without it.
    if (interval > kLastHour) return 0;
    return interval + HourOffset(modelCode);
}

std::uint8_t RemoteIntervalAt(int position, std::uint16_t modelCode)
{
    const int last = static_cast<int>(RemoteIntervalList(modelCode).Size()) - 1;
    // -1 (nothing selected) and positions past the list's last entry both give Off, so no
    // out-of-range hour is stored.
    if (position <= 0 || position > last) return kRemoteIntervalOff;
    return static_cast<std::uint8_t>(position - HourOffset(modelCode));
}
