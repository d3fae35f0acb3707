/*
 * Reacts to drop-down picks that other controls depend on: a new interval unit rebuilds and
 * reselects the value list, and a row's off/on switch enables or disables its group.
 */
#include "pages/camera/camera_page_changes.h"

#include <algorithm>

#include "pages/camera/camera_page_groups.h"
#include "pages/camera/camera_page_lists.h"

using namespace camera_page;

void OnIntervalUnitPicked(platform::Dialog& dialog, CameraPageContext& context)
{
    const int unit = dialog.SelectedEntry(kIntervalUnit);
    // A repeat pick of the current unit, or a position that is neither seconds nor minutes,
    // changes nothing.
    if (unit == context.intervalUnit || (unit != kIntervalUnitSec && unit != kIntervalUnitMin)) return;
    const int position = dialog.SelectedEntry(kIntervalValue);
    FillIntervalValues(dialog, unit);
    if (unit == kIntervalUnitMin) {
        // Seconds position p shows p and minutes position q shows q+1, so 30 seconds at position
        // 30 becomes minutes position 29; going back, 60 minutes at position 59 is capped at
        // seconds position 59.
        dialog.SelectEntry(kIntervalValue, std::max(position, 1) - 1);
    } else {
        dialog.SelectEntry(kIntervalValue, std::min(position + 1, 59));
    }
    context.intervalUnit = unit;
}

void OnRowSwitchPicked(platform::Dialog& dialog, const CameraPageContext& context, int id)
{
    const int position = dialog.SelectedEntry(id);
    switch (id) {
    case kTimer1: EnableAll(dialog, kTimer1Group, position == 1); break;
    case kTimer2: EnableAll(dialog, kTimer2Group, position == 1); break;
    case kSerialNumber: EnableAll(dialog, kSerialGroup, position == 1); break;
    case kTimeLapse: EnableAll(dialog, kTimeLapseGroup, position == TimeLapseOnPosition(context.line)); break;
    default: break;
    }
}
