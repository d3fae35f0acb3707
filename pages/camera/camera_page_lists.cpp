/*
 * Builds the numeric drop-downs, clearing each one first so a refill never appends to old entries.
 */
#include "pages/camera/camera_page_lists.h"

#include <string>

#include "pages/camera/camera_page_context.h"
#include "resources/templates/camera_page_template.h"

void FillNumbers(platform::Dialog& dialog, int id, int first, int last)
{
    dialog.ClearEntries(id);
    for (int number = first; number <= last; ++number) dialog.AddEntry(id, std::to_string(number));
}

void FillIntervalValues(platform::Dialog& dialog, int unit)
{
    if (unit == kIntervalUnitSec) {
        FillNumbers(dialog, camera_page::kIntervalValue, 0, 59);
    } else {
        // Minutes start at 1, so a position is minutes minus one, matching the stored-minus-one
        // encoding.
        FillNumbers(dialog, camera_page::kIntervalValue, 1, 60);
    }
}
