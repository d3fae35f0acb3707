/*
 * Lists of control ids that EnableAll switches together, used by the row-switch handler and by
 * ApplyCameraPageStates. The order inside the timer and serial groups matters, because populate
 * pairs each id with the record field at the same index.
 */
#pragma once

#include <array>
#include <span>

#include "platform/dialog.h"
#include "resources/templates/camera_page_template.h"

// Controls that a row's off/on drop-down enables and disables together.
namespace camera_page {

inline constexpr std::array<int, 6> kClockEdits{kYear, kMonth, kDay, kHour, kMinute, kSecond};
inline constexpr std::array<int, 4> kTimer1Group{kTimer1StartHour, kTimer1StartMin, kTimer1EndHour, kTimer1EndMin};
inline constexpr std::array<int, 4> kTimer2Group{kTimer2StartHour, kTimer2StartMin, kTimer2EndHour, kTimer2EndMin};
inline constexpr std::array<int, 4> kSerialGroup{kSerialChar1, kSerialChar2, kSerialChar3, kSerialChar4};
inline constexpr std::array<int, 3> kTimeLapseGroup{kTimeLapseHour, kTimeLapseMin, kTimeLapseSec};

inline void EnableAll(platform::Dialog& dialog, std::span<const int> ids, bool enabled)
{
    for (int id : ids) dialog.Enable(id, enabled);
}

}  // namespace camera_page
