#pragma once

#include "core/app_state.h"
#include "platform/host.h"

// Shows one page after another, starting with the main page, until the main page is
// closed. Each page ends before the next opens, so going back and forth never nests.
int RunNavigation(AppState& state, platform::Host& host);
