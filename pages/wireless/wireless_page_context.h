#pragma once

#include <cstdint>

#include "core/app_state.h"
#include "core/operator_presets.h"
#include "platform/host.h"

// What the wireless parameter page's parts share while the page is open.
struct WirelessPageContext {
    AppState& state;
    platform::Host& host;
    // The selected model's wireless capability, read once when the page opens.
    std::uint8_t camWirelessFunc = 0;

    bool IsWifi() const { return camWirelessFunc == kCamWirelessWifi; }
    bool IsManual() const { return state.sSendSet.byOperatorCountry == kManualOperatorCountry; }
    bool IsRemoteOn() const { return state.sSendSet.byRemoteSwitch == 1; }
    // The user types the network parameters: by choice, or because the operator (one the
    // presets have no APN for, or a stored one the list does not offer) brings none.
    bool TypesNetwork() const
    {
        const SendSettings& record = state.sSendSet;
        return IsManual() || !HasNetworkPreset(record.byOperatorCountry, record.byOperator);
    }
};
