/*
 * Runs the send page's Generate action over a table of setups and checks that either the first
 * failing check's warning appears and no file is written, or a success notice appears and the file
 * exists. Each Case names a model, a setup that edits the state the fixture prepared, and the
 * expected refusal text. The helpers switch remote control on, choose the sending method, clear
 * recipients and fill the FTP, cloud or manual MMS fields. The later tests cover the Chinese
 * texts, the coordinates taken from the page, and what a refusal leaves behind.
 */
#include <filesystem>
#include <functional>

#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/pages/wireless/send_page_fixture.h"

namespace {

using namespace send_page;

// One table row: a label for the trace, the model to prepare for, the changes to make, and the
// expected warning text.
struct Case {
    const char* name;
    std::uint16_t model;
    std::function<void(AppState&)> setup;
    const char* refusal;  // nothing: the file is written
};

void RemoteOn(AppState& state, const char* phone, const char* email)
{
    // Only the interval is set here; RefusalKeepsTheStepsBeforeIt shows Generate then setting
    // byRemoteSwitch to 1.
    state.sSendSet.byRemoteInterval = 2;
    SetFieldText(state.sSendSet.szRemotePhoneNum, phone);
    SetFieldText(state.sSendSet.szRemoteEmail, email);
}

void Method(AppState& state, std::uint8_t sendBy) { state.sSendSet.bySendBy = sendBy; }

void ClearRecipients(AppState& state)
{
    // Slots 2 and 3 hold the addresses the warnings call 1 and 2; text and length are both
    // cleared.
    for (int i : {2, 3}) {
        SetFieldText(state.sSendSet.szRecp[i], "");
        state.sSendSet.uwRecpLen[i] = 0;
    }
}

void CompleteFtp(AppState& state)
{
    // Fills every FTP field the checks ask for, so a case can break one at a time.
    SetFieldText(state.sSendSet.sFtpSet.szServer, "ftp.example.org");
    state.sSendSet.sFtpSet.iPort = 21;
    SetFieldText(state.sSendSet.sFtpSet.szUserName, "user1");
    SetFieldText(state.sSendSet.sFtpSet.szPassword, "pass");
}

void CompleteCloud(AppState& state)
{
    // Registered mail and SIM card number, the two fields the cloud checks ask for.
    SetFieldText(state.sSendSet.sOruCloudSet.szAppKey, "owner@example.org");
    SetFieldText(state.sSendSet.sOruCloudSet.szSimCardNum, "13800000000");
}

void ManualMms(AppState& state)
{
    // The manual operator country brings in the URL, APN and gateway checks; per the cases they
    // run only with remote control on.
    state.sSendSet.byOperatorCountry = kManualOperatorCountry;
    SetFieldText(state.sSendSet.sMmsSet.szUrl, "http://mms.example.org");
    SetFieldText(state.sSendSet.sMmsSet.szApn, "mms");
    SetFieldText(state.sSendSet.sMmsSet.szGateway, "10.0.0.172");
}

// Ordered as the checks run: the prepared state passes them all, and each setup breaks fields so
// that the expected text names the first check it fails; a remote phone of 4 characters is refused
// and one of 5 accepted.
const Case kCases[] = {
    {"email with one good address", model::kTc5904G, [](AppState&) {}, nullptr},
    {"email, only the second address", model::kTc5904G,
     [](AppState& s) {
         ClearRecipients(s);
         SetFieldText(s.sSendSet.szRecp[3], "two@example.org");
         s.sSendSet.uwRecpLen[3] = 15;
     },
     nullptr},
    {"email without addresses, before the remote checks", model::kTc5904G,
     [](AppState& s) {
         ClearRecipients(s);
         // The missing-address refusal comes first even though the phone "1" and the empty remote
         // email would fail later checks.
         RemoteOn(s, "1", "");
     },
     "Generate failed!\r\nPlease enter at least one email address."},
    {"email address 1 malformed", model::kTc5904G, [](AppState& s) { SetFieldText(s.sSendSet.szRecp[2], "me@example"); },
     "Generate failed!\r\nEmail address 1 error."},
    {"email address 2 malformed", model::kTc5904G,
     [](AppState& s) {
         // The full stop lies before the @, which the address check refuses.
         SetFieldText(s.sSendSet.szRecp[3], "two.example@org");
         s.sSendSet.uwRecpLen[3] = 15;
     },
     "Generate failed!\r\nEmail address 2 error."},
    {"remote phone of 4 characters", model::kTc5904G, [](AppState& s) { RemoteOn(s, "1234", "r@example.org"); },
     "Generate failed!\r\nPlease enter the correct remote phone number."},
    {"remote phone of 5 characters", model::kTc5904G, [](AppState& s) { RemoteOn(s, "12345", "r@example.org"); },
     nullptr},
    {"remote e-mail malformed", model::kTc5904G, [](AppState& s) { RemoteOn(s, "12345", "r@example"); },
     "Generate failed!\r\nPlease enter the correct remote control receiving email."},
    {"remote e-mail empty, command 22 declined", model::kTc5904G,
     [](AppState& s) {
         RemoteOn(s, "12345", "");
         // With command 22 declined an empty remote email passes.
         s.NoCmd22Flag = 1;
     },
     nullptr},
    {"manual MMS URL missing, remote on", model::kTc5904G,
     [](AppState& s) {
         // Sending by FTP still runs the manual MMS checks while remote control is on.
         Method(s, send_by::kFtp);
         ManualMms(s);
         SetFieldText(s.sSendSet.sMmsSet.szUrl, "");
         RemoteOn(s, "12345", "r@example.org");
     },
     "Generate failed!\r\nPlease enter MMS URL."},
    {"manual MMS APN missing, remote on", model::kTc5904G,
     [](AppState& s) {
         ManualMms(s);
         SetFieldText(s.sSendSet.sMmsSet.szApn, "");
         RemoteOn(s, "12345", "r@example.org");
     },
     "Generate failed!\r\nPlease enter MMS APN."},
    {"manual MMS gateway missing, remote on", model::kTc5904G,
     [](AppState& s) {
         ManualMms(s);
         SetFieldText(s.sSendSet.sMmsSet.szGateway, "");
         RemoteOn(s, "12345", "r@example.org");
     },
     "Generate failed!\r\nPlease enter MMS Gateway."},
    {"manual MMS missing, remote off", model::kTc5904G,
     [](AppState& s) {
         ManualMms(s);
         // With remote control off a missing MMS URL is not checked.
         SetFieldText(s.sSendSet.sMmsSet.szUrl, "");
     },
     nullptr},
    {"network APN before the outbox", model::kTc5904G,
     [](AppState& s) {
         // Both the APN and the outbox server are empty; the APN refusal shows it is checked
         // first.
         SetFieldText(s.sSendSet.sSmtpSet.szWLNetApN, "");
         SetFieldText(s.sSendSet.sSmtpSet.szServer, "");
     },
     "Generate failed!\r\nPlease enter 4G network APN."},
    {"Wi-Fi needs no APN", model::kNanoAWifi, [](AppState& s) { SetFieldText(s.sSendSet.sSmtpSet.szWLNetApN, ""); },
     nullptr},
    {"outbox server", model::kTc5904G, [](AppState& s) { SetFieldText(s.sSendSet.sSmtpSet.szServer, ""); },
     "Generate failed!\r\nPlease enter outbox server."},
    {"outbox port", model::kTc5904G, [](AppState& s) { s.sSendSet.sSmtpSet.iPort = 0; },
     "Generate failed!\r\nPlease enter outbox port."},
    {"outbox port past 65535", model::kTc5904G, [](AppState& s) { s.sSendSet.sSmtpSet.iPort = 99999999; },
     "Generate failed!\r\nOutbox port must be 1 to 65535."},
    {"outbox address", model::kTc5904G, [](AppState& s) { SetFieldText(s.sSendSet.sSmtpSet.szAddr, "cam"); },
     "Generate failed!\r\nOutbox address error!"},
    {"outbox password", model::kTc5904G, [](AppState& s) { SetFieldText(s.sSendSet.sSmtpSet.szPassword, ""); },
     "Generate failed!\r\nPlease enter outbox password."},
    {"FTP with remote on runs the outbox checks", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         RemoteOn(s, "12345", "r@example.org");
         // With remote on and command 22 in use, FTP sending still goes through the outbox checks.
         SetFieldText(s.sSendSet.sSmtpSet.szServer, "");
     },
     "Generate failed!\r\nPlease enter outbox server."},
    {"FTP with remote on and command 22 declined runs the FTP checks", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         RemoteOn(s, "12345", "");
         s.NoCmd22Flag = 1;
         // Declining command 22 switches to the FTP checks, so the empty outbox server goes
         // unchecked and the FTP server, left unset here, is refused.
         SetFieldText(s.sSendSet.sSmtpSet.szServer, "");
     },
     "Generate failed!\r\nPlease enter FTP server."},
    {"FTP port", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         CompleteFtp(s);
         s.sSendSet.sFtpSet.iPort = 0;
     },
     "Generate failed!\r\nPlease enter FTP port."},
    {"FTP port past 65535", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         CompleteFtp(s);
         // 65536 is the first port past the 1 to 65535 range.
         s.sSendSet.sFtpSet.iPort = 65536;
     },
     "Generate failed!\r\nFTP port must be 1 to 65535."},
    {"FTP user name", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         CompleteFtp(s);
         SetFieldText(s.sSendSet.sFtpSet.szUserName, "");
     },
     "Generate failed!\rFTP account error!"},
    {"FTP password", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         CompleteFtp(s);
         SetFieldText(s.sSendSet.sFtpSet.szPassword, "");
     },
     "Generate failed!\r\nPlease enter FTP password."},
    {"FTP complete, no recipients needed", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kFtp);
         // FTP sending needs no email recipients.
         ClearRecipients(s);
         CompleteFtp(s);
     },
     nullptr},
    {"cloud registered mail", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kCloud);
         CompleteCloud(s);
         SetFieldText(s.sSendSet.sOruCloudSet.szAppKey, "");
     },
     "Generate failed!\r\nPlease enter registered mail."},
    {"cloud SIM card number", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kCloud);
         CompleteCloud(s);
         SetFieldText(s.sSendSet.sOruCloudSet.szSimCardNum, "");
     },
     "Generate failed!\r\nPlease enter SIM card phone number."},
    {"cloud APN", model::kTc5904G,
     [](AppState& s) {
         Method(s, send_by::kCloud);
         CompleteCloud(s);
         // The cloud method also requires the network APN.
         SetFieldText(s.sSendSet.sSmtpSet.szWLNetApN, "");
     },
     "Generate failed!\r\nPlease enter 4G network APN."},
    {"Off with remote off writes without checks", model::kTc5904G,
     [](AppState& s) {
         // Default send settings with the Off method, under which Generate writes the file without
         // any checks.
         s.sSendSet = SendSettings{};
         s.sSendSet.uwStructFlag = 22;
         s.sSendSet.byRemoteInterval = 6;  // kept: Off skips the remote step
     },
     nullptr},
};

