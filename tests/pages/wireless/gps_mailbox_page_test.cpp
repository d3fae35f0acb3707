/*
 * Tests the GPS mailbox page and how the wireless page opens it. On OK the page first stores its
 * boxes into state.sGpsMail and then checks them in a fixed order; it shows the first refusal as a
 * warning and stays open, or it ends. Close stores without checking or showing anything. The
 * WirelessPageTest cases show the page run modally from the wireless page's GPS box, which blocks
 * moving on, closing and reopening, and show that an unticked box clears the mailbox.
 */
#include <cstring>

#include "core/fixed_text.h"
#include "pages/wireless/gps_mailbox_page.h"
#include "resources/templates/gps_mailbox_template.h"
#include "wireless_page_fixture.h"

namespace {

using namespace gps_mailbox_page;

// Types a value that passes every OK check into each checked box. Tests then spoil one box. The
// return values of TypeText are not checked here.
void FillGpsPage(platform::HeadlessDialog& dialog)
{
    dialog.TypeText(kServer, "smtp.example.org");
    dialog.TypeText(kPort, "465");
    dialog.TypeText(kAddress, "gps@example.org");
    dialog.TypeText(kPassword, "secret");
    dialog.TypeText(kInboxAddress, "farmer@example.org");
}

class GpsMailboxPageTest : public WirelessPageTest {
protected:
    // Creates a new page and dialog on each call, replacing the earlier ones, but state is kept
    // between calls. A port stored by one page is still there when the next one opens.
    platform::HeadlessDialog& OpenGps()
    {
        SelectModel(state, kTc580_4g);
        gpsPage = std::make_unique<GpsMailboxPage>(state, host);
        gps = host.Open(gps_mailbox_page::Template(), *gpsPage);
        return *gps;
    }
    // Presses OK; the warning it showed, or "" when the page ended.
    std::string Ok()
    {
        // Clearing first makes the returned text the message from this click alone. An empty
        // result means OK raised nothing and the page ended.
        host.ClearMessages();
        EXPECT_TRUE(gps->Click(kOk));
        return host.Messages().empty() ? std::string() : host.Messages().back().text;
    }

    std::unique_ptr<GpsMailboxPage> gpsPage;
    std::unique_ptr<platform::HeadlessDialog> gps;
};

TEST_F(GpsMailboxPageTest, OkChecksInOrderAndStoresBeforeChecking)
{
    struct Case {
        int id;
        const char* text;
        const char* refusal;
    };
    // Listed in checking order. All boxes are filled and then one is spoiled, so each refusal is
    // the first check that fails. A port of 0 is refused with the same text as an empty port.
    const Case cases[] = {
        {kServer, "", "Please enter sender server."},
        {kPort, "", "Please enter sender port."},
        {kPort, "0", "Please enter sender port."},
        {kAddress, "", "Please enter sender email address."},
        {kAddress, "gps.example@org", "Sender email address error!"},
        {kPassword, "", "Please enter sender password."},
        {kInboxAddress, "", "Please enter inbox address."},
        {kInboxAddress, "farmer@example", "Inbox address error!"},
    };
    for (const Case& c : cases) {
        OpenGps();
        FillGpsPage(*gps);
        gps->TypeText(c.id, c.text);
        EXPECT_EQ(Ok(), c.refusal) << c.id << " " << c.text;
        EXPECT_FALSE(gps->IsEnded());
        // The server box is stored even when OK refuses, which shows that storing comes before
        // checking.
        EXPECT_EQ(FieldText(state.sGpsMail.szGpsServer), gps->Text(kServer));
    }
    OpenGps();
    FillGpsPage(*gps);
    EXPECT_EQ(Ok(), "");
    EXPECT_TRUE(gps->IsEnded());
    // The sender address box is stored as the SMTP account, and the inbox address is stored as
    // szGpsAddr.
    EXPECT_EQ(state.sGpsMail.iPort, 465);
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsSmtpAccount), "gps@example.org");
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsSmtpPassword), "secret");
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsAddr), "farmer@example.org");
}

