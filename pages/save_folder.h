#pragma once

#include <string>

#include "core/app_state.h"
#include "platform/dialog.h"
#include "platform/host.h"

// Browse beside a page's read-only save-folder box: the picker opens at the save folder (or,
// when that is gone, where the removable volumes are); the folder the user picks becomes the
// save folder, shows in the box and is remembered for later runs; a cancelled picker changes
// nothing.
void BrowseForSaveFolder(platform::Dialog& dialog, platform::Host& host, AppState& state, int folderBoxId);

// Where Browse opens: the save folder while it exists, else the one removable volume or the
// folder the several are mounted in, else empty (the picker's own start).
std::string BrowseStartFolder(const AppState& state, const platform::Host& host);
