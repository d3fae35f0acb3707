#pragma once

#include "pages/texts.h"
#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"

// Next Page on the wireless page: the presets or the typed MMS parameters, then the
// fields the send method uses, into the record.
void ReadWirelessPage(platform::Dialog& dialog, WirelessPageContext& context);

// The first refusal of Next Page's checks, in their order, or nothing when all pass.
const TextPair* FirstWirelessRefusal(const WirelessPageContext& context);
