/*
 * Checks the catalogue's lookup from a group and slot to a model's name, picture id, layout id,
 * wireless function and menu family. It also checks the code built from group and slot, the order
 * of the family rule, empty results out of range and which codes have the extended record. Every
 * expectation is a fixed literal, so a change to the catalogue's data shows up as the row that
 * differs.
 */
#include <gtest/gtest.h>

#include "core/catalogue.h"

namespace {

// One expected slot: a nullopt name means no slot at all, while an empty name is a slot that
// exists but is unnamed.
struct Row {
    int group;
    int slot;
    std::optional<std::string_view> name;
    std::uint16_t picture;
    std::uint16_t layout;
    std::uint8_t wireless;
    int family;
};

TEST(CatalogueTest, SlotsGiveTheirModelsFacts)
{
    const Row rows[] = {
        {0, 0, "TC-210A", 101, 108, 0, 0},      {0, 2, "TC-210MG", 101, 108, 2, 0},
        {1, 0, "TC-330-4G", 101, 108, 4, 0},    {1, 5, "TC-350-3G(BASIC)", 101, 108, 3, 0},
        {2, 0, "NANO-A", 107, 113, 0, 2},       {2, 1, "NANO-B", 111, 113, 0, 1},
        {2, 2, "NANO-A-WIFI", 107, 113, 1, 2},  {2, 3, "TC-460", 121, 113, 0, 2},
        {2, 4, "TC-460-4G", 119, 113, 4, 2},    {2, 5, "TC-580", 137, 113, 0, 2},
        {2, 6, "TC-580-4G", 123, 113, 4, 2},    {2, 7, "TC-580-5G", 125, 113, 4, 2},
        {2, 8, "TC-590-4G", 127, 113, 4, 2},    {2, 9, "TC-590-5G", 129, 113, 4, 2},
        {2, 10, "TC-570-4G", 132, 113, 4, 2},   {2, 11, "TC-570-WIFI", 135, 113, 4, 2},
        // Unnamed slots: the old groups keep data, the active group has none.
        {0, 3, "", 101, 108, 0, 0},             {0, 10, "", 0, 0, 0, 0},
        {1, 6, "", 101, 108, 3, 0},             {1, 11, "", 0, 0, 0, 0},
        {0, 12, std::nullopt, 0, 0, 0, 0},      {2, 12, std::nullopt, 0, 0, 0, 0},
        {2, 255, std::nullopt, 0, 0, 0, 0},     {2, 523, std::nullopt, 0, 0, 0, 0},
    };
    // Unnamed slots in groups 0 and 1 keep the ids of their neighbours, whereas slots 10 and 11
    // and the active group's unnamed slots read as zero.
    for (const Row& row : rows) {
        // The trace names the group and slot of a failing row, since each row checks five facts.
        SCOPED_TRACE(testing::Message() << "group " << row.group << " slot " << row.slot);
        const catalogue::Slot slot = catalogue::Lookup(row.group, row.slot);
        EXPECT_EQ(slot.name, row.name);
        EXPECT_EQ(slot.pictureId, row.picture);
        EXPECT_EQ(slot.cameraLayoutId, row.layout);
        EXPECT_EQ(slot.camWirelessFunc, row.wireless);
        // The family is computed from the code and the layout id the lookup returned, the same
        // path the program takes.
        EXPECT_EQ(catalogue::MenuFamily(catalogue::CodeOf(row.group, row.slot), slot.cameraLayoutId), row.family);
    }
}

// The code is the group times 256 plus the slot. Traced: (2, 523) gives 512 + 523 = 1035 = 0x040B,
// not the 0x020B that TC-570-WIFI holds at (2, 11).
TEST(CatalogueTest, CodesPutTheGroupAboveTheSlot)
{
    EXPECT_EQ(catalogue::CodeOf(2, 0), 0x0200);
    EXPECT_EQ(catalogue::CodeOf(2, 11), 0x020B);
    EXPECT_EQ(catalogue::CodeOf(1, 5), 0x0105);
    // A slot past one byte must not take a named model's code.
    EXPECT_EQ(catalogue::CodeOf(2, 523), 0x040B);
}

// The examples trace the order: 0x0205 (TC-580) with layout 108 still gives 2, NANO-A's 0x0200
// gives 2 only with layout 113, NANO-B's 0x0201 gives 1, and the unnamed 0x0300 with layout 113
// also falls to 1.
TEST(CatalogueTest, FamilyRuleTakesTheFirstMatch)
{
    EXPECT_EQ(catalogue::MenuFamily(0x0205, 108), 2);  // named family-2 code wins over the layout
    EXPECT_EQ(catalogue::MenuFamily(0x0200, 108), 0);  // NANO-A needs layout 113
    EXPECT_EQ(catalogue::MenuFamily(0x0202, 113), 2);
    EXPECT_EQ(catalogue::MenuFamily(0x0201, 113), 1);
    EXPECT_EQ(catalogue::MenuFamily(0x0300, 113), 1);
}

// A group past 2, a slot past 523 and a negative group all return an empty slot, not an error.
TEST(CatalogueTest, OutOfRangeLookupsAreEmpty)
{
    EXPECT_EQ(catalogue::Lookup(3, 0).pictureId, 0);
    EXPECT_EQ(catalogue::Lookup(2, 524).name, std::nullopt);
    EXPECT_EQ(catalogue::Lookup(-1, 0).cameraLayoutId, 0);
}

// Among group 2's twelve named slots, only 0x0206 and 0x0207 (TC-580-4G and TC-580-5G) qualify.
TEST(CatalogueTest, OnlyTheTc580CellularModelsHaveTheExtendedRecord)
{
    for (int slot = 0; slot < 12; ++slot) {
        const std::uint16_t code = catalogue::CodeOf(2, slot);
        EXPECT_EQ(catalogue::IsExtendedRecordModel(code), code == 0x0206 || code == 0x0207) << slot;
    }
}

}  // namespace
