#include "core/app_state.h"

#include <string>

std::uint8_t GetCamWirelessFunc(const AppState& state, const TraceFn& trace)
{
    const std::uint8_t value = catalogue::Lookup(state.ModelGroup, state.ModelIndex).camWirelessFunc;
    if (trace) trace("CamWirelessFunc = " + std::to_string(value) + "\n");
    return value;
}

bool SetSaveFolder(AppState& state, const std::string& folder, const TraceFn& trace)
{
    constexpr std::size_t kMaxSaveFolderLength = 259;
    if (folder.size() > kMaxSaveFolderLength) {
        if (trace) trace("Folder longer than 259 bytes, save folder stays " + state.SaveFolder + ": " + folder + "\n");
        return false;
    }
    state.SaveFolder = folder;
    return true;
}

void SelectModel(AppState& state, int slot)
{
    state.ModelIndex = slot;
    state.ModelCode = catalogue::CodeOf(state.ModelGroup, slot);
    const catalogue::Slot entry = catalogue::Lookup(state.ModelGroup, slot);
    state.ModelPictureId = entry.pictureId;
    state.CameraLayoutId = entry.cameraLayoutId;
}
