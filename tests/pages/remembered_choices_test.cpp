/*
 * Checks what carries over between program runs. Each ProgramRun has its own AppState and
 * HeadlessHost seeded with the previous run's settings store, so a choice reaches the next run
 * only through that store. On opening, MainPage restores language, model and save folder, falling
 * back to the system language, the first model, and one removable volume or the current directory.
 * BrowseForSaveFolder asks the host's folder picker, whose answers are queued in advance, and
 * BrowseStartFolder decides where that picker opens.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "pages/main/main_page.h"
#include "pages/save_folder.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/main_page_template.h"
#include "tests/core/test_files.h"

namespace {

using namespace main_page;

constexpr int kFolderBox = kVersionText;  // any text control stands in for a page's folder box

// One run of the program: its own state and host, the settings store of the run before.
struct ProgramRun {
    // The store and the current directory are set before any page opens, because MainPage reads
    // both when it opens.
    explicit ProgramRun(const platform::HeadlessHost::SettingsStore& before = {}, std::string currentDirectory = "/tmp")
    {
        host.SetSettings(before);
        host.SetCurrentDirectory(std::move(currentDirectory));
    }
    platform::HeadlessDialog& OpenMainPage()
    {
        // Page and dialog are kept as members so they last as long as the run.
        page = std::make_unique<MainPage>(state, host);
        dialog = host.Open(Template(), *page);
        return *dialog;
    }

    AppState state;
    platform::HeadlessHost host;
    std::unique_ptr<MainPage> page;
    std::unique_ptr<platform::HeadlessDialog> dialog;
};

TEST(RememberedChoicesTest, FolderLanguageAndModelComeBackInTheNextRun)
{
    TemporaryFolder card;
    platform::HeadlessHost::SettingsStore kept;
    {
        ProgramRun first;
        platform::HeadlessDialog& main = first.OpenMainPage();
        ASSERT_TRUE(main.Pick(kLanguageList, kChinese));
        ASSERT_TRUE(main.Pick(kGroup2ModelList, 6));
        // The picker's answer is queued before Browse asks for it.
        first.host.QueueFolderAnswer(card.Path());
        BrowseForSaveFolder(main, first.host, first.state, kFolderBox);
        // Choosing Chinese also switches the host's language in use.
        EXPECT_EQ(first.host.LanguageInUse(), platform::kLanguageIdChineseSimplified);
        kept = first.host.Settings();
    }
    ProgramRun next(kept);
    platform::HeadlessDialog& main = next.OpenMainPage();
    EXPECT_EQ(next.state.UiLanguage, kChinese);
    EXPECT_EQ(main.Caption(), "设置");
    EXPECT_EQ(next.host.LanguageInUse(), platform::kLanguageIdChineseSimplified) << "Qt's own texts follow";
    // The stored model comes back as the code and list slot 6, with the slot's picture 123.
    EXPECT_EQ(next.state.ModelCode, 0x0206);
    EXPECT_EQ(main.SelectedEntry(kGroup2ModelList), 6);
    EXPECT_EQ(main.ControlState(kModelPictureArea).pictureId, 123);
    EXPECT_EQ(next.state.SaveFolder, card.Path());
}

TEST(RememberedChoicesTest, WithoutAnythingRememberedTheSystemLanguageAndFirstModel)
{
    // An empty store, unknown values and empty values all lead to the same fallback.
    for (const platform::HeadlessHost::SettingsStore& store :
         {platform::HeadlessHost::SettingsStore{},
          platform::HeadlessHost::SettingsStore{{"UiLanguage", "fr"}, {"Model", "TC-999"}},
          platform::HeadlessHost::SettingsStore{{"UiLanguage", ""}, {"Model", ""}}}) {
        ProgramRun run(store);
        // With nothing usable stored, the system language decides.
        run.host.SetSystemLanguageId(platform::kLanguageIdChineseSimplified);
        run.OpenMainPage();
        EXPECT_EQ(run.state.UiLanguage, kChinese);
        EXPECT_EQ(run.host.LanguageInUse(), platform::kLanguageIdChineseSimplified);
        EXPECT_EQ(run.state.ModelIndex, 0);
    }
}

TEST(RememberedChoicesTest, StartFolderIsTheRememberedOneElseTheOneCardElseTheCurrentDirectory)
{
    TemporaryFolder home;
    TemporaryFolder remembered;
    TemporaryFolder cardA;
    TemporaryFolder cardB;
    const std::string gone = remembered.Path() + "/removed";
    struct Case {
        const char* name;
        std::optional<std::string> remembered;
        std::vector<std::string> volumes;
        std::string expected;
    };
    // The remembered folder wins only if it exists; otherwise a single removable volume is taken,
    // and none or two leave the current directory.
    const Case cases[] = {
        {"nothing remembered, no card", std::nullopt, {}, home.Path()},
        {"nothing remembered, one card", std::nullopt, {cardA.Path()}, cardA.Path()},
        {"nothing remembered, two cards", std::nullopt, {cardA.Path(), cardB.Path()}, home.Path()},
        {"remembered and there", remembered.Path(), {cardA.Path()}, remembered.Path()},
        {"remembered but gone, one card", gone, {cardA.Path()}, cardA.Path()},
        {"remembered but gone, no card", gone, {}, home.Path()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::HeadlessHost::SettingsStore store;
        if (c.remembered) store.emplace("SaveFolder", *c.remembered);
        ProgramRun run(store, home.Path());
        run.host.SetRemovableVolumes(c.volumes);
        run.OpenMainPage();
        EXPECT_EQ(run.state.SaveFolder, c.expected);
    }
}

TEST(RememberedChoicesTest, OnlyAFolderPickedWithBrowseIsRemembered)
{
    TemporaryFolder card;
    ProgramRun run({}, "/home/user");
    run.host.SetRemovableVolumes({card.Path()});
    platform::HeadlessDialog& main = run.OpenMainPage();
    EXPECT_EQ(run.host.Setting("SaveFolder"), std::nullopt) << "a proposed card is proposed again next time";

    // A cancelled picker changes neither the setting nor the proposed card folder.
    run.host.QueueFolderAnswer(std::nullopt);
    BrowseForSaveFolder(main, run.host, run.state, kFolderBox);
    EXPECT_EQ(run.host.Setting("SaveFolder"), std::nullopt);
    EXPECT_EQ(run.state.SaveFolder, card.Path());

    // A picked folder is stored and written into the folder box.
    run.host.QueueFolderAnswer("/home/user/cards");
    BrowseForSaveFolder(main, run.host, run.state, kFolderBox);
    EXPECT_EQ(run.host.Setting("SaveFolder"), "/home/user/cards");
    EXPECT_EQ(main.Text(kFolderBox), "/home/user/cards");
}

TEST(BrowseStartTest, OpensAtTheSaveFolderElseWhereTheCardsAre)
{
    TemporaryFolder saveFolder;
    struct Case {
        const char* name;
        std::string saveFolder;
        std::vector<std::string> volumes;
        std::string expected;
    };
    // With the save folder gone, a single volume is the start; several volumes open at their
    // shared parent, "/media/user" or "E:\\", or "/" when only the root is shared; volumes on
    // separate drive letters, or none at all, give an empty start.
    const Case cases[] = {
        {"save folder there", saveFolder.Path(), {"/media/user/CARD"}, saveFolder.Path()},
        {"gone, one card", saveFolder.Path() + "/gone", {"/media/user/CARD"}, "/media/user/CARD"},
        {"gone, two cards", "/nowhere", {"/media/user/CAM", "/media/user/CAMERA"}, "/media/user"},
        {"gone, cards in two places", "/nowhere", {"/media/user/CAM", "/run/media/user/SD"}, "/"},
        {"gone, cards on drive letters", "/nowhere", {"E:\\", "F:\\"}, ""},
        {"gone, two cards on one drive", "/nowhere", {"E:\\CAM", "E:\\SD"}, "E:\\"},
        {"gone, no card", "/nowhere", {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AppState state;
        state.SaveFolder = c.saveFolder;
        platform::HeadlessHost host;
        host.SetRemovableVolumes(c.volumes);
        EXPECT_EQ(BrowseStartFolder(state, host), c.expected);
    }
}

TEST(BrowseStartTest, ThePickerOpensThere)
{
    ProgramRun run({}, "/nowhere");
    run.host.SetRemovableVolumes({"/media/user/CARD"});
    platform::HeadlessDialog& main = run.OpenMainPage();
    run.state.SaveFolder = "/nowhere/else";
    BrowseForSaveFolder(main, run.host, run.state, kFolderBox);
    // The save folder is missing, so the picker opens once, at the only card.
    EXPECT_EQ(run.host.FolderPickerStarts(), std::vector<std::string>{"/media/user/CARD"});
}

}  // namespace
