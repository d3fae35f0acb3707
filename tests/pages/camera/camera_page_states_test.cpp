/*
 * Drives the camera page through the shared fixture: Open a model code, read a control's shown and
 * enabled state, entries or text, Pick a list position or Click a button, then Close or Generate
 * and check state.Menu or the written file. Table tests loop over model cases under SCOPED_TRACE,
 * so a failure names the model and the control id. Tests that seed values call Preload first and
 * then set state.Menu fields, so the following Open shows those values.
 */
#include <vector>

#include "core/model_codes.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

using namespace camera_page;

// Expected state of one control; shown and enabled are checked separately, as a control can be
// hidden yet enabled, like kBeepSound on kTc570Wifi.
struct Visibility {
    int id;
    bool shown;
    bool enabled;
};

TEST_F(CameraPageTest, StatesFollowTheModelGroup)
{
    struct Case {
        std::uint16_t model;
        std::vector<Visibility> expected;
    };
    // Each case lists only the controls whose state it checks; on kTc570Wifi the beep-sound and
    // language lists are hidden while their labels stay shown but disabled.
    const std::vector<Case> cases{
        {model::kNanoB,
         {{kSidePir, true, false}, {kDateFormat, true, false}, {kBeepSound, true, false}, {kTvSystem, true, false},
          {kTvSystemLabel, true, false}, {kLanguage, true, true}, {kSoundOrExposure, true, true}}},
        {model::kNanoAWifi,
         {{kSidePir, true, false}, {kDateFormat, true, true}, {kDateFormatLabel, true, true}, {kBeepSound, true, true},
          {kTvSystemLabel, true, true}, {kTvSystem, true, true}, {kSoundOrExposure, true, true}}},
        {model::kTc580,
         {{kSoundOrExposureFrame, true, true}, {kSoundOrExposureLabel, true, true}, {kSoundOrExposure, true, true},
          {kTvSystemLabel, true, false}, {kTvSystem, true, false}, {kBeepSound, true, true}, {kLanguage, true, true}}},
        {model::kTc570Wifi,
         {{kBeepSoundLabel, true, false}, {kBeepSound, false, true}, {kLanguageLabel, true, false},
          {kLanguage, false, false}, {kSoundOrExposureLabel, true, false}, {kSoundOrExposure, true, false},
          {kDateFormat, true, true}}},
    };
    for (const Case& c : cases) {
        // Traces the model code, and below it the control id, so each failed expectation says
        // which pair it came from.
        SCOPED_TRACE(c.model);
        Open(c.model);
        for (const Visibility& v : c.expected) {
            SCOPED_TRACE(v.id);
            EXPECT_EQ(dialog->IsShown(v.id), v.shown);
            EXPECT_EQ(dialog->IsEnabled(v.id), v.enabled);
        }
        // Checked for every model, whether or not its case lists it.
        EXPECT_FALSE(dialog->IsShown(kUnusedEdit));
    }
    // Runs after the loop, so it reads the label as kTc570Wifi, the last case, left it; the LED
    // test below expects another text.
    EXPECT_EQ(dialog->Text(kTvSystemLabel), "TV System");
}

TEST_F(CameraPageTest, LedModelsNameTheirTvSystemRowLedBrightness)
{
    Open(model::kTc460);
    // On the LED model kTc460 the TV-system row is relabelled and offers two entries in this
    // order.
    EXPECT_EQ(dialog->Text(kTvSystemLabel), "LED Brightness");
    EXPECT_EQ(dialog->Entries(kTvSystem), (std::vector<std::string>{"High", "Low"}));
}

// Hidden and disabled drop-downs still hold and return their values.
TEST_F(CameraPageTest, HiddenBeepSoundAndLanguageAreStillReadBack)
{
    Preload(model::kTc5905G);
    state.Menu.F2.BeepSound = 0;
    state.Menu.F2.Language = 4;
    state.Menu.F2.VideoSound = 1;
    state.Menu.F2.Exposure = 0;
    state.Menu.F2.TvSystem = 0;
    Open(model::kTc5905G);
    EXPECT_EQ(Entry(kLanguage), "Finnish");
    EXPECT_EQ(Entry(kSoundOrExposure), "Off");
    ASSERT_TRUE(dialog->Click(kGenerate));
    const MenuStore file = ReadFile(model::kTc5905G);
    EXPECT_EQ(file.F2.BeepSound, 0);
    EXPECT_EQ(file.F2.Language, 4);
    EXPECT_EQ(file.F2.VideoSound, 1);
    // Exposure was seeded as 0 but the file holds 2.
    EXPECT_EQ(file.F2.Exposure, 2);
    EXPECT_EQ(file.F2.TvSystem, 0xFF);  // the row has no entries on these models
}

