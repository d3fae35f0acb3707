#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/wireless_capability.h"

// The named camera models, with what their settings files look like: the menu.dat
// record of their menu family, and the size and layout flag of their CFG.BIN.
struct CameraModel {
    std::string_view name;
    std::uint16_t code = 0;
    std::uint16_t cameraLayoutId = 0;
    int menuFamily = 0;
    std::size_t menuSize = 0;
    std::size_t sendSize = 0;
    std::uint16_t structFlag = 0;
    std::uint8_t camWirelessFunc = 0;
    // Only models with Wi-Fi, 3G or 4G have wireless pages, so only they get a CFG.BIN.
    bool HasSendSettings() const { return HasWirelessPages(camWirelessFunc); }
};

// Every named model of the catalogue: those the program offers first, then the older ones.
std::vector<CameraModel> KnownModels();

// The model of that name among `models`, ignoring case; nullptr when there is none.
const CameraModel* FindModel(std::span<const CameraModel> models, std::string_view name);

// "A, B, C".
std::string ModelNames(const std::vector<const CameraModel*>& models);
