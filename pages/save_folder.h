#pragma once

#include "core/app_state.h"
#include "platform/dialog.h"
#include "platform/host.h"

// Browse beside a page's read-only save-folder box: the folder the user picks becomes the
// save folder and shows in the box; a cancelled picker changes nothing.
void BrowseForSaveFolder(platform::Dialog& dialog, platform::Host& host, AppState& state, int folderBoxId);