TEST_F(GpsMailboxPageTest, OpensFromTheRecordWithAnEmptyPortForZero)
{
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.example.org");
    SetFieldText(state.sGpsMail.szGpsSmtpAccount, "gps@example.org");
    OpenGps();
    EXPECT_EQ(gps->Caption(), "GPS coordinates mailbox");
    // A stored port of 0 opens as an empty box, which OK then refuses.
    EXPECT_EQ(gps->Text(kPort), "");
    EXPECT_EQ(gps->Text(kAccount), "gps@example.org");
    // The account box mirrors the sender address, so it is shown but disabled.
    EXPECT_FALSE(gps->IsEnabled(kAccount));
    EXPECT_TRUE(gps->ControlState(kPassword).password);
    EXPECT_EQ(Ok(), "Please enter sender port.");
}

TEST_F(GpsMailboxPageTest, PortTakesFiveDigitsAndAnEmptyBoxKeepsTheStoredOne)
{
    state.sGpsMail.iPort = 587;
    OpenGps();
    FillGpsPage(*gps);
    // The port box takes at most five digits: six are refused, and five are accepted and stored as
    // the number.
    EXPECT_FALSE(gps->TypeText(kPort, "123456"));
    EXPECT_TRUE(gps->TypeText(kPort, "12345"));
    EXPECT_EQ(Ok(), "");
    EXPECT_EQ(state.sGpsMail.iPort, 12345);

    OpenGps();
    // An emptied port is refused on OK. Close still ends the page, keeps the stored 12345 instead
    // of writing 0, and adds no second message.
    gps->TypeText(kPort, "");
    EXPECT_EQ(Ok(), "Please enter sender port.");
    gps->Close();
    EXPECT_TRUE(gps->IsEnded());
    EXPECT_EQ(state.sGpsMail.iPort, 12345);
    EXPECT_TRUE(host.Messages().size() == 1);
}

// The sender address box takes the 31 bytes the record keeps, so the shape check runs on
// what the user sees, and no address is cut in silence.
TEST_F(GpsMailboxPageTest, SenderAddressTakes31BytesAndTheShapeCheckRunsOnThem)
{
    OpenGps();
    FillGpsPage(*gps);
    // 28 letters plus "@bb" make exactly 31 bytes, the longest address the box accepts.
    const std::string address = std::string(28, 'a') + "@bb";
    EXPECT_FALSE(gps->TypeText(kAddress, address + ".example.org"));
    // Length is counted in bytes: this text is 29 characters, but its UTF-8 bytes exceed 31, so it
    // is refused.
    EXPECT_FALSE(gps->TypeText(kAddress, std::string(26, 'a') + "@农场"));
    ASSERT_TRUE(gps->TypeText(kAddress, address));
    EXPECT_EQ(gps->Text(kAccount), address);
    // The accepted 31-byte text has no dot after the @, so the shape check refuses it, yet the
    // whole text is stored.
    EXPECT_EQ(Ok(), "Sender email address error!");
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsSmtpAccount), address);
    // The other boxes' byte limits: 59 for the server, 31 for the password and 47 for the inbox
    // address. One byte more is refused.
    for (auto [id, bytes] : {std::pair{kServer, 59}, {kPassword, 31}, {kInboxAddress, 47}}) {
        EXPECT_TRUE(gps->TypeText(id, std::string(bytes, 'x'))) << id;
        EXPECT_FALSE(gps->TypeText(id, std::string(bytes + 1, 'x'))) << id;
    }
}

TEST_F(GpsMailboxPageTest, ClosingStoresWithoutAnyMessage)
{
    OpenGps();
    // Half-typed text needs no check on Close; it is stored as typed.
    gps->TypeText(kServer, "half typed");
    gps->Close();
    EXPECT_TRUE(gps->IsEnded());
    EXPECT_TRUE(host.Messages().empty());
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsServer), "half typed");
}

