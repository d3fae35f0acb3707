#pragma once

#include <cstdint>

#include "core/app_state.h"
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
};
