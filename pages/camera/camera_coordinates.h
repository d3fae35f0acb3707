#pragma once

#include "platform/dialog.h"
#include "platform/host.h"

// The six coordinate edits of template 113, checked on every text change. A degree
// value of 180 (longitude) or 90 (latitude) allows no minutes or seconds. A value above
// the maximum is warned about only when `warn` is set (the user typed it); a value the
// check replaced is selected, so that the next key typed replaces it.
bool IsCoordinateEdit(int id);
void CheckCoordinateEdit(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage, bool warn);