TEST_F(SendPageTest, GenerateChecksInTheirOrder)
{
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        Prepare(c.model);
        // Reset after Prepare so only the cases that set it decline command 22.
        state.NoCmd22Flag = 0;
        c.setup(state);
        // Removing the file first lets the existence checks reflect this click alone.
        std::filesystem::remove(FilePath());
        host.ClearMessages();
        Open();
        ASSERT_TRUE(dialog->Click(kGenerate));
        // Every click shows exactly one message, warning or notice.
        ASSERT_EQ(host.Messages().size(), 1u);
        const platform::HeadlessHost::Message& message = host.Messages().front();
        if (c.refusal != nullptr) {
            EXPECT_EQ(message.kind, platform::MessageKind::Warning);
            EXPECT_EQ(message.caption, "Warning");
            EXPECT_EQ(message.text, c.refusal);
            EXPECT_FALSE(std::filesystem::exists(FilePath()));
        } else {
            EXPECT_EQ(message.kind, platform::MessageKind::Notice);
            EXPECT_EQ(message.text, SuccessText());
            EXPECT_TRUE(std::filesystem::exists(FilePath()));
        }
        // Generate leaves the page open whether it refuses or succeeds.
        EXPECT_FALSE(dialog->IsEnded());
    }
}

TEST_F(SendPageTest, GenerateSpeaksChinese)
{
    // UiLanguage is set once and holds across the three Prepare calls, as the Chinese texts of all
    // three messages show; messages are not cleared, so they pile up in click order.
    state.UiLanguage = kChinese;
    Prepare(model::kTc5904G);
    ClearRecipients(state);
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    Prepare(model::kTc5904G);
    Method(state, send_by::kFtp);
    CompleteFtp(state);
    SetFieldText(state.sSendSet.sFtpSet.szUserName, "");
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    Prepare(model::kTc5904G);
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(host.Messages().size(), 3u);
    EXPECT_EQ(host.Messages()[0].caption, "警告");
    EXPECT_EQ(host.Messages()[0].text, "未生成配置文件！\r\n请输入至少一个邮箱地址。");
    EXPECT_EQ(host.Messages()[1].text, "未生成配置文件！\r\nFTP帐号错误!");
    EXPECT_EQ(host.Messages()[2].caption, "通知");
    // The success notice ends with the folder the file went to.
    EXPECT_EQ(host.Messages()[2].text, "成功生成配置文件!\r\n" + folder);
}

