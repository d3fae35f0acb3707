/*
 * Tests Next Page, close, method switches and the input limits of the wireless page. Each test
 * opens the page through the fixture, then reads state.sSendSet or state.SendSettingsShadow.
 * NextPage returns the warning shown, so a case passes by matching either the exact refusal or the
 * empty string when the page moves on. FillOutbox types a complete outbox, so a test can get past
 * the outbox checks to the one it targets.
 */
#include <algorithm>
#include <cstring>
#include <vector>

#include "core/fixed_text.h"
#include "core/operator_presets.h"
#include "wireless_page_fixture.h"

using namespace wireless_page;

namespace {

constexpr int kOffPosition = 0;
constexpr int kFtpPosition = 2;
constexpr int kCloudPosition = 3;
// Country position 1 in the country list; CopyNetworkPreset and presets::Network take the same
// index.
constexpr int kUnitedStates = 1;
constexpr std::uint8_t kRemoteEveryHour = 1;

// Types the server, port, address and password, the four outbox fields Next Page asks for.
// TypeText results are ignored.
void FillOutbox(platform::HeadlessDialog& dialog)
{
    dialog.TypeText(kOutboxServer, "smtp.example.org");
    dialog.TypeText(kOutboxPort, "25");
    dialog.TypeText(kOutboxAddress, "camera@example.org");
    dialog.TypeText(kOutboxPassword, "secret");
}

TEST_F(WirelessPageTest, ManualInputEmptiesTheFieldsAndSelectOperatorRestoresChina)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.byRemoteInterval = kRemoteEveryHour;
    record.byRemoteSwitch = 1;
    record.byOperatorCountry = kUnitedStates;
    record.byOperator = 1;
    // The record starts on the United States' second operator with its presets, so the fields hold
    // text before the switch.
    CopyMmsPreset(record, kUnitedStates, 1);
    CopyNetworkPreset(record, kUnitedStates, 1);
    OpenWith(kTc460_4g, record);
    ASSERT_FALSE(Text(kNetApn).empty());

    // Option 1 is Manual Input. It sets the country byte to the manual marker and clears the nine
    // network and MMS fields, on screen and in sSendSet alike.
    ASSERT_TRUE(dialog->Pick(kParameterOption, 1));
    EXPECT_EQ(state.sSendSet.byOperatorCountry, kManualOperatorCountry);
    for (int id : {kMmsUrl, kMmsApn, kMmsGateway, kMmsPort, kMmsAccount, kMmsPassword, kNetApn, kNetAccount,
                   kNetPassword}) {
        EXPECT_EQ(Text(id), "") << id;
        EXPECT_TRUE(dialog->IsEnabled(id)) << id;
        EXPECT_FALSE(dialog->ControlState(id).password) << id;
    }
    EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), "");
    EXPECT_EQ(FieldText(state.sSendSet.sMmsSet.szUrl), "");
    // Under manual input the country list shrinks to a single entry and is disabled.
    EXPECT_EQ(dialog->Entries(kCountry), std::vector<std::string>{"Others"});
    EXPECT_FALSE(dialog->IsEnabled(kCountry));

    // On going back to Select Operator, the full country list returns and falls to country 0 and
    // operator 0, not to the United States held before.
    ASSERT_TRUE(dialog->Pick(kParameterOption, 0));
    EXPECT_EQ(dialog->EntryCount(kCountry), 43);
    EXPECT_EQ(Entry(kCountry), "China");
    EXPECT_EQ(Entry(kOperator), "China Unicom");
    EXPECT_EQ(state.sSendSet.byOperatorCountry, 0);
    EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), presets::Network(0, 0).apn);
    EXPECT_EQ(FieldText(state.sSendSet.sMmsSet.szUrl), presets::Mms(0, 0).url);
    EXPECT_EQ(Text(kMmsUrl), presets::Mms(0, 0).url);
    // Preset values are shown masked as passwords.
    EXPECT_TRUE(dialog->ControlState(kMmsUrl).password);
}

