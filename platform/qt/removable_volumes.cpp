#include "platform/qt/removable_volumes.h"

#include <QStorageInfo>
#include <algorithm>
#include <fstream>
#include <set>
#include <system_error>

namespace platform::qt {
namespace {

std::string FirstLine(const std::filesystem::path& file)
{
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

bool IsRemovableDevice(const std::string& device, const std::filesystem::path& sysRoot)
{
    std::error_code error;
    // Mounts may name a link (/dev/disk/by-uuid/..., /dev/mapper/...); the kernel's name is its target's.
    std::filesystem::path node = std::filesystem::canonical(device, error);
    if (error) node = device;
    const std::filesystem::path entry = std::filesystem::canonical(sysRoot / "class" / "block" / node.filename(), error);
    if (error) return false;
    // A partition's entry sits inside its disk's.
    const std::filesystem::path disk =
        std::filesystem::exists(entry / "partition", error) ? entry.parent_path() : entry;
    // Built-in SD slots report their disk as fixed; the card in them is the kind of volume wanted.
    return FirstLine(disk / "removable") == "1" || FirstLine(disk / "device" / "type") == "SD";
}

}  // namespace

std::vector<MountedVolume> MountedVolumes()
{
    std::vector<MountedVolume> volumes;
    for (const QStorageInfo& storage : QStorageInfo::mountedVolumes()) {
        if (!storage.isValid() || !storage.isReady()) continue;
        volumes.push_back({storage.rootPath().toStdString(), storage.device().toStdString()});
    }
    return volumes;
}

std::vector<std::string> RemovableRoots(const std::vector<MountedVolume>& mounted,
                                        const std::filesystem::path& sysRoot)
{
    std::vector<std::string> roots;
    std::set<std::string> devicesSeen;
    for (const MountedVolume& volume : mounted) {
        if (volume.root == "/" || !volume.device.starts_with("/dev/")) continue;
        // A card mounted a second time (a bind mount) is still one card.
        if (!devicesSeen.insert(volume.device).second) continue;
        if (IsRemovableDevice(volume.device, sysRoot)) roots.push_back(volume.root);
    }
    std::ranges::sort(roots);
    return roots;
}

std::vector<std::string> MountedRemovableVolumes()
{
    return RemovableRoots(MountedVolumes(), "/sys");
}

}  // namespace platform::qt
