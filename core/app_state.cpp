#include "core/app_state.h"

#include <string>

std::uint8_t GetCamWirelessFunc(const AppState& state, const TraceFn& trace)
{
    const std::uint8_t value = catalogue::Lookup(state.ModelGroup, state.ModelIndex).camWirelessFunc;
    if (trace) trace("CamWirelessFunc = " + std::to_string(value) + "\n");
    return value;
}

void SelectModel(AppState& state, int slot)
{
    state.ModelIndex = slot;
    state.ModelCode = catalogue::CodeOf(state.ModelGroup, slot);
    const catalogue::Slot entry = catalogue::Lookup(state.ModelGroup, slot);
    state.ModelPictureId = entry.pictureId;
    state.CameraLayoutId = entry.cameraLayoutId;
}