// With presets in force, a new operator or country reaches the fields on screen for every
// method, so that Next Page does not read the previous operator's values back.
TEST_F(WirelessPageTest, OperatorAndCountryChangesReachTheNetworkFieldsForEveryMethod)
{
    for (const int position : {1, kFtpPosition, kCloudPosition}) {
        SendSettings record = DefaultRecord(kTc460_4g);
        record.byRemoteInterval = kRemoteEveryHour;
        record.byRemoteSwitch = 1;
        // Set to 1 here as in the FTP case of NextPageChecksInOrder that passes with remote on.
        state.NoCmd22Flag = 1;
        OpenWith(kTc460_4g, record);
        ASSERT_TRUE(dialog->Pick(kSendMethod, position));
        FillOutbox(*dialog);

        // Picks operator 1 of country 0, whose preset must replace the shown values at once.
        ASSERT_TRUE(dialog->Pick(kOperator, 1));
        EXPECT_EQ(Text(kNetApn), presets::Network(0, 1).apn) << position;
        EXPECT_EQ(Text(kMmsUrl), presets::Mms(0, 1).url) << position;
        // The country's first operator replaces the second one picked before.
        ASSERT_TRUE(dialog->Pick(kCountry, kUnitedStates));
        EXPECT_EQ(Text(kNetApn), presets::Network(kUnitedStates, 0).apn) << position;
        // Next Page passes with the outbox filled. It must store the United States preset, which
        // is what the screen shows.
        EXPECT_EQ(NextPage(), "") << position;
        EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), presets::Network(kUnitedStates, 0).apn) << position;
        EXPECT_EQ(FieldText(state.sSendSet.sMmsSet.szUrl), presets::Mms(kUnitedStates, 0).url) << position;
    }
}

TEST_F(WirelessPageTest, NextPageChecksInOrder)
{
    struct Case {
        const char* name;
        std::uint8_t sendBy;
        bool remote;
        int noCmd22;
        bool manualEmpty;  // manual input with every parameter field empty
        // Types into the dialog after opening, bringing the case up to the check it targets.
        void (*fill)(platform::HeadlessDialog&);
        const char* refusal;
    };
    const auto none = [](platform::HeadlessDialog&) {};
    // The cases climb the checks one at a time: APN, server, port, address, address form, then
    // password. Each fills everything before the check it expects to fail.
    const Case cases[] = {
        {"email without APN", send_by::kEmail, false, 0, true, none, "Please enter network APN."},
        {"email with APN", send_by::kEmail, false, 0, false, none, "Please enter sender server."},
        {"email without port", send_by::kEmail, false, 0, false,
         [](platform::HeadlessDialog& d) { d.TypeText(kOutboxServer, "smtp.example.org"); },
         "Please enter sender port."},
        {"email without address", send_by::kEmail, false, 0, false,
         [](platform::HeadlessDialog& d) {
             d.TypeText(kOutboxServer, "smtp.example.org");
             d.TypeText(kOutboxPort, "25");
         },
         "Please enter sender email address."},
        {"email with a bad address", send_by::kEmail, false, 0, false,
         [](platform::HeadlessDialog& d) {
             d.TypeText(kOutboxServer, "smtp.example.org");
             d.TypeText(kOutboxPort, "25");
             // This address is not empty, so it gets past the address request and is refused by
             // the address check.
             d.TypeText(kOutboxAddress, "camera.example@org");
         },
         "Sender email address error!"},
        {"email without password", send_by::kEmail, false, 0, false,
         [](platform::HeadlessDialog& d) {
             FillOutbox(d);
             // Empties the password after FillOutbox, so only the password check fails.
             d.TypeText(kOutboxPassword, "");
         },
         "Please enter sender password."},
        {"email complete", send_by::kEmail, false, 0, false, FillOutbox, ""},
        {"ftp with remote needs the outbox", send_by::kFtp, true, 0, false, none, "Please enter sender server."},
        {"ftp with remote and no command 22", send_by::kFtp, true, 1, false, none, ""},
        {"ftp without remote", send_by::kFtp, false, 0, false, none, ""},
        {"off with every field empty", send_by::kOff, false, 0, true, none, ""},
    };
    for (const Case& c : cases) {
        SendSettings record = DefaultRecord(kTc460_4g);
        record.bySendBy = c.sendBy;
        record.byRemoteSwitch = c.remote ? 1 : 0;
        record.byRemoteInterval = c.remote ? kRemoteEveryHour : kRemoteIntervalOff;
        if (c.manualEmpty) record.byOperatorCountry = kManualOperatorCountry;
        state.NoCmd22Flag = c.noCmd22;
        OpenWith(kTc460_4g, record);
        c.fill(*dialog);
        EXPECT_EQ(NextPage(), c.refusal) << c.name;
        // When the page moved on, its result is the send settings page.
        if (dialog->IsEnded()) {
            EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::SendSettings)) << c.name;
        }
    }
}

