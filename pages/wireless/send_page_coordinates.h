#pragma once

#include "platform/dialog.h"
#include "platform/host.h"

// The six coordinate edits of the send page, checked on every text change and corrected
// in place without a message. Degrees of 180 (longitude) or 90 (latitude) allow no
// minutes or seconds.
bool IsSendPageCoordinateEdit(int id);
void CheckSendPageCoordinate(platform::Dialog& dialog, platform::Host& host, int id, int uiLanguage);
