/*
 * Gives the shared coordinate range check the send page's three longitude and three latitude
 * edits, together with the degree limit of each axis.
 */
#include "pages/wireless/send_page_coordinates.h"

#include "pages/coordinate_range.h"
#include "resources/templates/send_page_template.h"

using namespace send_page;

namespace {

// 180 and 90 are the highest degrees for longitude and latitude.
constexpr CoordinateEdits kCoordinateEdits{{kLonDeg, kLonMin, kLonSec, 180}, {kLatDeg, kLatMin, kLatSec, 90}};

}  // namespace

// AxisOf finds no axis for any other id, so only these six edits are checked.
bool IsSendPageCoordinateEdit(int id) { return kCoordinateEdits.AxisOf(id) != nullptr; }

void CheckSendPageCoordinate(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage)
{
    CheckCoordinateRange(kCoordinateEdits, dialog, host, id, uiLanguage, false);
}