// A refused Next Page still writes the typed server into the shadow record. Closing returns to the
// main page, and a fresh Open shows the server again.
TEST_F(WirelessPageTest, RefusedNextPageStillKeepsWhatWasTyped)
{
    Open(kTc460_4g);
    dialog->TypeText(kOutboxServer, "smtp.example.org");
    EXPECT_EQ(NextPage(), "Please enter sender port.");
    EXPECT_EQ(FieldText(state.SendSettingsShadow.sSmtpSet.szServer), "smtp.example.org");

    dialog->Close();
    EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::Main));
    Open(kTc460_4g);
    EXPECT_EQ(Text(kOutboxServer), "smtp.example.org");
}

// Edits survive a trip to the main page and back, text typed since the last Next Page too.
TEST_F(WirelessPageTest, ClosingKeepsWhatWasTypedForTheNextOpening)
{
    Open(kTc460_4g);
    dialog->TypeText(kOutboxServer, "smtp.example.org");
    // This port is typed but never passed through Next Page, and close must keep it too.
    dialog->TypeText(kOutboxPort, "587");
    dialog->Close();
    EXPECT_EQ(dialog->Result(), static_cast<int>(PageId::Main));
    EXPECT_EQ(FieldText(state.SendSettingsShadow.sSmtpSet.szServer), "smtp.example.org");

    Open(kTc460_4g);
    EXPECT_EQ(Text(kOutboxServer), "smtp.example.org");
    EXPECT_EQ(Text(kOutboxPort), "587");
}

// With remote control off the MMS fields stay empty and disabled, so what the record holds
// is kept rather than read back from them.
TEST_F(WirelessPageTest, ManualMmsValuesSurviveAPageThatDoesNotShowThem)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.byOperatorCountry = kManualOperatorCountry;
    SetFieldText(record.sMmsSet.szUrl, "http://mms.example.org");
    SetFieldText(record.sMmsSet.szGateway, "10.0.0.1");
    // Leaving by Next Page and leaving by close must both keep the hidden MMS values.
    for (const bool closeInstead : {false, true}) {
        OpenWith(kTc460_4g, record);
        // With remote off the MMS URL shows empty, though the record holds one.
        ASSERT_EQ(Text(kMmsUrl), "");
        if (closeInstead) {
            dialog->Close();
        } else {
            FillOutbox(*dialog);
            // Manual input leaves the APN empty, so it is typed here for Next Page to pass.
            dialog->TypeText(kNetApn, "internet");
            ASSERT_EQ(NextPage(), "");
        }
        EXPECT_EQ(FieldText(state.SendSettingsShadow.sMmsSet.szUrl), "http://mms.example.org") << closeInstead;
        EXPECT_EQ(FieldText(state.SendSettingsShadow.sMmsSet.szGateway), "10.0.0.1") << closeInstead;
    }
}