// With remote control on and command 22 declined the cloud checks run, with command 22 in
// use the outbox checks; either way the coordinates the page shows for editing are stored.
TEST_F(SendPageTest, CloudTakesTheShownCoordinatesWhicheverChecksRun)
{
    for (const bool declined : {true, false}) {
        SCOPED_TRACE(declined ? "command 22 declined" : "command 22 in use");
        Prepare(model::kTc5904G);
        Method(state, send_by::kCloud);
        CompleteCloud(state);
        RemoteOn(state, "12345", "r@example.org");
        // A stored longitude unlike the typed one, so the typed degree is seen to replace it.
        state.sSendSet.sLongitude = {0, 10, 20, 30};
        state.NoCmd22Flag = declined ? 1 : 0;
        Open();
        ASSERT_TRUE(dialog->TypeText(kLonDeg, "99"));
        ASSERT_TRUE(dialog->Pick(kLatDir, 0));
        ASSERT_TRUE(dialog->TypeText(kLatDeg, "33"));
        ASSERT_TRUE(dialog->Click(kGenerate));
        // back() is the last message shown, which must be the success notice.
        ASSERT_EQ(MessageTexts().back(), SuccessText());
        EXPECT_EQ(state.sSendSet.sLongitude.byDegree, 99);
        EXPECT_EQ(state.sSendSet.sLatitude.byDirection, 0);
        EXPECT_EQ(state.sSendSet.sLatitude.byDegree, 33);
    }
}

// A refusal keeps what the steps before it wrote, and writes no file.
TEST_F(SendPageTest, RefusalKeepsTheStepsBeforeIt)
{
    Prepare(model::kTc5904G);
    // The outbox password is left empty so Generate refuses only after the remote step has run.
    SetFieldText(state.sSendSet.sSmtpSet.szPassword, "");
    RemoteOn(state, "12345", "r@example.org");
    Open();
    // The typed phone number is what the remote step stores before the refusal.
    ASSERT_TRUE(dialog->TypeText(kRemotePhone, "1390000"));
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(MessageTexts().back(), "Generate failed!\r\nPlease enter outbox password.");
    EXPECT_EQ(FieldText(state.sSendSet.szRemotePhoneNum), "1390000");
    EXPECT_EQ(state.sSendSet.byRemoteSwitch, 1);
    // The file name and the generation stamp also come from steps run before the refusal.
    EXPECT_EQ(FieldText(state.sSendSet.szFileFullName[0]), "DCIM\\100IMA3G\\IMAG0001.JPG");
    EXPECT_EQ(state.GenerationStamp.bySecond, 9);
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
}

}  // namespace
