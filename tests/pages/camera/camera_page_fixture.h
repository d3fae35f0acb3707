#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "core/app_state.h"
#include "pages/camera/camera_page.h"
#include "core/menu_file.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/camera_page_template.h"

// A fresh run of the program with a save folder of its own, and the camera setup page
// opened for one model the way the main page opens it.
class CameraPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the model (group 2) and opens the page for it.
    platform::HeadlessDialog& Open(std::uint16_t modelCode);
    // Closes the page the way the title bar does.
    void Close();
    // Makes the model's record its factory defaults as if already read in this run, so
    // a test can set fields before the page opens.
    void Preload(std::uint16_t modelCode);
    // menu.dat of the save folder as the model's family reads it; fails the test when absent.
    MenuStore ReadFile(std::uint16_t modelCode) const;
    // Writes menu.dat for a model from a record the test prepared.
    void WriteFile(std::uint16_t modelCode, MenuStore store) const;
    int Family(std::uint16_t modelCode) const;
    std::string Entry(int id) const { return dialog->EntryText(id, dialog->SelectedEntry(id)); }

    AppState state;
    platform::HeadlessHost host;
    std::string folder;
    std::unique_ptr<DlgCamSetup> page;
    std::unique_ptr<platform::HeadlessDialog> dialog;
};