// On the Wi-Fi model, after the outbox, Next Page asks for the SSID and then the Wi-Fi password;
// they go into the network account and password controls.
TEST_F(WirelessPageTest, WifiNextPageAsksForTheNetworkNameAndPassword)
{
    OpenWith(kNanoAWifi, DefaultRecord(kNanoAWifi));
    FillOutbox(*dialog);
    EXPECT_EQ(NextPage(), "Please enter WiFi name(SSID).");
    dialog->TypeText(kNetAccount, "barn");
    EXPECT_EQ(NextPage(), "Please enter WiFi password.");
    dialog->TypeText(kNetPassword, "hay");
    EXPECT_EQ(NextPage(), "");
    // The SSID is stored in the network account field.
    EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetAccount), "barn");
}

TEST_F(WirelessPageTest, SenderAddressFillsTheOutboxAccountButEmptyingItDoesNot)
{
    Open(kTc460_4g);
    dialog->TypeText(kOutboxAddress, "camera@example.org");
    EXPECT_EQ(Text(kOutboxAccount), "camera@example.org");
    // An empty address leaves the account as it was.
    dialog->TypeText(kOutboxAddress, "");
    EXPECT_EQ(Text(kOutboxAccount), "camera@example.org");
}

TEST_F(WirelessPageTest, FieldFiltersFollowTheGroupLayout)
{
    Open(kTc460_4g);
    ASSERT_TRUE(dialog->Pick(kSendMethod, kFtpPosition));
    dialog->TypeText(kFtpUser, "user1");
    EXPECT_EQ(Text(kFtpUser), "user1");
    // SetText goes through the field's filter: the FTP port drops the letter and keeps the digits.
    dialog->SetText(kFtpPort, "2a1");
    EXPECT_EQ(Text(kFtpPort), "21");

    // Switching to cloud relabels the FTP group and swaps the filters. The user field takes digits
    // only, and the port field takes any text, masked.
    ASSERT_TRUE(dialog->Pick(kSendMethod, kCloudPosition));
    EXPECT_EQ(Text(kFtpGroup), "Camera Cloud System Parameters");
    EXPECT_EQ(Text(kFtpServerLabel), "Registered mail");
    dialog->SetText(kFtpUser, "+86 138");
    // The plus sign and the space are dropped, leaving only the digits.
    EXPECT_EQ(Text(kFtpUser), "86138");
    dialog->TypeText(kFtpPort, "pass word");
    EXPECT_EQ(Text(kFtpPort), "pass word");
    EXPECT_TRUE(dialog->ControlState(kFtpPort).password);
}

// The registered mail and the login password are 32-character fields.
TEST_F(WirelessPageTest, CloudTextsKeepAtMost32Characters)
{
    Open(kTc460_4g);
    ASSERT_TRUE(dialog->Pick(kSendMethod, kCloudPosition));
    const std::string longest(32, 'm');
    for (int id : {kFtpServer, kFtpPort}) {
        // One character past 32 is refused; exactly 32 is accepted.
        EXPECT_FALSE(dialog->TypeText(id, longest + "x")) << id;
        EXPECT_TRUE(dialog->TypeText(id, longest)) << id;
    }
    // Back in the FTP layout the server takes the 59 bytes its field keeps.
    ASSERT_TRUE(dialog->Pick(kSendMethod, kFtpPosition));
    EXPECT_FALSE(dialog->TypeText(kFtpServer, std::string(60, 's')));
    EXPECT_TRUE(dialog->TypeText(kFtpServer, std::string(59, 's')));
}

TEST_F(WirelessPageTest, FtpDirectoryTypeRootForcesTheRootFolder)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    OpenWith(kTc460_4g, record);
    // The default directory type is root, which keeps the directory disabled.
    EXPECT_FALSE(dialog->IsEnabled(kFtpDir));
    // Type 1 enables the directory, and the directory is stored as typed.
    ASSERT_TRUE(dialog->Pick(kFtpDirType, 1));
    EXPECT_TRUE(dialog->TypeText(kFtpDir, "/pictures"));
    EXPECT_EQ(NextPage(), "");
    EXPECT_EQ(state.sSendSet.sFtpSet.iFtpDirType, 1);
    EXPECT_EQ(FieldText(state.sSendSet.sFtpSet.szFtpDir), "/pictures");

    OpenWith(kTc460_4g, state.sSendSet);
    // Picking type 0 again replaces the shown directory with "/" and disables the field.
    ASSERT_TRUE(dialog->Pick(kFtpDirType, 0));
    EXPECT_EQ(Text(kFtpDir), "/");
    EXPECT_FALSE(dialog->IsEnabled(kFtpDir));
}

