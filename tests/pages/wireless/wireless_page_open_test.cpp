/*
 * Drives the wireless parameter page through the fixture's Open and OpenWith and checks what each
 * opening shows: the send-method and parameter-option lists, the country and operator choices,
 * which controls are enabled, shown or masked, and the record the page leaves in state.sSendSet.
 * Each test builds a SendSettings from DefaultRecord for one model and changes a few stored
 * fields. It then either writes the record as the card file or hands it straight to OpenWith.
 * Several tests go on to pick entries, call NextPage or call the relabel function, and check what
 * carries over between those calls.
 */
#include <vector>

#include "core/fixed_text.h"
#include "core/operator_presets.h"
#include "pages/wireless/wireless_relabel.h"
#include "wireless_page_fixture.h"

using namespace wireless_page;

namespace {

using Entries = std::vector<std::string>;

// With no card file, kTc460_4g opens on defaults: Email, Select Operator, China and its first
// operator China Unicom, whose preset APN is masked and read-only.
TEST_F(WirelessPageTest, MissingFileOpensWithTheDefaultsAndChinasFirstOperator)
{
    Open(kTc460_4g);
    EXPECT_EQ(dialog->Caption(), "Wireless Parameter Settings");
    EXPECT_EQ(dialog->Entries(kSendMethod), (Entries{"Off", "Email", "FTP", "Camera Cloud System"}));
    EXPECT_EQ(Entry(kSendMethod), "Email");
    EXPECT_EQ(dialog->Entries(kParameterOption), (Entries{"Select Operator", "Manual Input"}));
    EXPECT_EQ(Entry(kParameterOption), "Select Operator");
    EXPECT_EQ(dialog->EntryCount(kCountry), 43);
    EXPECT_EQ(Entry(kCountry), "China");
    EXPECT_EQ(Entry(kOperator), "China Unicom");
    // Presets hide behind password characters and cannot be edited.
    EXPECT_TRUE(dialog->ControlState(kNetApn).password);
    EXPECT_FALSE(dialog->IsEnabled(kNetApn));
    // At this opening only the outbox server is editable; the outbox account and the MMS URL stay
    // greyed.
    EXPECT_TRUE(dialog->IsEnabled(kOutboxServer));
    EXPECT_FALSE(dialog->IsEnabled(kOutboxAccount));
    EXPECT_FALSE(dialog->IsEnabled(kMmsUrl));
    EXPECT_FALSE(dialog->IsShown(kGpsMailbox));
    EXPECT_FALSE(dialog->IsShown(kLanguageList));
    EXPECT_FALSE(dialog->IsShown(kFactoryTest));
    EXPECT_EQ(Text(kVersionText), "1,1,0,43");
    EXPECT_EQ(Text(kNetApnLabel), "APN");
    EXPECT_EQ(Text(kNetAccountLabel), "Account");
    // Enter presses nothing: the page moves on only through Next Page.
    EXPECT_FALSE(dialog->PressEnter());
    // Read before NextPage, so this is the flag as the opening itself left it.
    EXPECT_EQ(state.sSendSet.uwStructFlag, 22);
    // The preset stands in for the network APN; the outbox is next.
    EXPECT_EQ(NextPage(), "Please enter sender server.");
    // Network(0, 0) is the first country's first operator, the China and China Unicom pair
    // selected above.
    EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), presets::Network(0, 0).apn);
}

// A Wi-Fi record stored with FTP, country 5, operator 3 and remote interval 3 opens rewritten:
// manual operator country, Email in place of FTP (which this model's list lacks), remote switch 0
// and interval off.
TEST_F(WirelessPageTest, WifiModelOpensWithTypedParametersRemoteOffAndEmailForFtp)
{
    SendSettings record = DefaultRecord(kNanoAWifi);
    record.bySendBy = send_by::kFtp;
    record.byOperatorCountry = 5;
    record.byRemoteInterval = 3;
    record.byOperator = 3;
    WriteFile(kNanoAWifi, record);

    Open(kNanoAWifi);
    EXPECT_EQ(state.sSendSet.byOperatorCountry, kManualOperatorCountry);
    EXPECT_EQ(state.sSendSet.bySendBy, send_by::kEmail);
    EXPECT_EQ(state.sSendSet.byRemoteSwitch, 0);
    EXPECT_EQ(state.sSendSet.byRemoteInterval, kRemoteIntervalOff);
    EXPECT_EQ(dialog->Entries(kSendMethod), (Entries{"Off", "Email", "Camera Cloud System"}));
    EXPECT_EQ(Entry(kSendMethod), "Email");
    // On this model the second option reads No rather than Manual Input, and the country and
    // operator lists hold only Others.
    EXPECT_EQ(dialog->Entries(kParameterOption), (Entries{"Select Operator", "No"}));
    EXPECT_EQ(dialog->Entries(kCountry), Entries{"Others"});
    EXPECT_EQ(dialog->Entries(kOperator), Entries{"Others"});
    EXPECT_EQ(Entry(kOperator), "Others");
    // Every operator and APN control is greyed, leaving the typed network name and password as the
    // only network input.
    for (int id : {kParameterOption, kCountry, kOperator, kOperatorGroup, kNetApnLabel, kNetApn})
        EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    // The APN label becomes WiFi and the account label Name(SSID), and both fields show plain,
    // editable text.
    EXPECT_EQ(Text(kNetApnLabel), "WiFi");
    EXPECT_EQ(Text(kNetAccountLabel), "Name(SSID)");
    for (int id : {kNetAccount, kNetPassword}) {
        EXPECT_TRUE(dialog->IsEnabled(id)) << id;
        EXPECT_FALSE(dialog->ControlState(id).password) << id;
    }
}

