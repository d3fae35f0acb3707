/*
 * Tests how the camera page fills its lists for each model and how list positions map to the
 * stored record bytes. Most tests Preload a model and set a record field before Open, so the page
 * shows that value without reading menu.dat, and Close reads the selections back. A value past a
 * list is either replaced on opening or shown as no selection and stored back as 0xFF. The last
 * tests check the model-dependent labels and entries and the Chinese texts.
 */
#include <vector>

#include "core/model_codes.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

TEST_F(CameraPageTest, PhotoSizeShowsTheModelsListAndFixesOutOfRangeValues)
{
    struct Case {
        std::uint16_t model;
        std::uint8_t stored;
        std::vector<std::string> entries;
        std::string shown;
        std::uint8_t kept;
    };
    // A stored value past the list is replaced on opening and the record updated: NANO-B's 7
    // becomes 3, TC-460's 4 becomes 1, TC-580's 9 becomes 1, and TC-5904G's one-entry list takes
    // 0.
    const std::vector<Case> cases{
        {model::kNanoB, 7, {"16 MP", "12 MP", "8 MP", "5 MP", "3 MP"}, "5 MP", 3},
        {model::kTc460, 4, {"30 MP", "14 MP", "10 MP", "3 MP"}, "14 MP", 1},
        {model::kTc580, 9, {"4 MP", "8 MP", "12 MP", "16 MP", "20 MP"}, "8 MP", 1},
        {model::kTc5904G, 3, {"8 MP"}, "8 MP", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        // A fresh state per case, so Preload and the edited field apply to this model alone.
        state = AppState{};
        state.SaveFolder = folder;
        Preload(c.model);
        if (c.model == model::kNanoB) {
            state.Menu.F1.ImgSize = c.stored;
        } else {
            state.Menu.F2.ImgSize = c.stored;
        }
        Open(c.model);
        EXPECT_EQ(dialog->Entries(kPhotoSize), c.entries);
        EXPECT_EQ(Entry(kPhotoSize), c.shown);
        EXPECT_EQ(c.model == model::kNanoB ? state.Menu.F1.ImgSize : state.Menu.F2.ImgSize, c.kept);
    }
}

TEST_F(CameraPageTest, VideoLengthListStartsWhereTheModelsListStarts)
{
    // With the same stored 9, TC-460 shows "10" from 60 entries and TC-580 shows "9" from 61
    // entries, and both lists start with Auto.
    for (auto [model, shown, count] : {std::tuple{model::kTc460, "10", 60}, std::tuple{model::kTc580, "9", 61}}) {
        Preload(model);
        state.Menu.F2.VideoLen = 9;
        Open(model);
        EXPECT_EQ(Entry(kVideoLength), shown);
        EXPECT_EQ(dialog->EntryCount(kVideoLength), count);
        EXPECT_EQ(dialog->EntryText(kVideoLength, 0), "Auto");
    }
}

TEST_F(CameraPageTest, VideoSizeDependsOnTheModel)
{
    const std::vector<std::pair<std::uint16_t, std::vector<std::string>>> cases{
        {model::kTc5805G, {"4K", "2K"}},
        {model::kTc5905G, {"4K", "2K"}},
        {model::kTc570Wifi, {"4K", "1080P"}},
        {model::kNanoA, {"1080P", "720P", "VGA"}},
    };
    for (const auto& [model, entries] : cases) {
        Preload(model);
        state.Menu.F2.VideoSize = 2;
        Open(model);
        EXPECT_EQ(dialog->Entries(kVideoSize), entries);
        // A stored 2 is past the two-entry lists, which select position 0, while the three-entry
        // list keeps 2.
        EXPECT_EQ(dialog->SelectedEntry(kVideoSize), entries.size() == 2 ? 0 : 2);
    }
}

TEST_F(CameraPageTest, IntervalShowsUnitAndValueFromTheByte)
{
    struct Case {
        std::uint8_t stored;
        const char* unit;
        const char* value;
    };
    // Worked cases: 0x8A has the high bit, so it is 10 seconds. 0x0A is in minutes, stored one
    // below the shown 11, and 0x00 is 1 minute. Closing writes each byte back unchanged.
    for (const Case& c : {Case{0x8A, "Sec", "10"}, Case{0x0A, "Min", "11"}, Case{0x00, "Min", "1"}}) {
        Preload(model::kTc460);
        state.Menu.F2.PirInterval = c.stored;
        Open(model::kTc460);
        EXPECT_EQ(Entry(kIntervalUnit), c.unit);
        EXPECT_EQ(Entry(kIntervalValue), c.value);
        Close();
        EXPECT_EQ(state.Menu.F2.PirInterval, c.stored);
    }
}

TEST_F(CameraPageTest, IntervalUnitSwitchKeepsTheNumberWhereItCan)
{
    struct Case {
        int fromUnit;
        int fromPosition;
        const char* shownAfter;
        std::uint8_t stored;
    };
    const std::vector<Case> cases{
        {0, 0, "1", 0x00},    // 0 Sec becomes 1 Min
        {0, 25, "25", 24},    // 25 Sec becomes 25 Min
        {1, 59, "59", 0xBB},  // 60 Min becomes 59 Sec
        {1, 4, "5", 0x85},    // 5 Min becomes 5 Sec
    };
    for (const Case& c : cases) {
        Preload(model::kTc4604G);
        Open(model::kTc4604G);
        ASSERT_TRUE(dialog->Pick(kIntervalUnit, c.fromUnit));
        ASSERT_TRUE(dialog->Pick(kIntervalValue, c.fromPosition));
        ASSERT_TRUE(dialog->Pick(kIntervalUnit, 1 - c.fromUnit));
        EXPECT_EQ(dialog->EntryCount(kIntervalValue), 60);
        EXPECT_EQ(Entry(kIntervalValue), c.shownAfter);
        Close();
        // The stored bytes follow that encoding: 25 minutes is 24, 59 seconds is 0x80 + 59 = 0xBB,
        // and 5 seconds is 0x80 + 5 = 0x85.
        EXPECT_EQ(state.Menu.F2.PirInterval, c.stored);
    }
}

TEST_F(CameraPageTest, PickingTheSameIntervalUnitAgainKeepsTheValue)
{
    Preload(model::kTc460);
    state.Menu.F2.PirInterval = 0x8A;
    Open(model::kTc460);
    // Picking the unit that is already selected leaves the 10 seconds shown.
    ASSERT_TRUE(dialog->Pick(kIntervalUnit, 0));
    EXPECT_EQ(Entry(kIntervalValue), "10");
}

TEST_F(CameraPageTest, TimeZoneOutsideTheListShowsUtcAndIsReset)
{
    Preload(model::kTc580);
    // 31 is past the 25 zones from UTC-12 to UTC+12, so opening selects position 12, UTC+00, and
    // writes 12 into the record.
    state.Menu.TimeZoneIndex = 31;
    Open(model::kTc580);
    EXPECT_EQ(dialog->EntryCount(kZoneOrSound), 25);
    EXPECT_EQ(dialog->EntryText(kZoneOrSound, 0), "UTC-12");
    EXPECT_EQ(dialog->EntryText(kZoneOrSound, 24), "UTC+12");
    EXPECT_EQ(Entry(kZoneOrSound), "UTC+00");
    EXPECT_EQ(state.Menu.TimeZoneIndex, 12);

    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 20));
    Close();
    EXPECT_EQ(state.Menu.TimeZoneIndex, 20);
}