// Each text edit takes exactly the bytes its field stores, Chinese or not: a text that fills
// them is stored whole, and one byte more is refused, so nothing is cut in silence.
TEST_F(WirelessPageTest, EveryTextEditTakesTheBytesItsFieldStores)
{
    using Stored = std::string_view (*)(const SendSettings&);
    struct Case {
        int slot;
        std::uint8_t method;
        int id;
        // Bytes the field stores, which is the most a typed text may hold.
        std::size_t bytes;
        Stored stored;
    };
    const Case cases[] = {
        {kTc460_4g, send_by::kEmail, kMmsUrl, 60, [](const SendSettings& r) { return FieldText(r.sMmsSet.szUrl); }},
        {kTc460_4g, send_by::kEmail, kMmsApn, 60, [](const SendSettings& r) { return FieldText(r.sMmsSet.szApn); }},
        {kTc460_4g, send_by::kEmail, kMmsGateway, 16,
         [](const SendSettings& r) { return FieldText(r.sMmsSet.szGateway); }},
        {kTc460_4g, send_by::kEmail, kMmsAccount, 32,
         [](const SendSettings& r) { return FieldText(r.sMmsSet.szAccount); }},
        {kTc460_4g, send_by::kEmail, kMmsPassword, 32,
         [](const SendSettings& r) { return FieldText(r.sMmsSet.szPassword); }},
        {kTc460_4g, send_by::kEmail, kNetApn, 59, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetApN); }},
        {kTc460_4g, send_by::kEmail, kNetAccount, 31,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetAccount); }},
        {kTc460_4g, send_by::kEmail, kNetPassword, 31,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetPassword); }},
        {kTc460_4g, send_by::kEmail, kOutboxServer, 60,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szServer); }},
        {kTc460_4g, send_by::kEmail, kOutboxAddress, 48,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szAddr); }},
        {kTc460_4g, send_by::kEmail, kOutboxPassword, 32,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szPassword); }},
        {kTc460_4g, send_by::kFtp, kFtpServer, 59, [](const SendSettings& r) { return FieldText(r.sFtpSet.szServer); }},
        {kTc460_4g, send_by::kFtp, kFtpUser, 43, [](const SendSettings& r) { return FieldText(r.sFtpSet.szUserName); }},
        {kTc460_4g, send_by::kFtp, kFtpPassword, 31,
         [](const SendSettings& r) { return FieldText(r.sFtpSet.szPassword); }},
        {kTc460_4g, send_by::kFtp, kFtpDir, 31, [](const SendSettings& r) { return FieldText(r.sFtpSet.szFtpDir); }},
        {kTc460_4g, send_by::kCloud, kFtpServer, 32,
         [](const SendSettings& r) { return FieldText(r.sOruCloudSet.szAppKey); }},
        {kTc460_4g, send_by::kCloud, kFtpPort, 32,
         [](const SendSettings& r) { return FieldText(r.sOruCloudSet.szAppSecret); }},
        {kNanoAWifi, send_by::kEmail, kNetAccount, 31,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetAccount); }},
        {kNanoAWifi, send_by::kEmail, kNetPassword, 31,
         [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetPassword); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("control " + std::to_string(c.id) + ", method " + std::to_string(c.method));
        SendSettings record = DefaultRecord(c.slot);
        record.bySendBy = c.method;
        // Manual input, remote on and directory type 1 together enable every listed control, so
        // each one can take typing.
        record.byOperatorCountry = kManualOperatorCountry;
        record.byRemoteInterval = kRemoteEveryHour;
        record.byRemoteSwitch = 1;
        record.sFtpSet.iFtpDirType = 1;
        OpenWith(c.slot, record);
        // Three-byte characters, then single bytes up to the limit.
        std::string text;
        while (text.size() + 3 <= c.bytes) text += "农";
        text.append(c.bytes - text.size(), 'a');
        // One byte over the limit is refused.
        EXPECT_FALSE(dialog->TypeText(c.id, text + "a"));
        // The whole characters plus one more three-byte character exceed the limit by one to three
        // bytes. For 16 that is 15 + 3 = 18, so a character that does not fit is refused, not cut.
        EXPECT_FALSE(dialog->TypeText(c.id, text.substr(0, text.size() - text.size() % 3) + "场"));
        ASSERT_TRUE(dialog->TypeText(c.id, text));
        dialog->Click(kNextPage);
        // Next Page stores the text byte for byte.
        EXPECT_EQ(c.stored(state.sSendSet), text);
    }
}

