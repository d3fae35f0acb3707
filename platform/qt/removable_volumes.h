#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace platform::qt {

struct MountedVolume {
    std::string root;    // where it is mounted
    std::string device;  // the block device, "/dev/sdb1"
};

// The ready volumes the system has mounted now.
std::vector<MountedVolume> MountedVolumes();

// The roots of those of `mounted` whose disk the kernel calls removable (a USB stick or
// card reader) or that sit in an SD card slot, by the block-device tree under `sysRoot`
// ("/sys"); sorted. The root file system is never one of them.
std::vector<std::string> RemovableRoots(const std::vector<MountedVolume>& mounted,
                                        const std::filesystem::path& sysRoot);

// RemovableRoots of the machine's own mounted volumes.
std::vector<std::string> MountedRemovableVolumes();

}  // namespace platform::qt
