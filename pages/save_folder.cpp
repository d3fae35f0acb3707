#include "pages/save_folder.h"

#include <optional>
#include <string>

void BrowseForSaveFolder(platform::Dialog& dialog, platform::Host& host, AppState& state, int folderBoxId)
{
    const std::optional<std::string> folder = host.PickFolder(dialog);
    if (!folder) return;
    state.SaveFolder = *folder;
    dialog.SetText(folderBoxId, state.SaveFolder);
}
