/*
 * Implements the wireless page fixture. SetUp makes a temporary folder named after the running
 * test and the process id, and sets English. Open builds a fresh page for a slot, and OpenWith
 * first stores a record in the shadow and marks the page as opened before. WriteFile saves a
 * record to CFG.BIN, NextPage clicks Next Page and returns the last message, and DefaultRecord
 * yields a slot's default record.
 */
#include "wireless_page_fixture.h"

#include <unistd.h>

#include <filesystem>

#include "core/send_file.h"

namespace {

// Discards every trace line, for calls that require a callback.
const TraceFn kNoTrace = [](std::string_view) {};

}  // namespace

void WirelessPageTest::SetUp()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                       (std::string("trailcam-wireless-") + info->name() + "-" +
                                        std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    folder = path.string();
    state.SaveFolder = folder;
    state.UiLanguage = kEnglish;
}

void WirelessPageTest::TearDown()
{
    dialog.reset();
    page.reset();
    std::filesystem::remove_all(folder);
}

platform::HeadlessDialog& WirelessPageTest::Open(int slot)
{
    SelectModel(state, slot);
    page = std::make_unique<WirelessPage>(state, host);
    dialog = host.Open(wireless_page::Template(), *page);
    return *dialog;
}

platform::HeadlessDialog& WirelessPageTest::OpenWith(int slot, const SendSettings& record)
{
    SelectModel(state, slot);
    state.WirelessPageFirstOpen = false;
    state.SendSettingsShadow = record;
    return Open(slot);
}

void WirelessPageTest::WriteFile(int slot, const SendSettings& record)
{
    SelectModel(state, slot);
    state.sSendSet = record;
    ASSERT_TRUE(WriteSendSettingsFile(state, kNoTrace).Ok());
    // Clearing afterwards leaves nothing of the record in state.
    state.sSendSet = SendSettings{};
}

std::string WirelessPageTest::NextPage()
{
    host.ClearMessages();
    EXPECT_TRUE(dialog->Click(wireless_page::kNextPage));
    // No message means Next Page went through and ended the dialog, reported as an empty string.
    if (host.Messages().empty()) {
        EXPECT_TRUE(dialog->IsEnded());
        return "";
    }
    EXPECT_FALSE(dialog->IsEnded());
    return host.Messages().back().text;
}

SendSettings DefaultRecord(int slot)
{
    AppState state;
    SelectModel(state, slot);
    LoadSendDefaults(state, kNoTrace);
    return state.sSendSet;
}
