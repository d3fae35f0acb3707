/*
 * Finds the byte range of the time stamp in a settings file and zeroes it in a copy, so two cards
 * can be compared without it. CFG.BIN is recognised by its name and the menu.dat record by its
 * size.
 */
#include "cli/time_stamps.h"

#include <algorithm>
#include <cstddef>

#include "core/menu_record.h"
#include "core/send_record.h"

namespace {

struct ByteRange {
    std::size_t offset = 0;
    std::size_t size = 0;
};

template <typename Record>
constexpr ByteRange ClockBytes()
{
    // Takes every byte from ClockYear up to and including ClockSecond, hence the +1.
    return {offsetof(Record, ClockYear), offsetof(Record, ClockSecond) + 1 - offsetof(Record, ClockYear)};
}

// The record layouts differ by size, so the size says where the stamp lies.
ByteRange StampOf(std::string_view fileName, std::size_t size)
{
    if (fileName == kSendFileName) return {offsetof(SendSettings, sTime), sizeof(SendTime)};
    switch (size) {
    case sizeof(MenuRecordF0): return ClockBytes<MenuRecordF0>();
    case sizeof(MenuRecordF1): return ClockBytes<MenuRecordF1>();
    case sizeof(S_SET_MENU_DATA1): return ClockBytes<S_SET_MENU_DATA1>();
    // An unknown size gives an empty range at offset 0, so nothing is zeroed.
    default: return {};
    }
}

}  // namespace

bool IsTimeStamp(std::string_view key)
{
    return key == "Clock" || key == "sTime";
}

std::vector<std::uint8_t> WithoutTimeStamps(const CardSettingsFile& file)
{
    std::vector<std::uint8_t> bytes = file.plain;
    const ByteRange stamp = StampOf(file.name, bytes.size());
    // A range reaching past the end of a shorter file is skipped, and the copy is returned
    // unchanged.
    if (stamp.offset + stamp.size <= bytes.size())
        std::fill_n(bytes.begin() + static_cast<std::ptrdiff_t>(stamp.offset), stamp.size, std::uint8_t{0});
    return bytes;
}
