#include "pages/wireless/send_page_coordinates.h"

#include "pages/host_trace.h"
#include "pages/checks.h"
#include "resources/templates/send_page_template.h"

using namespace send_page;

namespace {

struct Axis {
    int degrees;
    int minutes;
    int seconds;
    std::uint16_t maxDegrees;
};

constexpr Axis kLongitude{kLonDeg, kLonMin, kLonSec, 180};
constexpr Axis kLatitude{kLatDeg, kLatMin, kLatSec, 90};
constexpr std::uint16_t kLastMinute = 59;

const Axis* AxisOf(int id)
{
    for (const Axis* axis : {&kLongitude, &kLatitude}) {
        if (id == axis->degrees || id == axis->minutes || id == axis->seconds) return axis;
    }
    return nullptr;
}

long NumberIn(const platform::Dialog& dialog, int id) { return ParseLeadingNumber(dialog.Text(id)); }

}  // namespace

bool IsSendPageCoordinateEdit(int id) { return AxisOf(id) != nullptr; }

void CheckSendPageCoordinate(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage)
{
    const Axis* axis = AxisOf(id);
    if (axis == nullptr) return;
    std::uint16_t maximum = 0;
    if (id == axis->degrees) {
        const long minutes = NumberIn(dialog, axis->minutes);
        const long seconds = NumberIn(dialog, axis->seconds);
        TraceLine(HostTrace(host), "iMin = %ld, uwMaxVal = %ld\n", minutes,
                      seconds);
        maximum = minutes == 0 && seconds == 0 ? axis->maxDegrees : axis->maxDegrees - 1;
    } else {
        maximum = NumberIn(dialog, axis->degrees) == axis->maxDegrees ? 0 : kLastMinute;
    }
    CheckRange(dialog, host, id, {0, maximum, false}, uiLanguage);
}
