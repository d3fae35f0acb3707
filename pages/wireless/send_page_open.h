#pragma once

#include "core/app_state.h"
#include "platform/dialog.h"
#include "platform/host.h"

// Opening the send settings page.

// Caption and texts in the interface language, the six lists filled and each at its first
// entry, and the record's coordinates put into their eight controls.
void AppUiStringSet_WinSendSet(platform::Dialog& dialog, const AppState& state, platform::Host& host);

// The remote phone, box 40000 and, unless command 22 is declined, the remote e-mail
// follow `on`. Texts and the tick stay as they are.
void SetRemoteControlsEnabled(platform::Dialog& dialog, const AppState& state, bool on);

// Everything the page does when it opens, in order: the record from the shadow on later
// openings, the controls from the record, and what the send method and model allow.
void OpenSendPageControls(platform::Dialog& dialog, AppState& state, platform::Host& host);
