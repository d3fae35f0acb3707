/*
 * Drives the parameter-option, country and operator lists of the wireless page and copies the
 * chosen operator's presets into context.state.sSendSet. FillOperatorSection sets up all three
 * lists for manual input or presets. FillCountryList and FillOperatorList each refill one list.
 * The Apply functions read the two list selections back and pass them to CopyMmsPreset and
 * CopyNetworkPreset. Country entries are added in index order, so the record's byOperatorCountry
 * serves directly as the list position.
 */
#include "pages/wireless/operator_section.h"

#include "core/operator_presets.h"
#include "pages/wireless/operator_names.h"
#include "pages/wireless/wireless_fields.h"
#include "pages/host_trace.h"

using namespace wireless_page;

namespace {

// Positions in the parameter-option list, in the order that operator_names gives its entries.
constexpr int kSelectOperator = 0;
constexpr int kManualInput = 1;
constexpr int kFrance = 20;
// Passed to SelectEntry to leave the operator list with nothing selected.
constexpr int kNoSelection = -1;

// The lists show one fixed entry and select it, so a later read gets position 0 rather than -1.
void FillWithOthers(platform::Dialog& dialog, int id, int language)
{
    dialog.ClearEntries(id);
    dialog.AddEntry(id, operator_names::kOthers.In(language));
    dialog.SelectEntry(id, 0);
}

void AddCountries(platform::Dialog& dialog, int language)
{
    dialog.ClearEntries(kCountry);
    for (int country = 0; country < operator_names::kCountryCount; ++country)
        dialog.AddEntry(kCountry, operator_names::CountryName(country).In(language));
}

// Fills the country's offered operators and gives the position of the stored operator. A
// stored operator the list does not offer selects nothing, so that no preset replaces the
// card's values until the user picks one; only France's third, offered on some models,
// falls back to the first.
int AddOperators(platform::Dialog& dialog, const WirelessPageContext& context)
{
    const SendSettings& record = context.state.sSendSet;
    const int country = record.byOperatorCountry;
    const int offered = operator_names::OfferedOperatorCount(country, context.state.ModelCode);
    dialog.ClearEntries(kOperator);
    for (int slot = 0; slot < offered; ++slot)
        dialog.AddEntry(kOperator, operator_names::OperatorName(country, slot).In(context.state.UiLanguage));
    // For example, France on a model with only 2 offered operators and a stored byOperator of 2
    // gets 0; any other country storing 5 where 3 are offered gets -1.
    if (record.byOperator < offered) return record.byOperator;
    return country == kFrance ? 0 : kNoSelection;
}

struct ListSelection {
    int country;
    int operatorSlot;
};

ListSelection SelectedOperator(const platform::Dialog& dialog, WirelessPageContext& context)
{
    // SelectedEntry gives -1 for a list with nothing selected; callers test the operator slot for
    // that.
    const ListSelection selection{dialog.SelectedEntry(kCountry), dialog.SelectedEntry(kOperator)};
    TraceLine(HostTrace(context.host), "lCountrySel = %d, lrOperatorIndex = %d\n", selection.country, selection.operatorSlot);
    return selection;
}

}  // namespace

void FillOperatorSection(platform::Dialog& dialog, WirelessPageContext& context, bool manual)
{
    const int language = context.state.UiLanguage;
    if (manual) {
        dialog.SelectEntry(kParameterOption, kManualInput);
        dialog.Enable(kCountry, false);
        FillWithOthers(dialog, kCountry, language);
        dialog.Enable(kOperator, false);
        FillWithOthers(dialog, kOperator, language);
        return;
    }
    dialog.SelectEntry(kParameterOption, kSelectOperator);
    dialog.Enable(kCountry, true);
    // The flag is cleared before refilling, so the 43 entries are rebuilt only once each time
    // someone sets it.
    if (context.state.CountryListRefill) {
        context.state.CountryListRefill = false;
        AddCountries(dialog, language);
    }
    dialog.SelectEntry(kCountry, context.state.sSendSet.byOperatorCountry);
    dialog.Enable(kOperator, true);
    const int position = AddOperators(dialog, context);
    // This stores France's fallback to 0 back in the record; with no selection the stored
    // byOperator is left unchanged.
    if (position != kNoSelection) context.state.sSendSet.byOperator = static_cast<std::uint8_t>(position);
    dialog.SelectEntry(kOperator, position);
}

void ApplyMmsPreset(platform::Dialog& dialog, WirelessPageContext& context)
{
    const ListSelection selection = SelectedOperator(dialog, context);
    if (selection.operatorSlot < 0) return;
    CopyMmsPreset(context.state.sSendSet, selection.country, selection.operatorSlot);
}

void ApplyNetworkPreset(platform::Dialog& dialog, WirelessPageContext& context)
{
    const ListSelection selection = SelectedOperator(dialog, context);
    // Unlike the MMS preset, the copy waits for a preset to exist, so typed network values survive
    // choosing an operator without one.
    if (!HasNetworkPreset(selection.country, selection.operatorSlot)) return;
    SendSettings& record = context.state.sSendSet;
    CopyNetworkPreset(record, selection.country, selection.operatorSlot);
    // Under any other method the network fields on screen are not refreshed here.
    if (record.bySendBy == send_by::kEmail) wireless_fields::ShowNetworkValues(dialog, record);
}

void ApplyPickedOperator(platform::Dialog& dialog, WirelessPageContext& context)
{
    const ListSelection selection = SelectedOperator(dialog, context);
    if (selection.operatorSlot < 0) return;
    CopyMmsPreset(context.state.sSendSet, selection.country, selection.operatorSlot);
    CopyNetworkPreset(context.state.sSendSet, selection.country, selection.operatorSlot);
}

void FillCountryList(platform::Dialog& dialog, WirelessPageContext& context)
{
    const int language = context.state.UiLanguage;
    if (context.IsManual()) {
        FillWithOthers(dialog, kCountry, language);
        return;
    }
    AddCountries(dialog, language);
    dialog.SelectEntry(kCountry, context.state.sSendSet.byOperatorCountry);
}

void FillOperatorList(platform::Dialog& dialog, WirelessPageContext& context)
{
    if (context.IsManual()) {
        FillWithOthers(dialog, kOperator, context.state.UiLanguage);
        return;
    }
    // Unlike FillOperatorSection, this leaves the record's byOperator as stored, even when France
    // falls back to position 0.
    dialog.SelectEntry(kOperator, AddOperators(dialog, context));
}
