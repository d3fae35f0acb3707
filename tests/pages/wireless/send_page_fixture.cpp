/*
 * Implements the send page fixture: each test gets its own temporary save folder and a fixed host
 * clock. Prepare fills the record with a model's defaults plus a complete outbox and one e-mail
 * recipient. Open copies the record into the shadow before building a fresh page and dialog. The
 * file helpers read CFG.BIN back either raw or unscrambled, and TearDown drops the dialog before
 * deleting the folder.
 */
#include "tests/pages/wireless/send_page_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/fixed_text.h"
#include "core/scramble.h"
#include "core/send_file.h"
#include "tests/core/test_files.h"

void SendPageTest::SetUp()
{
    folder = MakeTemporaryFolder("send_page_test");
    state.SaveFolder = folder;
    host.SetNow({2024, 5, 6, 7, 8, 9});
}

void SendPageTest::TearDown()
{
    dialog.reset();
    std::filesystem::remove_all(folder);
}

void SendPageTest::Prepare(std::uint16_t modelCode)
{
    // Only the low byte of the code reaches SelectModel; for example, 0x0206 & 0xFF selects 6.
    SelectModel(state, modelCode & 0xFF);
    LoadSendDefaults(state, {});
    SendSettings& record = state.sSendSet;
    SetFieldText(record.sSmtpSet.szWLNetApN, "internet");
    SetFieldText(record.sSmtpSet.szServer, "smtp.example.org");
    record.sSmtpSet.iPort = 465;
    SetFieldText(record.sSmtpSet.szAddr, "cam@example.org");
    SetFieldText(record.sSmtpSet.szUserName, "cam@example.org");
    SetFieldText(record.sSmtpSet.szPassword, "secret");
    // Length 14 matches the 14 characters of the address; slot 2 is the one the page shows as the
    // first e-mail.
    record.uwRecpLen[2] = 14;
    SetFieldText(record.szRecp[2], "me@example.org");
}

platform::HeadlessDialog& SendPageTest::Open()
{
    // Without this copy, the page would open on whatever the shadow held before, not on what the
    // test just set in sSendSet.
    state.SendSettingsShadow = state.sSendSet;
    page = std::make_unique<SendPage>(state, host);
    dialog = host.Open(send_page::Template(), *page);
    return *dialog;
}

std::vector<std::uint8_t> SendPageTest::FileRawBytes() const
{
    std::ifstream file(FilePath(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> SendPageTest::FilePlainBytes() const
{
    std::vector<std::uint8_t> bytes = FileRawBytes();
    UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

std::vector<std::string> SendPageTest::MessageTexts() const
{
    std::vector<std::string> texts;
    for (const platform::HeadlessHost::Message& message : host.Messages()) texts.push_back(message.text);
    return texts;
}