// The GPS page runs over the wireless page, which stays usable but neither moves on nor
// closes nor opens a second GPS page until it ends.
TEST_F(WirelessPageTest, GpsPageOpenBlocksNextPageCloseAndItsBox)
{
    Open(kTc580_4g);
    ASSERT_TRUE(dialog->IsShown(wireless_page::kGpsMailbox));
    EXPECT_FALSE(dialog->IsTicked(wireless_page::kGpsMailbox));
    // Counts driver runs to prove that the two box clicks inside the driver open no second GPS
    // page.
    int gpsPagesRun = 0;
    // The driver runs while the GPS page is open over the wireless page. Next Page, Close and the
    // box do nothing there and show no message, while the send method list still takes a pick.
    host.SetDriver([&](platform::HeadlessDialog& gps) {
        ASSERT_EQ(gps.TemplateId(), gps_mailbox_page::kTemplateId);
        ++gpsPagesRun;
        EXPECT_TRUE(state.GpsMailboxPageOpen);
        host.ClearMessages();
        EXPECT_TRUE(dialog->Click(wireless_page::kNextPage));
        dialog->Close();
        dialog->Click(wireless_page::kGpsMailbox);
        dialog->Click(wireless_page::kGpsMailbox);
        EXPECT_FALSE(dialog->IsEnded());
        EXPECT_TRUE(host.Messages().empty());
        EXPECT_TRUE(dialog->Pick(wireless_page::kSendMethod, 1));
        FillGpsPage(gps);
        gps.Click(kOk);
    });
    ASSERT_TRUE(dialog->Click(wireless_page::kGpsMailbox));
    EXPECT_EQ(gpsPagesRun, 1);
    // The open flag is cleared once OK ends the GPS page, and the mailbox holds the values typed
    // in it.
    EXPECT_FALSE(state.GpsMailboxPageOpen);
    EXPECT_EQ(FieldText(state.sGpsMail.szGpsAddr), "farmer@example.org");

    // Next Page with the box ticked shows the GPS page again and then moves on.
    dialog->TypeText(wireless_page::kOutboxServer, "smtp.example.org");
    dialog->TypeText(wireless_page::kOutboxPort, "25");
    dialog->TypeText(wireless_page::kOutboxAddress, "camera@example.org");
    dialog->TypeText(wireless_page::kOutboxPassword, "secret");
    // The second run closes the GPS page without OK. Close stores the boxes, which were opened
    // from the mailbox of the first run, so it stays in use.
    host.SetDriver([&](platform::HeadlessDialog& gps) {
        ++gpsPagesRun;
        gps.Close();
    });
    // NextPage returns an empty string when the wireless page moved on without a warning.
    EXPECT_EQ(NextPage(), "");
    EXPECT_EQ(gpsPagesRun, 2);
    EXPECT_TRUE(GpsMailInUse(state.sGpsMail));
}

TEST_F(WirelessPageTest, UntickedGpsBoxLeavesAnAllZeroMailbox)
{
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.example.org");
    state.sGpsMail.iPort = 25;
    // A stored mailbox makes the box open ticked, even with the send method off.
    SendSettings record = DefaultRecord(kTc580_4g);
    record.bySendBy = send_by::kOff;
    OpenWith(kTc580_4g, record);
    EXPECT_TRUE(dialog->IsTicked(wireless_page::kGpsMailbox));
    dialog->Click(wireless_page::kGpsMailbox);  // unticking opens nothing
    EXPECT_EQ(NextPage(), "");
    const GpsMailSettings zero{};
    // After unticking, Next Page clears every byte of the mailbox, server and port included, as
    // memcmp against a value-initialized one shows.
    EXPECT_EQ(std::memcmp(&state.sGpsMail, &zero, sizeof zero), 0);
}

}  // namespace
