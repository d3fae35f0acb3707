/*
 * Works out the upper bound of a coordinate degree, minute or second edit from the values in its
 * sibling edits, then leaves clamping to CheckRange with a minimum of 0. The bounds keep the total
 * within the axis maximum.
 */
#include "pages/coordinate_range.h"

#include "pages/checks.h"
#include "pages/host_trace.h"

namespace {

constexpr std::uint16_t kLastMinute = 59;

long NumberIn(const platform::Dialog& dialog, int id) { return ParseLeadingNumber(dialog.Text(id)); }

}  // namespace

// Longitude is checked before latitude; an id in neither axis gives nullptr, and the caller then
// does nothing.
const CoordinateAxis* CoordinateEdits::AxisOf(int id) const
{
    for (const CoordinateAxis* axis : {&longitude, &latitude}) {
        if (id == axis->degrees || id == axis->minutes || id == axis->seconds) return axis;
    }
    return nullptr;
}

void CheckCoordinateRange(const CoordinateEdits& edits, platform::Dialog& dialog, platform::Host& host, int id,
                          int uiLanguage, bool warn)
{
    const CoordinateAxis* axis = edits.AxisOf(id);
    if (axis == nullptr) return;
    std::uint16_t maximum = 0;
    if (id == axis->degrees) {
        const long minutes = NumberIn(dialog, axis->minutes);
        const long seconds = NumberIn(dialog, axis->seconds);
        TraceLine(HostTrace(host), "iMin = %ld, uwMaxVal = %ld\n", minutes, seconds);
        // Example for longitude, with maxDegrees 180: once minutes is 30, degrees may go no higher
        // than 179.
        maximum = minutes > 0 || seconds > 0 ? axis->maxDegrees - 1 : axis->maxDegrees;
    } else {
        // At the largest degree, minutes and seconds must be 0; below it they may go up to 59.
        maximum = NumberIn(dialog, axis->degrees) == axis->maxDegrees ? 0 : kLastMinute;
    }
    CheckRange(dialog, host, id, {0, maximum, warn}, uiLanguage);
}
