/*
 * Operations on the run-wide AppState. These read the selected model's wireless capability from
 * the catalogue, set the save folder within its length limit, and select a model. Selecting a
 * model parks and restores the send-settings edits per model code through SendByModel.
 */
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

namespace {

void SwitchSendSettings(AppState& state, std::uint16_t previousModel)
{
    // The outgoing model's shadow record and GPS mailbox are kept only once its wireless page has
    // been opened, since before that there are no edits to keep.
    if (!state.WirelessPageFirstOpen)
        state.SendByModel[previousModel] = {state.SendSettingsShadow, state.sGpsMail};
    const auto kept = state.SendByModel.find(state.ModelCode);
    // A model with nothing kept is marked first-open so its wireless page reads the card again.
    // The shadow is left as it is until then.
    if (kept == state.SendByModel.end()) {
        state.WirelessPageFirstOpen = true;
        return;
    }
    state.SendSettingsShadow = kept->second.record;
    state.sGpsMail = kept->second.gpsMail;
    state.WirelessPageFirstOpen = false;
}

}  // namespace

void SelectModel(AppState& state, int slot)
{
    const std::uint16_t previousModel = state.ModelCode;
    state.ModelIndex = slot;
    state.ModelCode = catalogue::CodeOf(state.ModelGroup, slot);
    const catalogue::Slot entry = catalogue::Lookup(state.ModelGroup, slot);
    state.ModelPictureId = entry.pictureId;
    state.CameraLayoutId = entry.cameraLayoutId;
    // Only a change of model code swaps the settings, so reselecting a slot with the same code
    // keeps the current edits in place.
    if (state.ModelCode != previousModel) SwitchSendSettings(state, previousModel);
}
