#pragma once

#include <cstdint>

#include "platform/dialog.h"
#include "platform/host.h"

// The degree, minute and second edits of one coordinate, and its largest degree.
struct CoordinateAxis {
    int degrees;
    int minutes;
    int seconds;
    std::uint16_t maxDegrees;
};

// A page's longitude and latitude edits.
struct CoordinateEdits {
    CoordinateAxis longitude;
    CoordinateAxis latitude;

    const CoordinateAxis* AxisOf(int id) const;
};

// Keeps edit `id` of `edits` within its range, checked on every text change: degrees up to
// 180 (longitude) or 90 (latitude), one less when minutes or seconds are set; minutes and
// seconds up to 59, none at the largest degree. A value above the maximum is warned about
// only when `warn` is set.
void CheckCoordinateRange(const CoordinateEdits& edits, platform::Dialog& dialog, platform::Host& host, int id,
                          int uiLanguage, bool warn);
