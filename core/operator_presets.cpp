/*
 * Looks up the operator preset tables by country and slot, and copies a chosen preset's texts into
 * the send record. Network and Mms check both indexes. When either index is out of range they
 * return a shared all-empty preset, so HasNetworkPreset and both copy functions read the result
 * without a bounds check of their own.
 */
#include "core/operator_presets.h"

#include "core/fixed_text.h"
#include "core/operator_presets_table.h"

namespace presets {

namespace {

// These fallbacks live at namespace scope, so Network and Mms can return references to them.
constexpr NetworkPreset kNoNetworkPreset{"", "", ""};
constexpr MmsPreset kNoMmsPreset{"", "", "", "", "", ""};

constexpr bool InRange(int country, int operatorSlot)
{
    // Negative indexes are rejected too, so -1 falls back to the empty preset instead of indexing
    // before the table.
    return country >= 0 && country < kCountryCount && operatorSlot >= 0 && operatorSlot < kOperatorSlots;
}

}  // namespace

const NetworkPreset& Network(int country, int operatorSlot)
{
    return InRange(country, operatorSlot) ? kNetworkTable[country][operatorSlot] : kNoNetworkPreset;
}

const MmsPreset& Mms(int country, int operatorSlot)
{
    return InRange(country, operatorSlot) ? kMmsTable[country][operatorSlot] : kNoMmsPreset;
}

}  // namespace presets

bool HasNetworkPreset(int country, int operatorSlot)
{
    // An out-of-range country or slot yields the empty preset, so this returns false for it.
    return presets::Network(country, operatorSlot).apn[0] != '\0';
}

void CopyMmsPreset(SendSettings& record, int country, int operatorSlot)
{
    const presets::MmsPreset& preset = presets::Mms(country, operatorSlot);
    MmsSettings& mms = record.sMmsSet;
    SetFieldText(mms.szUrl, preset.url, presets::kMmsUrlLength);
    SetFieldText(mms.szApn, preset.apn, presets::kMmsApnLength);
    SetFieldText(mms.szGateway, preset.gateway, presets::kMmsGatewayLength);
    SetFieldText(mms.szPort, preset.port, presets::kMmsPortLength);
    SetFieldText(mms.szAccount, preset.account, presets::kMmsAccountLength);
    SetFieldText(mms.szPassword, preset.password, presets::kMmsPasswordLength);
}

void CopyNetworkPreset(SendSettings& record, int country, int operatorSlot)
{
    const presets::NetworkPreset& preset = presets::Network(country, operatorSlot);
    SmtpSettings& network = record.sSmtpSet;
    SetFieldText(network.szWLNetApN, preset.apn, presets::kApnLength);
    SetFieldText(network.szWLNetAccount, preset.account, presets::kNetworkAccountLength);
    SetFieldText(network.szWLNetPassword, preset.password, presets::kNetworkPasswordLength);
}
