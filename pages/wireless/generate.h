#pragma once

#include "core/app_state.h"
#include "platform/dialog.h"
#include "platform/host.h"

// Generate on the send settings page: completes the record from the page, checks it in a
// fixed order and refuses at the first failure with a warning, else writes CFG.BIN into
// the save folder, reads it back and says whether that worked. The page stays open.
void GenerateSendSettings(platform::Dialog& dialog, AppState& state, platform::Host& host);
