#include "core/catalogue.h"

#include <array>

namespace catalogue {
namespace {

struct NamedSlot {
    int group;
    int slot;
    std::string_view name;
    std::uint16_t pictureId;
    std::uint16_t cameraLayoutId;
    std::uint8_t camWirelessFunc;
};

constexpr std::array<NamedSlot, 21> kNamedSlots{{
    {0, 0, "TC-210A", 101, 108, 0},
    {0, 1, "TC-210WA", 101, 108, 0},
    {0, 2, "TC-210MG", 101, 108, 2},
    {1, 0, "TC-330-4G", 101, 108, 4},
    {1, 1, "TC-350-4G", 101, 108, 4},
    {1, 2, "TC-330-3G", 101, 108, 3},
    {1, 3, "TC-330-3G(BASIC)", 101, 108, 3},
    {1, 4, "TC-350-3G", 101, 108, 3},
    {1, 5, "TC-350-3G(BASIC)", 101, 108, 3},
    {2, 0, "NANO-A", 107, 113, 0},
    {2, 1, "NANO-B", 111, 113, 0},
    {2, 2, "NANO-A-WIFI", 107, 113, 1},
    {2, 3, "TC-460", 121, 113, 0},
    {2, 4, "TC-460-4G", 119, 113, 4},
    {2, 5, "TC-580", 137, 113, 0},
    {2, 6, "TC-580-4G", 123, 113, 4},
    {2, 7, "TC-580-5G", 125, 113, 4},
    {2, 8, "TC-590-4G", 127, 113, 4},
    {2, 9, "TC-590-5G", 129, 113, 4},
    {2, 10, "TC-570-4G", 132, 113, 4},
    {2, 11, "TC-570-WIFI", 135, 113, 4},
}};

// The unnamed slots of the two old groups still carry data: slots up to 9 point at the
// banner and the old layout, group 1's slots 6-9 were 3G models; slots 10 and 11 and the
// old groups' unnamed slots up to 11 have an empty name.
Slot UnnamedSlot(int group, int slot)
{
    Slot result;
    if (group == 2 || slot > 11) return result;
    const bool emptyName = (group == 0 && slot >= 3) || (group == 1 && slot >= 6);
    if (emptyName) result.name = std::string_view();
    if (slot <= 9) {
        result.pictureId = 101;
        result.cameraLayoutId = kLayoutDefault;
        result.camWirelessFunc = group == 1 ? 3 : 0;
    }
    return result;
}

}  // namespace

Slot Lookup(int group, int slot)
{
    if (group < 0 || group >= kGroupCount || slot < 0 || slot >= kSlotCount) return {};
    for (const NamedSlot& named : kNamedSlots) {
        if (named.group == group && named.slot == slot)
            return {named.name, named.pictureId, named.cameraLayoutId, named.camWirelessFunc};
    }
    return UnnamedSlot(group, slot);
}

int MenuFamily(std::uint16_t modelCode, std::uint16_t cameraLayoutId)
{
    if (modelCode >= 0x0203 && modelCode <= 0x020B) return 2;
    if (cameraLayoutId != kLayoutWithCoordinates) return 0;
    if (modelCode == 0x0200 || modelCode == 0x0202) return 2;
    return 1;
}

}  // namespace catalogue
