#pragma once

#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"

// Sets every text of the wireless page in the current language and fills its lists.
// `relabel` 0 is the first fill while the page opens; 1 follows a language change and
// keeps every choice the lists hold. Of visibility it only hides the factory-test box.
void AppUiStringSet_WinWirelessParamSet(platform::Dialog& dialog, WirelessPageContext& context, int relabel);
