#pragma once

#include "pages/camera/camera_page_context.h"
#include "platform/dialog.h"

// Copies the page's controls into the current record: each drop-down's position
// (0xFF when nothing is selected), the numbers typed into the edits (an edit without a
// number leaves its field as it was), and for family 2 the time zone.
void ReadCameraPage(platform::Dialog& dialog, CameraPageContext& context);