TEST_F(WirelessPageTest, OffClearsWhatItDoesNotUseAndFactoryTestStaysOff)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    // The debug flag set in the record is cleared as soon as the page opens.
    record.byDebugFlag = 1;
    record.bySendBy = send_by::kCloud;
    OpenWith(kTc460_4g, record);
    EXPECT_EQ(state.sSendSet.byDebugFlag, 0);
    FillOutbox(*dialog);
    // Switching to Off empties and disables the outbox and disables the parameter option.
    ASSERT_TRUE(dialog->Pick(kSendMethod, kOffPosition));
    EXPECT_EQ(Text(kOutboxServer), "");
    EXPECT_FALSE(dialog->IsEnabled(kOutboxServer));
    EXPECT_FALSE(dialog->IsEnabled(kParameterOption));
    EXPECT_EQ(NextPage(), "");
}

}  // namespace

// Typed network parameters survive a Next Page under Off: the parameter option opens on
// Manual Input, so no preset is copied over them.
TEST_F(WirelessPageTest, OffKeepsTypedNetworkParameters)
{
    struct Case {
        const char* name;
        int slot;
    };
    // One cellular model under manual input and one Wi-Fi model.
    for (const Case& c : {Case{"cellular, manual input", kTc460_4g}, Case{"Wi-Fi", kNanoAWifi}}) {
        SendSettings record = DefaultRecord(c.slot);
        record.bySendBy = send_by::kOff;
        record.byOperatorCountry = kManualOperatorCountry;
        SetFieldText(record.sSmtpSet.szWLNetApN, "farm.apn");
        SetFieldText(record.sSmtpSet.szWLNetAccount, "barn");
        SetFieldText(record.sSmtpSet.szWLNetPassword, "hay");
        OpenWith(c.slot, record);
        EXPECT_EQ(dialog->SelectedEntry(kParameterOption), 1) << c.name;
        EXPECT_EQ(NextPage(), "") << c.name;
        // All three network texts come back unchanged in sSendSet.
        EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), "farm.apn") << c.name;
        EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetAccount), "barn") << c.name;
        EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetPassword), "hay") << c.name;
    }
}

// A file may fill a text field to its last byte; the trace reads it only that far.
TEST_F(WirelessPageTest, NextPageTraceReadsTheOutboxServerOnlyToItsWidth)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    // Fills every byte of the server with 'S' and leaves no terminating zero, so any read must be
    // bounded by the array size.
    std::memset(record.sSmtpSet.szServer, 'S', sizeof record.sSmtpSet.szServer);
    SetFieldText(record.sSmtpSet.szAddr, "camera@example.org");
    OpenWith(kTc460_4g, record);
    // Clears earlier trace lines, so only those written by this Next Page are searched.
    host.ClearTrace();
    EXPECT_EQ(NextPage(), "");
    // The line must hold exactly sizeof szServer 'S' characters, no more, before the port.
    const std::string expected =
        ":: NEXT_PAGE, FTP Server=" + std::string(sizeof record.sSmtpSet.szServer, 'S') + ", FTP Port=21\n";
    EXPECT_NE(std::find(host.TraceLines().begin(), host.TraceLines().end(), expected), host.TraceLines().end());
}
