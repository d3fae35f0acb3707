#pragma once

#include "pages/camera/camera_page_context.h"
#include "platform/dialog.h"

// Sets every text of the camera setup page and selects the current record's values,
// correcting out-of-range values where a list has a fix-up (the record takes the fix
// too). With refreshOnly the lists keep their entries and only the selections are set
// again, except the interval value list, which the caller has cleared and which is
// always rebuilt.
void PopulateCameraPage(platform::Dialog& dialog, CameraPageContext& context, bool refreshOnly);

// Which controls are shown and enabled for the model and the record's values.
void ApplyCameraPageStates(platform::Dialog& dialog, const CameraPageContext& context);
