#pragma once

#include "pages/camera/camera_page_context.h"
#include "platform/dialog.h"

// The user's picks in drop-downs that other controls depend on. Nothing is written to
// the record here; the page is read back on close, Default and Generate.

// Rebuilds the interval value list for the newly picked unit, keeping the number shown
// where the new unit has it (0 seconds becomes 1 minute, 60 minutes 59 seconds).
void OnIntervalUnitPicked(platform::Dialog& dialog, CameraPageContext& context);

// Timer1, Timer2, Serial Number and Time Lapse enable their own drop-downs when On; a
// pick in any other drop-down changes nothing.
void OnRowSwitchPicked(platform::Dialog& dialog, const CameraPageContext& context, int id);
