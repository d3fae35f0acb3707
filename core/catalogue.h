#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The camera models the program knows, as 3 groups of 524 slots.
namespace catalogue {

inline constexpr int kGroupCount = 3;
inline constexpr int kSlotCount = 524;
inline constexpr int kActiveGroup = 2;

inline constexpr std::uint16_t kLayoutDefault = 108;
inline constexpr std::uint16_t kLayoutWithCoordinates = 113;

struct Slot {
    std::optional<std::string_view> name;  // nothing: the slot has no text at all
    std::uint16_t pictureId = 0;           // 0: no picture
    std::uint16_t cameraLayoutId = 0;      // 0: treated as 108
    std::uint8_t camWirelessFunc = 0;
};

// group 0-2, slot 0-523; anything else gives an empty slot.
Slot Lookup(int group, int slot);

// Group in the high byte, slot added below it. For slots past 255 this keeps the code
// apart from every named model instead of folding the slot's high bits into the group.
constexpr std::uint16_t CodeOf(int group, int slot) { return static_cast<std::uint16_t>((group << 8) + slot); }

// TC-580-4G and TC-580-5G: the models with the GPS mailbox and the longer CFG.BIN.
constexpr bool IsExtendedRecordModel(std::uint16_t code) { return code == 0x0206 || code == 0x0207; }

// Which menu.dat record a model uses: 0, 1 or 2. First match wins.
int MenuFamily(std::uint16_t modelCode, std::uint16_t cameraLayoutId);

}  // namespace catalogue