// Off sends nothing and Next Page keeps no network field under it, so on a Wi-Fi model
// too the network name and password take no typing there; the stored ones come back.
TEST_F(WirelessPageTest, WifiNetworkFieldsRestWhileTheMethodIsOff)
{
    SendSettings record = DefaultRecord(kNanoAWifi);
    SetFieldText(record.sSmtpSet.szWLNetAccount, "barn");
    SetFieldText(record.sSmtpSet.szWLNetPassword, "hay");
    OpenWith(kNanoAWifi, record);
    ASSERT_EQ(Text(kNetAccount), "barn");

    // Position 0 is Off and disables both fields; position 1 is Email and re-enables them with the
    // stored text untouched.
    ASSERT_TRUE(dialog->Pick(kSendMethod, 0));
    for (int id : {kNetAccount, kNetPassword}) EXPECT_FALSE(dialog->IsEnabled(id)) << id;

    ASSERT_TRUE(dialog->Pick(kSendMethod, 1));
    EXPECT_TRUE(dialog->IsEnabled(kNetAccount));
    EXPECT_EQ(Text(kNetAccount), "barn");
    EXPECT_EQ(Text(kNetPassword), "hay");
}

// A stored MMS method, absent from this model's list, opens as Email; a value of 7, matching no
// entry, opens as Off. Each case checks both the record and the shown entry.
TEST_F(WirelessPageTest, StoredMethodsNoListOffersOpenAsTheirNearestEntry)
{
    struct Case {
        std::uint8_t stored;
        std::uint8_t opened;
        const char* entry;
    };
    for (const Case c : {Case{send_by::kMms, send_by::kEmail, "Email"}, Case{7, send_by::kOff, "Off"}}) {
        SendSettings record = DefaultRecord(kTc460_4g);
        record.bySendBy = c.stored;
        OpenWith(kTc460_4g, record);
        EXPECT_EQ(state.sSendSet.bySendBy, c.opened) << int{c.stored};
        EXPECT_EQ(Entry(kSendMethod), c.entry) << int{c.stored};
    }
}

// The preset applied while an FTP or cloud page opens is the stored operator's, not the
// first one of the country.
TEST_F(WirelessPageTest, FtpOpeningKeepsTheStoredOperatorsPreset)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    record.byOperator = 1;
    // Putting operator 1's preset in the record lets the shown APN be told apart from operator
    // 0's.
    CopyNetworkPreset(record, 0, 1);
    OpenWith(kTc460_4g, record);
    EXPECT_EQ(Entry(kOperator), "China Mobile");
    EXPECT_EQ(Text(kNetApn), presets::Network(0, 1).apn);
    EXPECT_EQ(FieldText(state.sSendSet.sSmtpSet.szWLNetApN), presets::Network(0, 1).apn);
}

// In Russia's country slot a stored operator 9 stays, while 10 and 255 fall back to 0 in both the
// record and the list selection.
TEST_F(WirelessPageTest, OperatorSlotsUpToNineAreKept)
{
    constexpr int kRussia = 12;
    struct Case {
        std::uint8_t stored;
        std::uint8_t opened;
    };
    for (const Case c : {Case{9, 9}, Case{10, 0}, Case{255, 0}}) {
        SendSettings record = DefaultRecord(kTc460_4g);
        record.byOperatorCountry = kRussia;
        record.byOperator = c.stored;
        OpenWith(kTc460_4g, record);
        EXPECT_EQ(state.sSendSet.byOperator, c.opened) << int{c.stored};
        EXPECT_EQ(dialog->SelectedEntry(kOperator), c.opened) << int{c.stored};
    }
}

