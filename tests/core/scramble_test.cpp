/*
 * Checks the byte scrambler used on settings files: a fixed reference output for six bytes, a
 * round trip through UnscrambleBytes over all 256 byte values, that scrambling twice gives neither
 * the input nor the first result, and that a null buffer or a length of zero or below leaves
 * memory alone.
 */
#include "core/scramble.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

namespace {

// Each value 0 to 255 appears once, at the index equal to itself, so one buffer covers every
// possible input byte.
std::vector<std::uint8_t> AllByteValues()
{
    std::vector<std::uint8_t> bytes(256);
    for (int value = 0; value < 256; ++value) {
        bytes[value] = static_cast<std::uint8_t>(value);
    }
    return bytes;
}

TEST(ScrambleBytes, MatchesReferenceValues)
{
    std::array<std::uint8_t, 6> bytes{0x00, 0xEE, 0xFF, 'a', 'b', 'c'};
    ScrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    // Pins the exact output, so any change to the mapping fails here.
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 6>{0xBB, 0x00, 0x44, 0xE3, 0x23, 0x63}));
}

TEST(ScrambleBytes, UnscrambleRestoresEveryByteValue)
{
    const std::vector<std::uint8_t> original = AllByteValues();
    std::vector<std::uint8_t> bytes = original;
    ScrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    // Without this check, a scrambler that did nothing would still pass the round trip below.
    EXPECT_NE(bytes, original);
    UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(bytes, original);
}

TEST(ScrambleBytes, IsNotItsOwnInverse)
{
    const std::vector<std::uint8_t> original = AllByteValues();
    std::vector<std::uint8_t> once = original;
    ScrambleBytes(once.data(), static_cast<int>(once.size()));
    std::vector<std::uint8_t> twice = once;
    ScrambleBytes(twice.data(), static_cast<int>(twice.size()));
    // Both checks together show that UnscrambleBytes is needed to undo a scramble.
    EXPECT_NE(twice, original);
    EXPECT_NE(twice, once);
}

TEST(ScrambleBytes, LeavesBufferAloneForNullOrNonPositiveLength)
{
    std::array<std::uint8_t, 2> bytes{0x12, 0x34};
    for (const int length : {0, -1}) {
        ScrambleBytes(bytes.data(), length);
        UnscrambleBytes(bytes.data(), length);
    }
    EXPECT_EQ(bytes, (std::array<std::uint8_t, 2>{0x12, 0x34}));
    // A null buffer with a positive length must return without touching memory or crashing.
    ScrambleBytes(nullptr, 5);
    UnscrambleBytes(nullptr, 5);
}

}  // namespace
