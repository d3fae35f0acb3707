/*
 * Sets up and drives the camera setup page for the tests. SetUp gives each test a fresh save
 * folder and sets the PC clock to 2024-05-06 07:08:09. Open builds a new page and dialog for a
 * model, and ReadFile and WriteFile use the model's family.
 */
#include "tests/pages/camera/camera_page_fixture.h"

#include <filesystem>

#include "core/catalogue.h"
#include "tests/core/test_files.h"

void CameraPageTest::SetUp()
{
    folder = MakeTemporaryFolder("camera_page_test");
    state.SaveFolder = folder;
    host.SetNow({2024, 5, 6, 7, 8, 9});
}

void CameraPageTest::TearDown()
{
    dialog.reset();
    std::filesystem::remove_all(folder);
}

platform::HeadlessDialog& CameraPageTest::Open(std::uint16_t modelCode)
{
    // Only the low byte selects the model, and the template comes from state.CameraLayoutId after
    // that selection.
    SelectModel(state, modelCode & 0xFF);
    page = std::make_unique<DlgCamSetup>(state, host);
    dialog = host.Open(camera_page::Template(state.CameraLayoutId), *page);
    return *dialog;
}

void CameraPageTest::Close()
{
    dialog->Close();
}

void CameraPageTest::Preload(std::uint16_t modelCode)
{
    LoadMenuDefaults(state.Menu, Family(modelCode), modelCode);
    // With the model marked as read and its per-model entry dropped, the next Open uses state.Menu
    // as set here instead of reading menu.dat.
    state.MenuLoadedModels.insert(modelCode);
    state.MenuByModel.erase(modelCode);
}

MenuStore CameraPageTest::ReadFile(std::uint16_t modelCode) const
{
    MenuStore store;
    // EXPECT rather than ASSERT, so a failed read marks the test failed but still returns the
    // store.
    EXPECT_TRUE(ReadMenuFile(store, {folder, Family(modelCode), modelCode, 0, {}}));
    return store;
}

void CameraPageTest::WriteFile(std::uint16_t modelCode, MenuStore store) const
{
    ASSERT_TRUE(WriteMenuFile(store, {folder, Family(modelCode), modelCode, 0, {}}));
}

int CameraPageTest::Family(std::uint16_t modelCode) const
{
    return catalogue::MenuFamily(modelCode, catalogue::Lookup(catalogue::kActiveGroup, modelCode & 0xFF).cameraLayoutId);
}
