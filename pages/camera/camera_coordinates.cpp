/*
 * Routes the camera page's six coordinate edits to the shared coordinate range check, using this
 * page's control ids and degree maxima of 180 and 90.
 */
#include "pages/camera/camera_coordinates.h"

#include <string>

#include "pages/coordinate_range.h"
#include "resources/templates/camera_page_template.h"

using namespace camera_page;

namespace {

// Each axis lists its degree, minute and second edit ids, then its degree maximum; ids on neither
// axis are not coordinate edits.
constexpr CoordinateEdits kCoordinateEdits{{kLonDeg, kLonMin, kLonSec, 180}, {kLatDeg, kLatMin, kLatSec, 90}};

}  // namespace

bool IsCoordinateEdit(int id) { return kCoordinateEdits.AxisOf(id) != nullptr; }

void CheckCoordinateEdit(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage, bool warn)
{
    if (!IsCoordinateEdit(id)) return;
    const std::string typed = dialog.Text(id);
    CheckCoordinateRange(kCoordinateEdits, dialog, host, id, uiLanguage, warn);
    // The text is compared with what was typed so that only a replaced value gets selected.
    if (dialog.Text(id) != typed) dialog.SelectText(id);
}
