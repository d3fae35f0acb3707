#pragma once

#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"

// What the wireless page does when the user changes one of its lists or types into a field.

void OnSendMethodPicked(platform::Dialog& dialog, WirelessPageContext& context);
void OnParameterOptionPicked(platform::Dialog& dialog, WirelessPageContext& context);
void OnCountryPicked(platform::Dialog& dialog, WirelessPageContext& context);
void OnOperatorPicked(platform::Dialog& dialog, WirelessPageContext& context);
void OnFtpDirTypePicked(platform::Dialog& dialog, WirelessPageContext& context);

// Digits-only filters of the port and SIM fields, and the outbox account mirroring the
// sender address.
void OnWirelessTextChanged(platform::Dialog& dialog, const WirelessPageContext& context, int id);
