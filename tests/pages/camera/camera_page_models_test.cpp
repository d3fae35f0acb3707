#include "core/model_codes.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

// Three models of one family in one run: each shows its own edits, else what menu.dat
// holds, else its own defaults, never another model's list positions.
TEST_F(CameraPageTest, EachModelOfAFamilyKeepsItsOwnValues)
{
    Open(model::kTc5804G);
    EXPECT_EQ(Entry(kMode), "Video+Snapshot");
    EXPECT_EQ(Entry(kVideoLength), "10");
    ASSERT_TRUE(dialog->Pick(kPhotoSize, 3));  // 16 MP
    Close();

    Open(model::kTc460);  // first opening, no menu.dat: its own defaults
    EXPECT_EQ(Entry(kMode), "Camera");
    EXPECT_EQ(Entry(kPhotoSize), "10 MP");
    EXPECT_EQ(Entry(kVideoLength), "10");
    ASSERT_TRUE(dialog->Pick(kMode, 1));
    Close();

    Open(model::kTc5904G);
    EXPECT_EQ(Entry(kMode), "Camera");
    Close();

    Open(model::kTc5804G);
    EXPECT_EQ(Entry(kMode), "Video+Snapshot");
    EXPECT_EQ(Entry(kPhotoSize), "16 MP");
    EXPECT_EQ(Entry(kVideoLength), "10");
    EXPECT_EQ(Entry(kSidePir), "Off");
    ASSERT_TRUE(dialog->Click(kGenerate));
    const MenuStore file = ReadFile(model::kTc5804G);
    EXPECT_EQ(file.F2.CapMode, 2);
    EXPECT_EQ(file.F2.ImgSize, 3);
    EXPECT_EQ(file.F2.VideoLen, 10);
    EXPECT_EQ(file.F2.SidePir, 0);
    Close();

    Open(model::kTc460);
    EXPECT_EQ(Entry(kMode), "Video");
    EXPECT_EQ(Entry(kPhotoSize), "10 MP");
}

// The zone is packed into the family-2 file only; opening or generating a model of
// another family must not take it from the PC again.
TEST_F(CameraPageTest, TheTimeZoneSurvivesOtherFamilies)
{
    host.SetStandardOffsetMinutes(-5 * 60);
    Open(model::kTc5804G);
    EXPECT_EQ(Entry(kZoneOrSound), "UTC-05");
    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 20));
    Close();

    Open(model::kNanoB);
    ASSERT_TRUE(dialog->Click(kGenerate));
    Close();
    constexpr std::uint16_t kUnnamedSlot = 0x020C;  // family 0
    Open(kUnnamedSlot);
    ASSERT_TRUE(dialog->Click(kGenerate));
    Close();

    Open(model::kTc5804G);
    EXPECT_EQ(Entry(kZoneOrSound), "UTC+08");
}

// A family-2 model without a file takes the zone the PC keeps today, minutes dropped.
TEST_F(CameraPageTest, ANewFileTakesThePcsStandardZone)
{
    struct Case {
        int offsetMinutes;
        const char* shown;
    };
    for (const Case& c : {Case{0, "UTC+00"}, Case{8 * 60, "UTC+08"}, Case{-(3 * 60 + 30), "UTC-03"},
                          Case{10 * 60, "UTC+10"}}) {
        state = AppState{};
        state.SaveFolder = folder;
        host.SetStandardOffsetMinutes(c.offsetMinutes);
        Open(model::kTc580);
        EXPECT_EQ(Entry(kZoneOrSound), c.shown);
    }
}

}  // namespace
