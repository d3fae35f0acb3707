#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/app_state.h"
#include "pages/wireless/wireless_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/wireless_page_template.h"

// Slots of the active model group.
inline constexpr int kNanoAWifi = 2;
inline constexpr int kTc460_4g = 4;
inline constexpr int kTc580_4g = 6;

// A fresh run of the program with a save folder of its own, and the wireless parameter
// page opened for one model the way the main page opens it.
class WirelessPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the model and opens the page; CFG.BIN is read from the save folder.
    platform::HeadlessDialog& Open(int slot);
    // Opens the page as a later opening does: from `record`, no file read.
    platform::HeadlessDialog& OpenWith(int slot, const SendSettings& record);
    // Writes CFG.BIN for the selected model from `record`.
    void WriteFile(int slot, const SendSettings& record);
    // Presses Next Page; the warning it showed, or "" when the page moved on.
    std::string NextPage();
    std::string Entry(int id) const { return dialog->EntryText(id, dialog->SelectedEntry(id)); }
    std::string Text(int id) const { return dialog->Text(id); }

    AppState state;
    platform::HeadlessHost host;
    std::string folder;
    std::unique_ptr<WirelessPage> page;
    std::unique_ptr<platform::HeadlessDialog> dialog;
};

// The record as the defaults leave it, for tests that start from there.
SendSettings DefaultRecord(int slot);
