#pragma once

#include "pages/wireless/wireless_page_context.h"
#include "platform/dialog.h"

// The operator selection of the wireless page: the parameter option, country and
// operator lists, and copying the chosen operator's presets into the record.

// Manual input: both lists disabled, holding only "Others". Presets: the countries (filled
// afresh when AppState::CountryListRefill is set) and the country's operators, with the
// record's country and operator selected.
void FillOperatorSection(platform::Dialog& dialog, WirelessPageContext& context, bool manual);

// Copy the presets of the country and operator selected in the lists into the record.
// The network preset also appears in the network fields when the method is Email.
// With no operator selected nothing is copied; an operator without a network preset
// leaves the record's network fields to what the user types.
void ApplyMmsPreset(platform::Dialog& dialog, WirelessPageContext& context);
void ApplyNetworkPreset(platform::Dialog& dialog, WirelessPageContext& context);
// The user picked an operator: both presets replace the record's values, empty ones too,
// so that no earlier operator's APN stays behind.
void ApplyPickedOperator(platform::Dialog& dialog, WirelessPageContext& context);

// Empty a list and fill it in the current language: "Others" alone under manual input,
// else the 43 countries, or the country's operators (France's third only on the TC-580
// cellular models, where a stored third operator elsewhere falls back to the first).
void FillCountryList(platform::Dialog& dialog, WirelessPageContext& context);
void FillOperatorList(platform::Dialog& dialog, WirelessPageContext& context);
