/*
 * Checks LoadMenuDefaults against byte images written out by offset, so a changed default or a
 * shifted struct field shows up as a byte mismatch. Each test starts from a store whose three
 * records are filled with 0x5A and whose zone index is 3. It then loads one family's defaults and
 * checks that only the record for that family changed.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "core/model_codes.h"
#include "core/menu_file.h"
#include "tests/core/record_bytes.h"

namespace {

// None of the expected images contains this value, so any byte a load writes stands out against
// it.
constexpr std::uint8_t kUntouched = 0x5A;

// Expected images by byte offset, written out independently of the structs.
std::vector<std::uint8_t> Image(std::size_t size, const std::map<std::size_t, std::uint8_t>& bytes)
{
    // Every offset not listed is expected to be zero. at() throws std::out_of_range for an offset
    // past the size, so a mistyped offset fails the test instead of writing past the vector.
    std::vector<std::uint8_t> image(size, 0);
    for (const auto& [offset, value] : bytes) {
        image.at(offset) = value;
    }
    return image;
}

MenuStore StoreOfUntouchedBytes()
{
    MenuStore store;
    FillRecord(store.F0, kUntouched);
    FillRecord(store.F1, kUntouched);
    FillRecord(store.F2, kUntouched);
    // A zone index that loading defaults must leave alone; the family 0 test checks it is still 3
    // afterwards.
    store.TimeZoneIndex = 3;
    return store;
}

TEST(LoadMenuDefaults, Family0ReplacesOnlyItsRecord)
{
    MenuStore store = StoreOfUntouchedBytes();
    LoadMenuDefaults(store, 0, 0x0000);
    EXPECT_EQ(RecordBytesOf(store.F0),
              Image(44, {{1, 2}, {5, 1}, {6, 1}, {7, 9}, {10, 1}, {12, 2}, {36, 1}, {40, 0x8F}, {42, 0x80}, {43, 0x80}}));
    EXPECT_EQ(RecordBytesOf(store.F1), std::vector<std::uint8_t>(60, kUntouched));
    EXPECT_EQ(RecordBytesOf(store.F2), std::vector<std::uint8_t>(68, kUntouched));
    EXPECT_EQ(store.TimeZoneIndex, 3);
}

TEST(LoadMenuDefaults, Family1IsNanoBLayout)
{
    MenuStore store = StoreOfUntouchedBytes();
    LoadMenuDefaults(store, 1, model::kNanoB);
    EXPECT_EQ(RecordBytesOf(store.F1), Image(60, {{1, 1},
                                                  {2, 1},
                                                  {4, 9},
                                                  {6, 1},
                                                  {7, 1},
                                                  {8, 1},
                                                  {10, 1},
                                                  {12, 2},
                                                  {13, 1},
                                                  {47, 1},
                                                  {50, 0x82},
                                                  {51, 0x80},
                                                  {56, 1}}));
    EXPECT_EQ(RecordBytesOf(store.F0), std::vector<std::uint8_t>(44, kUntouched));
    EXPECT_EQ(RecordBytesOf(store.F2), std::vector<std::uint8_t>(68, kUntouched));
}

TEST(LoadMenuDefaults, Family2DependsOnModel)
{
    // These are the five bytes that differ by model, at offsets 0, 1, 6, 7 and 8. Every other byte
    // of the 68 is expected to be the same for all models.
    struct Case {
        std::uint16_t modelCode;
        std::uint8_t capMode;
        std::uint8_t imgSize;
        std::uint8_t sidePir;
        std::uint8_t videoLen;
        std::uint8_t pirInterval;
    };
    // For example, the first row expects 0, 2, 1, 9 and 0 at those offsets. Only the last row has
    // a nonzero pirInterval, 0x8A.
    const Case cases[] = {
        {model::kNanoA, 0, 2, 1, 9, 0},    {model::kNanoAWifi, 0, 2, 1, 9, 0}, {model::kTc460, 0, 2, 1, 9, 0},
        {model::kTc4604G, 0, 2, 1, 9, 0},  {model::kTc580, 2, 1, 0, 10, 0},    {model::kTc5804G, 2, 1, 0, 10, 0},
        {model::kTc5805G, 2, 1, 0, 10, 0}, {model::kTc5904G, 0, 1, 0, 9, 0},   {model::kTc5905G, 0, 1, 0, 9, 0},
        {model::kTc5704G, 0, 1, 0, 9, 0},  {model::kTc570Wifi, 1, 1, 0, 9, 0x8A},
    };
    for (const Case& c : cases) {
        MenuStore store = StoreOfUntouchedBytes();
        LoadMenuDefaults(store, 2, c.modelCode);
        // Family 2 shares 0x8F at 40 and 0x80, 0x80 at 42 and 43 with family 0's image, while
        // family 1 has 0x82, 0x80 at 50 and 51.
        EXPECT_EQ(RecordBytesOf(store.F2), Image(68, {{0, c.capMode},
                                                      {1, c.imgSize},
                                                      {5, 1},
                                                      {6, c.sidePir},
                                                      {7, c.videoLen},
                                                      {8, c.pirInterval},
                                                      {10, 1},
                                                      {12, 2},
                                                      {36, 1},
                                                      {40, 0x8F},
                                                      {42, 0x80},
                                                      {43, 0x80},
                                                      {50, 2},
                                                      {55, 1}}))
            << "model 0x" << std::hex << c.modelCode;
        // Loading family 2 must leave the other two records exactly as they were filled.
        EXPECT_EQ(RecordBytesOf(store.F0), std::vector<std::uint8_t>(44, kUntouched));
        EXPECT_EQ(RecordBytesOf(store.F1), std::vector<std::uint8_t>(60, kUntouched));
    }
}

}  // namespace
