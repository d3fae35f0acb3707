#include "pages/save_folder.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "pages/remembered_choices.h"

namespace {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// The deepest folder that holds every one of `folders`, empty when they share none
// (volumes on drive letters).
std::string CommonParent(const std::vector<std::string>& folders)
{
    std::string_view common = folders.front();
    for (std::string_view folder : folders) {
        std::size_t same = 0;
        while (same < common.size() && same < folder.size() && common[same] == folder[same]) ++same;
        common = common.substr(0, same);
    }
    // Cut back to a whole folder name: "/media/u/CAM" and "/media/u/CAMERA" share "/media/u".
    while (!common.empty() && !IsSeparator(common.back())) common.remove_suffix(1);
    // "/" and "E:\\" stay whole.
    if (common.size() > 1 && common[common.size() - 2] != ':') common.remove_suffix(1);
    return std::string(common);
}

}  // namespace

std::string BrowseStartFolder(const AppState& state, const platform::Host& host)
{
    if (host.FolderExists(state.SaveFolder)) return state.SaveFolder;
    const std::vector<std::string> volumes = host.RemovableVolumes();
    if (volumes.empty()) return {};
    if (volumes.size() == 1) return volumes.front();
    return CommonParent(volumes);
}

void BrowseForSaveFolder(platform::Dialog& dialog, platform::Host& host, AppState& state, int folderBoxId)
{
    const std::optional<std::string> folder = host.PickFolder(dialog, BrowseStartFolder(state, host));
    if (!folder) return;
    state.SaveFolder = *folder;
    RememberSaveFolder(state, host);
    dialog.SetText(folderBoxId, state.SaveFolder);
}