// NANO-B keeps the list position itself; the others keep position plus one.
TEST_F(CameraPageTest, CameraLanguageFollowsTheModelsConvention)
{
    struct Case {
        std::uint16_t model;
        std::uint8_t stored;
        int shownPosition;
        const char* shown;
        std::uint8_t afterOpening;
    };
    // Worked cases: TC-460's stored 3 shows position 2, German, and a stored 0 shows position 0
    // and is rewritten to 1 on opening. Values past the list select nothing and are stored as 0xFF
    // on close.
    const std::vector<Case> cases{
        {model::kNanoB, 0, 0, "English", 0},
        {model::kNanoB, 3, 3, "Italian", 3},
        {model::kNanoB, 9, -1, "", 9},
        {model::kTc460, 0, 0, "Chinese", 1},
        {model::kTc460, 3, 2, "German", 3},
        {model::kTc460, 15, -1, "", 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " " << int{c.stored});
        Preload(c.model);
        // A reference to whichever record the model uses, so the checks after Open and after Close
        // read the live field.
        std::uint8_t& language = c.model == model::kNanoB ? state.Menu.F1.Language : state.Menu.F2.Language;
        language = c.stored;
        Open(c.model);
        EXPECT_EQ(dialog->SelectedEntry(kLanguage), c.shownPosition);
        EXPECT_EQ(Entry(kLanguage), c.shown);
        EXPECT_EQ(language, c.afterOpening);
        Close();
        if (c.shownPosition >= 0) {
            EXPECT_EQ(language, c.afterOpening);  // shown and stored agree both ways
        } else {
            EXPECT_EQ(language, 0xFF);
        }
    }
}

