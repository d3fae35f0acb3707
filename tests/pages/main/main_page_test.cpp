/*
 * Drives MainPage through a headless host. The first opening takes language and save folder from
 * the host's system settings, the page fills its lists and labels, and picking entries updates
 * AppState and the controls. MainPageTest keeps one AppState across openings, so each Open builds
 * a fresh MainPage over the same state and the tests reset it by assigning a new AppState.
 * Pressing Enter, clicking a button or closing ends the dialog with a PageId as its result.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "core/app_state.h"
#include "pages/main/main_page.h"
#include "pages/page_id.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/main_page_template.h"

namespace {

using namespace main_page;

class MainPageTest : public ::testing::Test {
protected:
    AppState state;
    platform::HeadlessHost host;

    std::unique_ptr<platform::HeadlessDialog> Open()
    {
        // A fresh page on every call; state lives in the fixture, so choices made in one opening
        // are seen by the next.
        page = std::make_unique<MainPage>(state, host);
        return host.Open(Template(), *page);
    }

    // Declared after state and host, so it is destroyed before them.
    std::unique_ptr<MainPage> page;
};

TEST_F(MainPageTest, FirstStartTakesLanguageAndFolderFromTheSystem)
{
    struct Case {
        std::uint16_t languageId;
        int uiLanguage;
        const char* caption;
    };
    // Per the cases, system language id 0x0804 gives kChinese and both other ids give kEnglish,
    // and the caption follows the chosen language.
    for (const Case& c : {Case{0x0804, kChinese, "设置"}, Case{0x0404, kEnglish, "Setup"}, Case{0x0409, kEnglish, "Setup"}}) {
        // A fresh AppState for each case, so each opening is treated as a first start.
        state = AppState{};
        host.SetSystemLanguageId(c.languageId);
        host.SetCurrentDirectory("/home/user/cards");
        auto dialog = Open();
        EXPECT_EQ(state.UiLanguage, c.uiLanguage);
        EXPECT_EQ(dialog->Caption(), c.caption);
        EXPECT_EQ(state.SaveFolder, "/home/user/cards");
        EXPECT_FALSE(state.FirstStart);
    }
}

TEST_F(MainPageTest, TakesACurrentDirectoryOfAnyLengthAndNoOtherFolderWhenItIsUnreadable)
{
    // A path of more than 300 characters must be taken whole, with no message shown.
    const std::string deep = "/media/card/" + std::string(300, 'd');
    host.SetCurrentDirectory(deep);
    Open();
    EXPECT_EQ(state.SaveFolder, deep);
    EXPECT_TRUE(host.Messages().empty());

    state = AppState{};
    // nullopt stands for a current directory that cannot be read: the save folder stays empty and
    // a trace line says why.
    host.SetCurrentDirectory(std::nullopt);
    Open();
    EXPECT_EQ(state.SaveFolder, "");
    EXPECT_TRUE(std::ranges::any_of(host.TraceLines(), [](const std::string& line) {
        return line.starts_with("Current directory unreadable, no save folder until one is chosen");
    }));
}

TEST_F(MainPageTest, OpensWithEveryTextAndList)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->Text(kModelGroup), "Camera Model");
    EXPECT_EQ(dialog->Text(kCameraSetupButton), "Camera Setup");
    EXPECT_EQ(dialog->Text(kLanguageGroup), "Interface Language");
    EXPECT_EQ(dialog->Text(kVersionGroup), "Version");
    EXPECT_EQ(dialog->Text(kVersionText), "1,1,0,43");
    // The list holds 524 entries; entry 11 carries a name while entry 12 is already empty.
    EXPECT_EQ(dialog->EntryCount(kGroup2ModelList), 524);
    EXPECT_EQ(dialog->EntryText(kGroup2ModelList, 11), "TC-570-WIFI");
    EXPECT_EQ(dialog->EntryText(kGroup2ModelList, 12), "");
    EXPECT_EQ(dialog->SelectedEntry(kGroup2ModelList), 0);
    // Group 2 is the active group: its marker is ticked, the group 0 list is hidden and the group
    // 1 list is disabled.
    EXPECT_TRUE(dialog->IsTicked(kGroup2Marker));
    EXPECT_FALSE(dialog->IsShown(kGroup0ModelList));
    EXPECT_FALSE(dialog->IsEnabled(kGroup1ModelList));
    EXPECT_EQ(dialog->ControlState(kBannerArea).pictureId, 101);
    EXPECT_EQ(dialog->ControlState(kModelPictureArea).pictureId, 107);
    // The first entry is selected at start, so the picture and its accessible name belong to
    // NANO-A.
    EXPECT_EQ(dialog->ControlState(kModelPictureArea).accessibleName, "NANO-A");
    EXPECT_EQ(dialog->SmallIcon(), 103);
}

TEST_F(MainPageTest, PickingAModelUpdatesPictureLayoutAndWirelessButton)
{
    struct Case {
        int slot;
        int picture;
        std::uint16_t layout;
        bool wirelessEnabled;
        const char* wirelessCaption;
    };
    auto dialog = Open();
    // Slots 12 and 523 have no model, so picture and layout drop to 0 and the wireless button is
    // disabled; only slot 2 reads "WIFI Setup", while slot 11 is enabled yet keeps the generic
    // caption.
    for (const Case& c : {Case{2, 107, 113, true, "WIFI Setup"}, Case{5, 137, 113, false, "Wireless Setup"},
                          Case{11, 135, 113, true, "Wireless Setup"}, Case{12, 0, 0, false, "Wireless Setup"},
                          Case{523, 0, 0, false, "Wireless Setup"}}) {
        ASSERT_TRUE(dialog->Pick(kGroup2ModelList, c.slot));
        EXPECT_EQ(state.ModelIndex, c.slot);
        // ModelCode is derived from group 2 and the slot by catalogue::CodeOf.
        EXPECT_EQ(state.ModelCode, catalogue::CodeOf(2, c.slot));
        EXPECT_EQ(dialog->ControlState(kModelPictureArea).pictureId, c.picture) << c.slot;
        EXPECT_EQ(state.CameraLayoutId, c.layout) << c.slot;
        EXPECT_EQ(dialog->IsEnabled(kWirelessSetupButton), c.wirelessEnabled) << c.slot;
        EXPECT_EQ(dialog->Text(kWirelessSetupButton), c.wirelessCaption) << c.slot;
    }
}

TEST_F(MainPageTest, PickingTheSelectedModelAgainDoesNothing)
{
    auto dialog = Open();
    dialog->Pick(kGroup2ModelList, 4);
    // Repaint count and trace are taken after the first pick, so the identical second pick can be
    // shown to cause neither.
    const int repaints = dialog->RepaintCount();
    host.ClearTrace();
    dialog->Pick(kGroup2ModelList, 4);
    EXPECT_EQ(dialog->RepaintCount(), repaints);
    EXPECT_TRUE(host.TraceLines().empty());
}

TEST_F(MainPageTest, WirelessCapabilityIsTracedEachTimeItIsRead)
{
    auto dialog = Open();
    host.ClearTrace();
    dialog->Pick(kGroup2ModelList, 6);
    // Reading the model's wireless capability writes one trace line carrying its value.
    EXPECT_EQ(host.TraceLines(), std::vector<std::string>{"CamWirelessFunc = 4\n"});
}

TEST_F(MainPageTest, LanguageSwitchRelabelsAndKeepsTheSelections)
{
    auto dialog = Open();
    dialog->Pick(kGroup2ModelList, 2);
    ASSERT_TRUE(dialog->Pick(kLanguageList, kChinese));
    EXPECT_EQ(dialog->Caption(), "设置");
    EXPECT_EQ(dialog->Text(kCameraSetupButton), "相机设置");
    EXPECT_EQ(dialog->Text(kWirelessSetupButton), "WIFI设置");
    EXPECT_EQ(dialog->SelectedEntry(kGroup2ModelList), 2);
    EXPECT_EQ(dialog->SelectedEntry(kLanguageList), kChinese);
    // The language list shows the same two entries whichever language is in use.
    for (int language : {kChinese, kEnglish}) {
        dialog->Pick(kLanguageList, language);
        EXPECT_EQ(dialog->Entries(kLanguageList), (std::vector<std::string>{"中文", "English"}));
    }
    // Back in English the slot-2 model keeps its WIFI caption, now in English.
    EXPECT_EQ(dialog->Text(kWirelessSetupButton), "WIFI Setup");
}

TEST_F(MainPageTest, ReopeningKeepsModelLanguageAndFolder)
{
    host.SetSystemLanguageId(0x0409);
    host.SetCurrentDirectory("/first");
    auto first = Open();
    first->Pick(kGroup2ModelList, 8);
    first->Pick(kLanguageList, kChinese);
    state.SaveFolder = "/media/card";  // as Browse on a settings page would
    // A changed current directory must not replace the folder stored in the first opening.
    host.SetCurrentDirectory("/elsewhere");
    host.SetSystemLanguageId(0x0409);

    // Reopening over the same state restores slot 8, its picture 127 and the Chinese caption.
    auto again = Open();
    EXPECT_EQ(again->SelectedEntry(kGroup2ModelList), 8);
    EXPECT_EQ(again->ControlState(kModelPictureArea).pictureId, 127);
    EXPECT_EQ(again->Caption(), "设置");
    EXPECT_EQ(state.SaveFolder, "/media/card");
}

TEST_F(MainPageTest, EnterOpensCameraSetupCloseExits)
{
    auto dialog = Open();
    dialog->PressEnter();
    // Enter takes the camera setup path, ending the dialog with PageId::CameraSetup.
    EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::CameraSetup));

    auto other = Open();
    other->Close();
    EXPECT_EQ(other->Result(), static_cast<int>(PageId::Exit));
}

TEST_F(MainPageTest, WirelessSetupLeadsOnOnlyForCapableModels)
{
    auto dialog = Open();
    EXPECT_FALSE(dialog->Click(kWirelessSetupButton));  // NANO-A: disabled
    dialog->Pick(kGroup2ModelList, 4);
    // Click returns false on a disabled button, so true here shows that slot 4 enabled it.
    EXPECT_TRUE(dialog->Click(kWirelessSetupButton));
    EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::Wireless));
}

}  // namespace
