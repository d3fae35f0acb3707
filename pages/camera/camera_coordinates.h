#pragma once

#include "platform/dialog.h"
#include "platform/host.h"

// The six coordinate edits of template 113, checked on every text change. A degree
// value of 180 (longitude) or 90 (latitude) allows no minutes or seconds.
bool IsCoordinateEdit(int id);
void CheckCoordinateEdit(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage);
