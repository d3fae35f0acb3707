/*
 * Builds the list of named camera models and looks them up by name. Each model is described by
 * setting up an AppState as that model and asking the core for its menu family, record sizes and
 * CFG.BIN layout flag. KnownModels produces the list; FindModel and ModelNames work on its
 * results.
 */
#include "cli/camera_models.h"

#include <algorithm>
#include <cctype>

#include "core/app_state.h"
#include "core/catalogue.h"
#include "core/menu_record.h"
#include "core/send_file.h"
#include "core/send_record.h"

namespace {

// The program's only view of a model's wireless capability and file layout is the
// selected model of an AppState; one is set up per model to ask it.
CameraModel Describe(int group, int slot, const catalogue::Slot& entry)
{
    AppState state;
    state.ModelGroup = group;
    state.ModelIndex = slot;
    state.ModelCode = catalogue::CodeOf(group, slot);
    // A catalogue entry with layout id 0 takes catalogue::kLayoutDefault.
    state.CameraLayoutId = entry.cameraLayoutId != 0 ? entry.cameraLayoutId : catalogue::kLayoutDefault;

    CameraModel model;
    model.name = *entry.name;
    model.code = state.ModelCode;
    model.cameraLayoutId = state.CameraLayoutId;
    model.menuFamily = catalogue::MenuFamily(model.code, model.cameraLayoutId);
    model.menuSize = static_cast<std::size_t>(MenuRecordSize(model.menuFamily));
    // Extended-record models have a SendSettings580 CFG.BIN, all others a SendSettings one.
    model.sendSize = catalogue::IsExtendedRecordModel(model.code) ? sizeof(SendSettings580) : sizeof(SendSettings);
    model.structFlag = ExpectedStructFlag(state, {});
    model.camWirelessFunc = entry.camWirelessFunc;
    return model;
}

bool SameIgnoringCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // Bytes are cast to unsigned char before tolower, which is undefined for negative
               // values. Case is folded byte by byte, as the current C locale does it.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::vector<CameraModel> KnownModels()
{
    std::vector<CameraModel> models;
    for (const int group : {catalogue::kActiveGroup, 0, 1}) {
        for (int slot = 0; slot < catalogue::kSlotCount; ++slot) {
            const catalogue::Slot entry = catalogue::Lookup(group, slot);
            // Slots with no name or an empty one are left out.
            if (entry.name && !entry.name->empty()) models.push_back(Describe(group, slot, entry));
        }
    }
    return models;
}

const CameraModel* FindModel(std::span<const CameraModel> models, std::string_view name)
{
    for (const CameraModel& model : models) {
        // The first match wins; in KnownModels' order, earlier groups come first.
        if (SameIgnoringCase(model.name, name)) return &model;
    }
    return nullptr;
}

std::string ModelNames(const std::vector<const CameraModel*>& models)
{
    std::string names;
    for (const CameraModel* model : models) {
        if (!names.empty()) names += ", ";
        names += model->name;
    }
    return names;
}
