#include <memory>
#include <string>

#include "core/fixed_text.h"
#include "core/send_file.h"
#include "pages/wireless/send_page.h"
#include "resources/templates/send_page_template.h"
#include "wireless_page_fixture.h"

using namespace wireless_page;

// A card generated in one run and opened in the next: what the first run showed is what the
// second finds.
namespace {

constexpr int kOffPosition = 0;
constexpr int kFtpPosition = 2;
constexpr int kCloudPosition = 3;
constexpr std::uint8_t kRemoteEveryFiveHours = 5;
const TraceFn kNoTrace = [](std::string_view) {};

class WirelessReopenTest : public WirelessPageTest {
protected:
    // From the wireless page, now open: Next Page, then Generate on the send page.
    void NextPageAndGenerate()
    {
        ASSERT_EQ(NextPage(), "");
        SendPage send(state, host);
        const auto sendDialog = host.Open(send_page::Template(), send);
        host.ClearMessages();
        ASSERT_TRUE(sendDialog->Click(send_page::kGenerate));
        ASSERT_EQ(host.Messages().back().text, "Generate Success!\r\n" + folder);
    }

    // A fresh run of the program on the same card, the wireless page opened for `slot`.
    void NewRun(int slot)
    {
        dialog.reset();
        page.reset();
        state = AppState{};
        state.SaveFolder = folder;
        state.UiLanguage = kEnglish;
        Open(slot);
    }

    // What the card holds, read as a new run would read it.
    SendSettings CardRecord(int slot)
    {
        AppState reader;
        SelectModel(reader, slot);
        reader.SaveFolder = folder;
        EXPECT_TRUE(ReadSendSettingsFile(reader, false, kNoTrace));
        return reader.sSendSet;
    }
};

SendSettings FtpRecord()
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    SetFieldText(record.sSmtpSet.szWLNetApN, "internet");
    SetFieldText(record.sFtpSet.szServer, "ftp.example.org");
    record.sFtpSet.iPort = 21;
    SetFieldText(record.sFtpSet.szUserName, "user1");
    SetFieldText(record.sFtpSet.szPassword, "secret");
    SetFieldText(record.sOruCloudSet.szAppKey, "owner@example.org");
    SetFieldText(record.sOruCloudSet.szSimCardNum, "13800000000");
    return record;
}

// Remote control with "Do not use remote command - 22" ticked needs no outbox; the next run
// must not ask for one either.
TEST_F(WirelessReopenTest, DeclinedCommand22ComesBackWithTheCard)
{
    SendSettings record = FtpRecord();
    record.byRemoteInterval = kRemoteEveryFiveHours;
    record.byRemoteSwitch = 1;
    SetFieldText(record.szRemotePhoneNum, "13800001111");
    state.NoCmd22Flag = 1;
    OpenWith(kTc460_4g, record);
    NextPageAndGenerate();

    for (const int position : {kOffPosition, kFtpPosition, kCloudPosition}) {
        NewRun(kTc460_4g);
        EXPECT_EQ(state.NoCmd22Flag, 1);
        if (position != kFtpPosition) ASSERT_TRUE(dialog->Pick(kSendMethod, position));
        EXPECT_EQ(NextPage(), "") << position;
    }
}

// Under Off the send page shows "Remote Off", and that is what the card gets.
TEST_F(WirelessReopenTest, OffIsGeneratedWithRemoteControlOff)
{
    SendSettings record = FtpRecord();
    record.bySendBy = send_by::kOff;
    record.byRemoteInterval = kRemoteEveryFiveHours;
    record.byRemoteSwitch = 1;
    OpenWith(kTc460_4g, record);
    NextPageAndGenerate();

    const SendSettings card = CardRecord(kTc460_4g);
    EXPECT_EQ(card.byRemoteInterval, kRemoteIntervalOff);
    EXPECT_EQ(card.byRemoteSwitch, 0);
    NewRun(kTc460_4g);
    EXPECT_EQ(state.sSendSet.byRemoteSwitch, 0);
}

// Each model gets what its own card file holds, even after another model's wireless page
// was opened first in the run, and keeps its own edits when the user comes back to it.
TEST_F(WirelessReopenTest, EachModelReadsItsOwnCardFile)
{
    SendSettings record = DefaultRecord(kTc580_4g);
    SetFieldText(record.sSmtpSet.szServer, "smtp.card.org");
    state.sGpsMail.iPort = 2525;
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.gps.org");
    WriteFile(kTc580_4g, record);
    state.sGpsMail = GpsMailSettings{};

    NewRun(kTc460_4g);
    EXPECT_EQ(Text(kOutboxServer), "");
    ASSERT_TRUE(dialog->TypeText(kOutboxServer, "smtp.typed-for-460.org"));
    dialog->Close();

    Open(kTc580_4g);
    EXPECT_EQ(Text(kOutboxServer), "smtp.card.org");
    EXPECT_TRUE(dialog->IsTicked(kGpsMailbox));
    dialog->Close();

    Open(kTc460_4g);
    EXPECT_EQ(Text(kOutboxServer), "smtp.typed-for-460.org");
    EXPECT_FALSE(dialog->IsTicked(kGpsMailbox));
    dialog->Close();

    // And the card's model, opened again, shows its card values and its GPS mailbox.
    Open(kTc580_4g);
    EXPECT_EQ(Text(kOutboxServer), "smtp.card.org");
    EXPECT_TRUE(dialog->IsTicked(kGpsMailbox));
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsServer), "smtp.gps.org");
}

}  // namespace
