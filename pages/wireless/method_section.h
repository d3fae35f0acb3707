#pragma once

#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"

// Which of the wireless page's groups are enabled, shown and filled for the send method
// in the record; run at opening, after every method change and on the change to manual
// input.
void RefreshSendMethodSection(platform::Dialog& dialog, WirelessPageContext& context);

// The network fields after an operator pick: open for typing, in plain text, when the
// operator brings no network preset; else disabled and masked as presets are.
void ApplyNetworkFieldState(platform::Dialog& dialog, const WirelessPageContext& context);

// The FTP / cloud group's caption and first three labels for AppState::eFtpEditUse
// (0 FTP, 1 camera cloud system); other values leave them as they are.
void LabelFtpGroup(platform::Dialog& dialog, const WirelessPageContext& context);