TEST_F(CameraPageTest, SoundOrExposureGoesToTheModelsField)
{
    struct Case {
        std::uint16_t model;
        int picked;
        std::uint8_t videoSound;
        std::uint8_t exposure;
    };
    // kTc580: picking position 1 sets VideoSound to 1 and Exposure becomes 2, not the seeded 1;
    // kNanoA: picking 0 leaves VideoSound 0 and sets Exposure to 0. The same row thus writes a
    // different field per model.
    for (const Case& c : {Case{model::kTc580, 1, 1, 2}, Case{model::kNanoA, 0, 0, 0}}) {
        Preload(c.model);
        state.Menu.F2.VideoSound = 0;
        state.Menu.F2.Exposure = 1;
        Open(c.model);
        ASSERT_TRUE(dialog->Pick(kSoundOrExposure, c.picked));
        // Close alone writes the picked values back into state.Menu; no Generate is needed.
        Close();
        EXPECT_EQ(state.Menu.F2.VideoSound, c.videoSound);
        EXPECT_EQ(state.Menu.F2.Exposure, c.exposure);
    }
}

TEST_F(CameraPageTest, RowSwitchesEnableTheirOwnDropDowns)
{
    struct Case {
        std::uint16_t model;
        int switchId;
        std::vector<int> group;
        int onPosition;
    };
    // onPosition is the list position meaning On: kTc460's time-lapse list has On at 0, while
    // kNanoB's puts it at 1.
    const std::vector<Case> cases{
        {model::kTc460, kTimer1, {kTimer1StartHour, kTimer1StartMin, kTimer1EndHour, kTimer1EndMin}, 1},
        {model::kTc460, kTimer2, {kTimer2StartHour, kTimer2StartMin, kTimer2EndHour, kTimer2EndMin}, 1},
        {model::kTc460, kSerialNumber, {kSerialChar1, kSerialChar2, kSerialChar3, kSerialChar4}, 1},
        {model::kTc460, kTimeLapse, {kTimeLapseHour, kTimeLapseMin, kTimeLapseSec}, 0},
        {model::kNanoB, kTimeLapse, {kTimeLapseHour, kTimeLapseMin, kTimeLapseSec}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.switchId);
        Open(c.model);  // defaults: every row Off
        for (int id : c.group) EXPECT_FALSE(dialog->IsEnabled(id));
        ASSERT_TRUE(dialog->Pick(c.switchId, c.onPosition));
        for (int id : c.group) EXPECT_TRUE(dialog->IsEnabled(id));
        // 1 - onPosition picks the other entry of the two-entry list, turning the row back Off.
        ASSERT_TRUE(dialog->Pick(c.switchId, 1 - c.onPosition));
        for (int id : c.group) EXPECT_FALSE(dialog->IsEnabled(id));
    }
}

TEST_F(CameraPageTest, DisabledTimerDropDownsStillShowAndStoreTheirValues)
{
    Preload(model::kTc460);
    state.Menu.F2.Timer1 = 0;
    state.Menu.F2.Timer1StartHour = 22;
    state.Menu.F2.Timer1EndMin = 45;
    Open(model::kTc460);
    EXPECT_FALSE(dialog->IsEnabled(kTimer1StartHour));
    EXPECT_EQ(Entry(kTimer1StartHour), "22");
    EXPECT_EQ(Entry(kTimer1EndMin), "45");
    // Changed while the page is open; Close still stores 22, so it takes the values from the
    // disabled drop-downs, not from what state held.
    state.Menu.F2.Timer1StartHour = 0;
    Close();
    EXPECT_EQ(state.Menu.F2.Timer1StartHour, 22);
    EXPECT_EQ(state.Menu.F2.Timer1EndMin, 45);
}

TEST_F(CameraPageTest, RecordValuesOnAppliesTheirStatesAtOpening)
{
    Preload(model::kNanoB);
    // Records set to 1 before Open must enable their groups at once, without a Pick; Timer1, left
    // at its default, stays disabled.
    state.Menu.F1.Timer2 = 1;
    state.Menu.F1.SerialNum = 1;
    state.Menu.F1.TimeLapse = 1;  // On in NANO-B's Off, On list
    Open(model::kNanoB);
    EXPECT_TRUE(dialog->IsEnabled(kTimer2EndMin));
    EXPECT_TRUE(dialog->IsEnabled(kSerialChar1));
    EXPECT_TRUE(dialog->IsEnabled(kTimeLapseSec));
    EXPECT_FALSE(dialog->IsEnabled(kTimer1StartHour));
}

}  // namespace
