/*
 * Runs the whole program on the headless host through a scripted walk, then compares the
 * configuration file it writes, once unscrambled, byte for byte with a record built in the test.
 * Each time a page opens, the driver pops the next (template id, step) pair, checks the page is
 * the expected one, runs the step and closes the page if the step left it open. Then queues steps
 * in walk order, while Next puts a step in front for a page the running step is about to open.
 * Walk queues the whole path and runs RunNavigation, and each test builds its expected record from
 * Expected plus its model's own fields.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "app/navigation.h"
#include "core/app_state.h"
#include "core/model_codes.h"
#include "core/operator_presets.h"
#include "core/scramble.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/main_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Step = std::function<void(platform::HeadlessDialog&)>;

// Copies the record's in-memory bytes, so the comparison with the file covers the whole layout at
// once rather than field by field.
template <typename Record>
std::vector<std::uint8_t> BytesOf(const Record& record)
{
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// The whole program on the headless host: main page, wireless page, send page, Generate,
// Previous Page and back, close; the steps play the user and check each page.
class SendFlowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test gets its own folder as the program's current directory, so CFG.BIN is written
        // there and the success message names it; TearDown removes the folder.
        folder = MakeTemporaryFolder("send_flow_test");
        host.SetCurrentDirectory(folder);
        // This fixed clock is the one Expected stores in sTime as {25, 3, 4, 5, 6, 7}, with the
        // year kept as 25.
        host.SetNow({2025, 3, 4, 5, 6, 7});
        host.SetDriver([this](platform::HeadlessDialog& dialog) {
            // A page with no queued step fails the test here rather than reading from an empty
            // deque.
            ASSERT_FALSE(steps.empty()) << "no step for page " << dialog.TemplateId();
            const auto [templateId, step] = steps.front();
            steps.pop_front();
            ASSERT_EQ(dialog.TemplateId(), templateId);
            step(dialog);
            // Lets a step that only checks fields still hand control back to the navigation.
            if (!dialog.IsEnded()) dialog.Close();
        });
    }
    void TearDown() override { fs::remove_all(folder); }

    void Then(int templateId, Step step) { steps.emplace_back(templateId, std::move(step)); }
    // A page the current one is about to open.
    void Next(int templateId, Step step) { steps.emplace_front(templateId, std::move(step)); }

    // Main page → Wireless Setup → Next Page → Generate → Previous Page → Next Page →
    // the edits still there → close → main page → exit.
    void Walk(int modelSlot, const Step& fillWireless, const Step& gpsPage)
    {
        Then(main_page::kTemplateId, [=](platform::HeadlessDialog& d) {
            ASSERT_TRUE(d.Pick(main_page::kGroup2ModelList, modelSlot));
            ASSERT_TRUE(d.Click(main_page::kWirelessSetupButton));
        });
        Then(wireless_page::kTemplateId, [=, this](platform::HeadlessDialog& d) {
            fillWireless(d);
            // Each Next call pushes to the front, so the pages are queued in reverse: the second
            // call's step runs first, for the page the box click opens.
            if (gpsPage) {
                Next(gps_mailbox_page::kTemplateId, gpsPage);  // opened by Next Page
                Next(gps_mailbox_page::kTemplateId, gpsPage);  // opened by the box first
                ASSERT_TRUE(d.Click(wireless_page::kGpsMailbox));
            }
            ASSERT_TRUE(d.Click(wireless_page::kNextPage));
        });
        Then(send_page::kTemplateId, [this](platform::HeadlessDialog& d) {
            ASSERT_TRUE(d.TypeText(send_page::kEmail1, "me@example.org"));
            ASSERT_TRUE(d.Click(send_page::kGenerate));
            // Generate must raise exactly one message, whose text ends with the folder the file
            // went to.
            ASSERT_EQ(host.Messages().size(), 1u);
            EXPECT_EQ(host.Messages()[0].text, "Generate Success!\r\n" + folder);
            // The file is captured right after Generate, so the pages visited later cannot change
            // what is compared.
            plainFile = PlainFile();
            ASSERT_TRUE(d.Click(send_page::kPreviousPage));
        });
        Then(wireless_page::kTemplateId, [=, this](platform::HeadlessDialog& d) {
            // Going back must show the outbox server typed earlier, which proves the edits survive
            // the round trip.
            EXPECT_EQ(d.Text(wireless_page::kOutboxServer), "smtp.example.org");
            // Going forward again reopens the GPS mailbox page before the send page.
            if (gpsPage) Next(gps_mailbox_page::kTemplateId, gpsPage);
            ASSERT_TRUE(d.Click(wireless_page::kNextPage));
        });
        Then(send_page::kTemplateId, [](platform::HeadlessDialog& d) {
            EXPECT_EQ(d.Text(send_page::kEmail1), "me@example.org");
            d.Close();
        });
        Then(main_page::kTemplateId, [](platform::HeadlessDialog& d) { d.Close(); });
        EXPECT_EQ(RunNavigation(state, host), 0);
        // Every queued step must have been used, so no expected page was skipped.
        EXPECT_TRUE(steps.empty());
        // Only the GPS mailbox page opens over another.
        EXPECT_EQ(host.MaxPageDepth(), gpsPage ? 2 : 1);
    }

    // Reads CFG.BIN whole and unscrambles it in place; a missing file gives an empty vector, and
    // the comparison then fails.
    std::vector<std::uint8_t> PlainFile() const
    {
        std::ifstream file(folder + "/CFG.BIN", std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
        return bytes;
    }

    // What every walk writes, for the model's flag: Email to one address through a
    // complete outbox, remote control off.
    static SendSettings Expected(std::uint16_t structFlag)
    {
        // Zeroing first leaves every field the walk does not set at zero.
        SendSettings e{};
        e.bySendBy = send_by::kEmail | send_by::kAppSetFlag;
        e.byRemoteInterval = kRemoteIntervalOff;
        e.byDailySendTime = 24;
        e.uwStructFlag = structFlag;
        e.sTime = {25, 3, 4, 5, 6, 7};
        // Port 25, the server, the address and the password are what FillOutbox types. The one
        // address fills both szAddr and szUserName.
        e.sSmtpSet.iPort = 25;
        std::strcpy(e.sSmtpSet.szServer, "smtp.example.org");
        std::strcpy(e.sSmtpSet.szAddr, "camera@example.org");
        std::strcpy(e.sSmtpSet.szUserName, "camera@example.org");
        std::strcpy(e.sSmtpSet.szPassword, "secret");
        e.uwRecpLen[2] = 14;
        std::strcpy(e.szRecp[2], "me@example.org");
        std::strcpy(e.szFileFullName[0], "DCIM\\100IMA3G\\IMAG0001.JPG");
        std::strcpy(e.sFtpSet.szFtpDir, "/");
        e.sFtpSet.iPort = 21;
        e.sLatitude.byDirection = 1;
        return e;
    }

    static void FillOutbox(platform::HeadlessDialog& d)
    {
        ASSERT_TRUE(d.TypeText(wireless_page::kOutboxServer, "smtp.example.org"));
        ASSERT_TRUE(d.TypeText(wireless_page::kOutboxPort, "25"));
        ASSERT_TRUE(d.TypeText(wireless_page::kOutboxAddress, "camera@example.org"));
        ASSERT_TRUE(d.TypeText(wireless_page::kOutboxPassword, "secret"));
    }

    AppState state;
    platform::HeadlessHost host;
    std::string folder;
    std::deque<std::pair<int, Step>> steps;
    std::vector<std::uint8_t> plainFile;
};

TEST_F(SendFlowTest, CellularModel)
{
    // The low byte of the model code is used as the model list index for the main page pick.
    Walk(model::kTc4604G & 0xFF, FillOutbox, nullptr);
    SendSettings e = Expected(22);
    // China's first operator, the preset in force.
    CopyMmsPreset(e, 0, 0);
    CopyNetworkPreset(e, 0, 0);
    EXPECT_EQ(plainFile, BytesOf(e));
}

TEST_F(SendFlowTest, GpsModelWithItsMailbox)
{
    const Step gpsPage = [](platform::HeadlessDialog& d) {
        d.TypeText(gps_mailbox_page::kServer, "smtp.gps.example.org");
        d.TypeText(gps_mailbox_page::kPort, "587");
        d.TypeText(gps_mailbox_page::kAddress, "gps@example.org");
        d.TypeText(gps_mailbox_page::kPassword, "pw");
        d.TypeText(gps_mailbox_page::kInboxAddress, "where@example.org");
        ASSERT_TRUE(d.Click(gps_mailbox_page::kOk));
    };
    Walk(model::kTc5804G & 0xFF, FillOutbox, gpsPage);
    // The length is checked first, so a file of the wrong size fails with a plain size message
    // rather than a long byte diff.
    ASSERT_EQ(plainFile.size(), 1500u);
    SendSettings580 e{};
    // The common record is nested as sBase, and the GPS mailbox fields typed on that page follow
    // it.
    e.sBase = Expected(23);
    CopyMmsPreset(e.sBase, 0, 0);
    CopyNetworkPreset(e.sBase, 0, 0);
    e.sGpsMail.iPort = 587;
    std::strcpy(e.sGpsMail.szGpsServer, "smtp.gps.example.org");
    std::strcpy(e.sGpsMail.szGpsSmtpAccount, "gps@example.org");
    std::strcpy(e.sGpsMail.szGpsSmtpPassword, "pw");
    std::strcpy(e.sGpsMail.szGpsAddr, "where@example.org");
    EXPECT_EQ(plainFile, BytesOf(e));
}

TEST_F(SendFlowTest, WifiModel)
{
    Walk(model::kNanoAWifi & 0xFF,
         [](platform::HeadlessDialog& d) {
             ASSERT_TRUE(d.TypeText(wireless_page::kNetAccount, "farm-wifi"));
             ASSERT_TRUE(d.TypeText(wireless_page::kNetPassword, "hunter22"));
             FillOutbox(d);
         },
         nullptr);
    SendSettings e = Expected(8192);
    // Unlike the two cellular walks, no operator presets are copied; the operator country is set
    // to manual.
    e.byOperatorCountry = kManualOperatorCountry;
    // The network name and password typed on the wireless page are stored in the outbox settings'
    // WL fields.
    std::strcpy(e.sSmtpSet.szWLNetAccount, "farm-wifi");
    std::strcpy(e.sSmtpSet.szWLNetPassword, "hunter22");
    EXPECT_EQ(plainFile, BytesOf(e));
}

}  // namespace