TEST_F(CameraPageTest, AStoredPositionPastTheListSelectsNothingAndReadsBackAsNoSelection)
{
    Preload(model::kNanoA);
    // A sense level of 9 and a start hour of 24 are both past their lists.
    state.Menu.F2.SenseLevel = 9;
    state.Menu.F2.Timer1StartHour = 24;
    Open(model::kNanoA);
    EXPECT_EQ(dialog->SelectedEntry(kSenseLevel), -1);
    EXPECT_EQ(dialog->SelectedEntry(kTimer1StartHour), -1);
    Close();
    EXPECT_EQ(state.Menu.F2.SenseLevel, 0xFF);
    EXPECT_EQ(state.Menu.F2.Timer1StartHour, 0xFF);
}

TEST_F(CameraPageTest, ModelDependentListsAndLabelsOfTheLowerRows)
{
    struct Case {
        std::uint16_t model;
        const char* zoneOrSoundLabel;
        const char* soundOrExposureLabel;
        std::vector<std::string> soundOrExposure;
        std::vector<std::string> tvSystem;
        const char* timeLapseFirst;
        const char* modeLast;
    };
    const std::vector<Case> cases{
        {model::kNanoB, "Video Sound", "BW Photo EV", {"High", "Middle", "Low"}, {"NTSC", "PAL"}, "Off", "Camera+Video"},
        {model::kTc4604G, "Time Zone", "Exposure", {"Low", "Middle", "High"}, {"High", "Low"}, "On", "Camera+Video"},
        {model::kTc5804G, "Time Zone", "Video Sound", {"On", "Off"}, {}, "On", "Video+Snapshot"},
        {model::kTc5704G, "Time Zone", "Video Sound", {"On", "Off"}, {}, "On", "Camera+Video"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        Open(c.model);
        EXPECT_EQ(dialog->Text(kZoneOrSoundLabel), c.zoneOrSoundLabel);
        // The label colour is the same for every model.
        EXPECT_EQ(dialog->ControlState(kZoneOrSoundLabel).textColour, 0x2260D9u);
        EXPECT_EQ(dialog->Text(kSoundOrExposureLabel), c.soundOrExposureLabel);
        EXPECT_EQ(dialog->Entries(kSoundOrExposure), c.soundOrExposure);
        EXPECT_EQ(dialog->Entries(kTvSystem), c.tvSystem);
        EXPECT_EQ(dialog->EntryText(kTimeLapse, 0), c.timeLapseFirst);
        EXPECT_EQ(dialog->EntryText(kMode, 2), c.modeLast);
        EXPECT_EQ(dialog->Entries(kSerialChar4).size(), 36u);
        EXPECT_EQ(dialog->EntryText(kSerialChar4, 35), "Z");
    }
}

TEST_F(CameraPageTest, EveryTextIsChineseWhenTheInterfaceIs)
{
    // The interface language is set before opening, so the caption, labels and list entries all
    // come out in Chinese.
    state.UiLanguage = kChinese;
    Open(model::kTc460);
    EXPECT_EQ(dialog->Caption(), "相机设置");
    EXPECT_EQ(dialog->Text(kModeLabel), "模式");
    EXPECT_EQ(dialog->Text(kTvSystemLabel), "LED亮度");
    EXPECT_EQ(dialog->Text(kZoneOrSoundLabel), "时区");
    EXPECT_EQ(dialog->Text(kSoundOrExposureLabel), "曝光");
    EXPECT_EQ(dialog->Text(kCoordinateGroup), "坐标");
    EXPECT_EQ(dialog->Text(kGenerate), "生成配置");
    EXPECT_EQ(Entry(kSetClock), "自动获取");
    EXPECT_EQ(dialog->EntryText(kPictureNumber, 0), "01 张");
    EXPECT_EQ(dialog->EntryText(kVideoLength, 0), "自动");
    EXPECT_EQ(dialog->EntryText(kLanguage, 0), "简体中文");
    EXPECT_EQ(dialog->Entries(kLonDir), (std::vector<std::string>{"东", "西"}));
}

}  // namespace
