/*
 * Checks that RemovableRoots keeps, from a list of mounts, only the mount points of removable
 * media, with device facts read from a fake block-device tree. FakeBlockDevices builds that tree
 * in a temporary folder. Disk writes a disk's removable flag and, optionally, a slot type.
 * Partition nests a partition folder marked by a partition file. Each of them then adds a relative
 * link under class/block. The test passes the folder's root where the real tree would otherwise be
 * read.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/qt/removable_volumes.h"
#include "tests/core/test_files.h"

namespace platform::qt::testing {
namespace {

namespace fs = std::filesystem;

// A block-device tree laid out as the kernel's: the disks under devices/, each partition
// inside its disk, and class/block/ naming every one of them by a link.
class FakeBlockDevices {
public:
    // removable is written as given ("1" or "0"); a null slotType leaves device/type absent.
    void Disk(const std::string& bus, const std::string& disk, const char* removable, const char* slotType = nullptr)
    {
        const fs::path folder = Root() / "devices" / bus / "block" / disk;
        fs::create_directories(folder / "device");
        Write(folder / "removable", removable);
        if (slotType) Write(folder / "device" / "type", slotType);
        // The disk is also named in class/block, by a link to its folder.
        Link(disk, folder);
    }
    void Partition(const std::string& bus, const std::string& disk, const std::string& partition)
    {
        const fs::path folder = Root() / "devices" / bus / "block" / disk / partition;
        fs::create_directories(folder);
        // The partition file marks the folder as a partition of the disk folder it sits in.
        Write(folder / "partition", "1");
        Link(partition, folder);
    }
    fs::path Root() const { return folder_.Path(); }

private:
    static void Write(const fs::path& file, const char* line) { std::ofstream(file) << line << "\n"; }
    void Link(const std::string& name, const fs::path& target)
    {
        fs::create_directories(Root() / "class" / "block");
        // The target is made relative to class/block, so the link resolves from there into
        // devices/ inside the temporary root.
        fs::create_directory_symlink(fs::relative(target, Root() / "class" / "block"), Root() / "class" / "block" / name);
    }

    TemporaryFolder folder_;
};

TEST(RemovableVolumesTest, CardsAndSticksButNeitherTheMachinesDisksNorItsRoot)
{
    FakeBlockDevices sys;
    sys.Disk("usb1", "sdb", "1");
    sys.Partition("usb1", "sdb", "sdb1");
    sys.Partition("usb1", "sdb", "sdb2");
    sys.Disk("usb2", "sdc", "1");  // a stick without partitions
    sys.Disk("pci", "sda", "0");
    sys.Partition("pci", "sda", "sda2");
    // Its removable flag is 0, yet its SD slot type makes its partition count as a card.
    sys.Disk("mmc0", "mmcblk0", "0", "SD");  // a laptop's card slot
    sys.Partition("mmc0", "mmcblk0", "mmcblk0p1");
    sys.Disk("mmc1", "mmcblk1", "0", "MMC");  // soldered-on storage
    sys.Partition("mmc1", "mmcblk1", "mmcblk1p1");

    const std::vector<MountedVolume> mounted{
        {"/media/user/STICK", "/dev/sdc"},
        {"/media/user/CARD", "/dev/sdb1"},
        {"/", "/dev/sdb2"},  // a system started from a stick
        {"/home", "/dev/sda2"},
        {"/media/user/SD", "/dev/mmcblk0p1"},
        {"/data", "/dev/mmcblk1p1"},
        {"/mnt/again", "/dev/sdb1"},
        {"/run", "tmpfs"},
        {"/media/user/GONE", "/dev/sdz1"},
    };
    // Expected: sdb1 once, though it is mounted twice, the unpartitioned stick sdc and the SD-slot
    // card, sorted by path. Left out are the root mount even on removable sdb2, the fixed sda,
    // MMC-typed storage, a tmpfs source and a device missing from the tree.
    EXPECT_EQ(RemovableRoots(mounted, sys.Root()),
              (std::vector<std::string>{"/media/user/CARD", "/media/user/SD", "/media/user/STICK"}));
    // An empty mount list gives an empty result.
    EXPECT_TRUE(RemovableRoots({}, sys.Root()).empty());
}

}  // namespace
}  // namespace platform::qt::testing