// France on kTc460_4g lists only Bouygues and Orange, so stored operator 2 opens as 0; kTc580_4g
// has a third entry and keeps 2.
TEST_F(WirelessPageTest, FranceOffersSfrOnlyOnTheTc580CellularModels)
{
    constexpr int kFrance = 20;
    SendSettings record = DefaultRecord(kTc460_4g);
    record.byOperatorCountry = kFrance;
    record.byOperator = 2;
    OpenWith(kTc460_4g, record);
    EXPECT_EQ(dialog->Entries(kOperator), (Entries{"Bouygues", "Orange"}));
    EXPECT_EQ(Entry(kOperator), "Bouygues");
    EXPECT_EQ(state.sSendSet.byOperator, 0);

    // A relabel with a stored third operator selects the first as well.
    state.sSendSet.byOperator = 2;
    state.UiLanguage = kChinese;
    WirelessPageContext context{state, host, 4};
    // The relabel rebuilds the operator list in Chinese with two entries and selects the first,
    // clamping the stored 2 itself; caption and method entries are translated too.
    AppUiStringSet_WinWirelessParamSet(*dialog, context, 1);
    EXPECT_EQ(dialog->EntryCount(kOperator), 2);
    EXPECT_EQ(dialog->SelectedEntry(kOperator), 0);
    EXPECT_EQ(dialog->Caption(), "无线参数设置");
    EXPECT_EQ(Entry(kSendMethod), "邮件");

    record.byOperator = 2;
    // Same record on the other model: the third operator exists and stays selected.
    OpenWith(kTc580_4g, record);
    EXPECT_EQ(dialog->EntryCount(kOperator), 3);
    EXPECT_EQ(dialog->SelectedEntry(kOperator), 2);
}

// Under manual input the relabel only translates the single Others entries and the option text; it
// does not refill real countries or operators.
TEST_F(WirelessPageTest, RelabelUnderManualInputLeavesOthersAlone)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.byOperatorCountry = kManualOperatorCountry;
    OpenWith(kTc460_4g, record);
    state.UiLanguage = kChinese;
    WirelessPageContext context{state, host, 4};
    AppUiStringSet_WinWirelessParamSet(*dialog, context, 1);
    EXPECT_EQ(dialog->Entries(kCountry), Entries{"其他"});
    EXPECT_EQ(dialog->Entries(kOperator), Entries{"其他"});
    EXPECT_EQ(Entry(kParameterOption), "手动输入");
}

// An FTP card file opens with eFtpEditUse 0, the FTP group titled and laid out with password and
// directory controls, port 21, and the user name kept whole through NextPage.
TEST_F(WirelessPageTest, FtpFileOpensInTheFtpLayoutWithTheUserNameWhole)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    SetFieldText(record.sFtpSet.szUserName, "user1");
    SetFieldText(record.sFtpSet.szServer, "ftp.example.org");
    WriteFile(kTc460_4g, record);

    Open(kTc460_4g);
    EXPECT_EQ(state.eFtpEditUse, 0);
    EXPECT_EQ(Text(kFtpGroup), "FTP Settings");
    EXPECT_EQ(Text(kFtpUser), "user1");
    EXPECT_TRUE(dialog->IsShown(kFtpPassword));
    EXPECT_TRUE(dialog->IsShown(kFtpDirType));
    EXPECT_EQ(Text(kFtpPort), "21");
    // An empty string means NextPage accepted the page.
    EXPECT_EQ(NextPage(), "");
    EXPECT_EQ(FieldText(state.sSendSet.sFtpSet.szUserName), "user1");
}

// Off at the first opening hides the FTP group and shows the MMS group. Picking the cloud method
// (position 3) shows the group without the directory list, and Off afterwards keeps it shown but
// disabled.
TEST_F(WirelessPageTest, FtpGroupIsHiddenUnderOffUntilAnotherMethodShowedIt)
{
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kOff;
    OpenWith(kTc460_4g, record);
    EXPECT_FALSE(dialog->IsShown(kFtpGroup));
    EXPECT_TRUE(dialog->IsShown(kMmsGroup));
    ASSERT_TRUE(dialog->Pick(kSendMethod, 3));
    EXPECT_TRUE(dialog->IsShown(kFtpGroup));
    EXPECT_FALSE(dialog->IsShown(kFtpDirType));
    ASSERT_TRUE(dialog->Pick(kSendMethod, 0));
    EXPECT_TRUE(dialog->IsShown(kFtpGroup));
    EXPECT_FALSE(dialog->IsEnabled(kFtpServer));
    // Having shown another method once in the run, the group stays at later openings.
    EXPECT_EQ(NextPage(), "");
    // Reopening with state.SendSettingsShadow in the same run shows the group straight away,
    // disabled under Off.
    OpenWith(kTc460_4g, state.SendSettingsShadow);
    EXPECT_TRUE(dialog->IsShown(kFtpGroup));
    EXPECT_FALSE(dialog->IsEnabled(kFtpServer));
}

// Off after FTP keeps the group whole in its FTP layout: no password label without its
// field, no directory list without its group.
TEST_F(WirelessPageTest, OffAfterFtpKeepsTheWholeFtpLayout)
{
    // Switching from FTP to Off leaves every FTP control shown but disables the editable ones.
    SendSettings record = DefaultRecord(kTc460_4g);
    record.bySendBy = send_by::kFtp;
    OpenWith(kTc460_4g, record);
    ASSERT_TRUE(dialog->Pick(kSendMethod, 0));
    for (int id : {kFtpGroup, kFtpPasswordLabel, kFtpDirGroup}) EXPECT_TRUE(dialog->IsShown(id)) << id;
    for (int id : {kFtpServer, kFtpPassword, kFtpDirType, kFtpDir}) {
        EXPECT_TRUE(dialog->IsShown(id)) << id;
        EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    }
}

}  // namespace
