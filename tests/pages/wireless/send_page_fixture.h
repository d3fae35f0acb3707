#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "pages/wireless/send_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/send_page_template.h"

// A fresh run with a save folder of its own, the record as the wireless page hands it
// over, and the send settings page opened on it.
class SendPageTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Selects the model and gives it the wireless page's defaults, with a complete
    // outbox and network so that Generate passes unless a test takes something away.
    void Prepare(std::uint16_t modelCode);
    // Opens the page the way the wireless page's Next Page does: the shadow holds the record.
    platform::HeadlessDialog& Open();

    // CFG.BIN of the save folder, unscrambled; empty when missing.
    std::vector<std::uint8_t> FilePlainBytes() const;
    std::vector<std::uint8_t> FileRawBytes() const;
    std::string FilePath() const { return folder + "/CFG.BIN"; }
    std::string Entry(int id) const { return dialog->EntryText(id, dialog->SelectedEntry(id)); }
    // The texts of the message boxes so far.
    std::vector<std::string> MessageTexts() const;
    // Generate's notice, which names the folder the file went to.
    std::string SuccessText() const { return "Generate Success!\r\n" + folder; }

    AppState state;
    platform::HeadlessHost host;
    std::string folder;
    std::unique_ptr<SendPage> page;
    std::unique_ptr<platform::HeadlessDialog> dialog;
};
