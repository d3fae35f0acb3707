/*
 * Checks that the wireless page keeps what the user typed and leaves untouched record fields as
 * they were stored. Each run opens the page with OpenWith from a record built by StoredRecord,
 * types into controls, leaves by Next Page or close, then reads state.SendSettingsShadow.
 * FieldsFor pairs each control with an accessor into the record, so one loop can type into every
 * control and compare the same fields afterwards. The remaining tests cover an operator the
 * country list does not offer, an unknown FTP directory type, outbox port range checks, operators
 * without network presets, and the accessible names of enabled controls.
 */
#include <set>
#include <string>
#include <vector>

#include "core/fixed_text.h"
#include "core/operator_presets.h"
#include "wireless_page_fixture.h"

using namespace wireless_page;

// What the user types is what the record keeps, and what the user cannot see or change
// stays as the record held it: across methods, remote control, presets, Next Page and close.
namespace {

// Positions in the send method list, as Pick takes them: 0 is Off and 1 is Email.
constexpr int kOffPosition = 0;
constexpr int kEmailPosition = 1;
// Written to byRemoteInterval together with byRemoteSwitch 1 whenever a test wants remote control
// on.
constexpr std::uint8_t kRemoteEveryHour = 1;

// One text field of the record and the control that edits it.
struct TextField {
    // Control id as TypeText takes it.
    int id;
    // Reads the record's field as text, so the same accessor serves both the stored record and the
    // kept one.
    std::string_view (*stored)(const SendSettings&);
    // Marks controls that take digits only; the test types "2468" into them instead of a text with
    // letters.
    bool digits = false;
};

// Lists the text controls checked for a method. The MMS, network and outbox controls are always
// listed; the FTP group's controls are added for FTP and for cloud.
std::vector<TextField> FieldsFor(std::uint8_t method)
{
    std::vector<TextField> fields{
        {kMmsUrl, [](const SendSettings& r) { return FieldText(r.sMmsSet.szUrl); }},
        {kMmsApn, [](const SendSettings& r) { return FieldText(r.sMmsSet.szApn); }},
        {kMmsGateway, [](const SendSettings& r) { return FieldText(r.sMmsSet.szGateway); }},
        {kMmsPort, [](const SendSettings& r) { return FieldText(r.sMmsSet.szPort); }, true},
        {kMmsAccount, [](const SendSettings& r) { return FieldText(r.sMmsSet.szAccount); }},
        {kMmsPassword, [](const SendSettings& r) { return FieldText(r.sMmsSet.szPassword); }},
        {kNetApn, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetApN); }},
        {kNetAccount, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetAccount); }},
        {kNetPassword, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szWLNetPassword); }},
        {kOutboxServer, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szServer); }},
        {kOutboxAddress, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szAddr); }},
        {kOutboxPassword, [](const SendSettings& r) { return FieldText(r.sSmtpSet.szPassword); }},
    };
    if (method == send_by::kFtp) {
        fields.push_back({kFtpServer, [](const SendSettings& r) { return FieldText(r.sFtpSet.szServer); }});
        fields.push_back({kFtpUser, [](const SendSettings& r) { return FieldText(r.sFtpSet.szUserName); }});
        fields.push_back({kFtpPassword, [](const SendSettings& r) { return FieldText(r.sFtpSet.szPassword); }});
        fields.push_back({kFtpDir, [](const SendSettings& r) { return FieldText(r.sFtpSet.szFtpDir); }});
    } else if (method == send_by::kCloud) {
        // Under cloud the FTP group's controls edit the cloud fields: kFtpServer the app key,
        // kFtpPort the secret, and kFtpUser the SIM number, which takes digits.
        fields.push_back({kFtpServer, [](const SendSettings& r) { return FieldText(r.sOruCloudSet.szAppKey); }});
        fields.push_back({kFtpPort, [](const SendSettings& r) { return FieldText(r.sOruCloudSet.szAppSecret); }});
        fields.push_back(
            {kFtpUser, [](const SendSettings& r) { return FieldText(r.sOruCloudSet.szSimCardNum); }, true});
    }
    return fields;
}

// A record whose every text field holds a value of its own; under presets the network and
// MMS fields hold the chosen operator's preset, which Next Page and close apply again.
SendSettings StoredRecord(std::uint8_t method, bool remote, bool manual)
{
    // Starts from the defaults of the 4G model, so only the fields set below differ from them.
    SendSettings r = DefaultRecord(kTc460_4g);
    r.bySendBy = method;
    // Remote control on needs both the interval and the switch; off pairs kRemoteIntervalOff with
    // switch 0.
    r.byRemoteInterval = remote ? kRemoteEveryHour : kRemoteIntervalOff;
    r.byRemoteSwitch = remote ? 1 : 0;
    // The manual marker in the country byte selects manual input; 0 with operator 0 selects the
    // first country's first operator.
    r.byOperatorCountry = manual ? kManualOperatorCountry : 0;
    r.byOperator = 0;
    SetFieldText(r.sMmsSet.szUrl, "http://mms.stored");
    SetFieldText(r.sMmsSet.szApn, "mms.stored");
    SetFieldText(r.sMmsSet.szGateway, "10.0.0.1");
    SetFieldText(r.sMmsSet.szPort, "8080");
    SetFieldText(r.sMmsSet.szAccount, "mms-account");
    SetFieldText(r.sMmsSet.szPassword, "mms-password");
    SetFieldText(r.sSmtpSet.szWLNetApN, "apn.stored");
    SetFieldText(r.sSmtpSet.szWLNetAccount, "net-account");
    SetFieldText(r.sSmtpSet.szWLNetPassword, "net-password");
    if (!manual) {
        // Under presets the network and MMS texts are overwritten with the preset of country 0,
        // operator 0. This matches the preset the page applies again on Next Page and close, so
        // those fields do not differ.
        CopyMmsPreset(r, 0, 0);
        CopyNetworkPreset(r, 0, 0);
    }
    SetFieldText(r.sSmtpSet.szServer, "smtp.stored");
    r.sSmtpSet.iPort = 465;
    SetFieldText(r.sSmtpSet.szAddr, "cam@stored.org");
    SetFieldText(r.sSmtpSet.szUserName, "cam@stored.org");
    SetFieldText(r.sSmtpSet.szPassword, "smtp-password");
    SetFieldText(r.sFtpSet.szServer, "ftp.stored");
    r.sFtpSet.iPort = 2121;
    SetFieldText(r.sFtpSet.szUserName, "ftp-user");
    SetFieldText(r.sFtpSet.szPassword, "ftp-password");
    // Directory type 1 leaves the directory editable and stored as given; type 0 forces root, as
    // FtpDirectoryTypeRootForcesTheRootFolder shows.
    r.sFtpSet.iFtpDirType = 1;
    SetFieldText(r.sFtpSet.szFtpDir, "/stored");
    SetFieldText(r.sOruCloudSet.szAppKey, "cloud@stored.org");
    SetFieldText(r.sOruCloudSet.szAppSecret, "cloud-secret");
    SetFieldText(r.sOruCloudSet.szSimCardNum, "123456");
    return r;
}

TEST_F(WirelessPageTest, TypedFieldsAreKeptAndUntouchedOnesStayAsStored)
{
    // A stored method and, optionally, a method list position picked after opening.
    struct Way {
        std::uint8_t stored;
        int picked;  // -1: the stored method stays
    };
    // The last two cases store Email or FTP and then switch the page to Off, so that method's
    // fields are checked while the page shows Off.
    const Way ways[] = {{send_by::kOff, -1},   {send_by::kEmail, -1},         {send_by::kFtp, -1},
                        {send_by::kCloud, -1}, {send_by::kEmail, kOffPosition}, {send_by::kFtp, kOffPosition}};
    // Each way runs with remote on and off, under manual input and presets, and leaves by both
    // Next Page and close: 6 × 2 × 2 × 2 = 48 runs.
    for (const Way& way : ways)
        for (bool remote : {true, false})
            for (bool manual : {true, false})
                for (bool close : {false, true}) {
                    SCOPED_TRACE("method " + std::to_string(way.stored) + (way.picked >= 0 ? " then Off" : "") +
                                 (remote ? ", remote on" : ", remote off") + (manual ? ", manual" : ", presets") +
                                 (close ? ", close" : ", Next Page"));
                    // Kept unchanged as the reference for every field that was not typed.
                    const SendSettings stored = StoredRecord(way.stored, remote, manual);
                    OpenWith(kTc460_4g, stored);
                    if (way.picked >= 0) ASSERT_TRUE(dialog->Pick(kSendMethod, way.picked));
                    // The fields follow the stored method, not the picked one, so after switching
                    // to Off the FTP fields are still checked.
                    const std::vector<TextField> fields = FieldsFor(way.stored);
                    std::set<int> typed;
                    for (const TextField& field : fields) {
                        // Each control gets a value naming its id, so a value that lands in the
                        // wrong field shows up.
                        const std::string value = field.digits ? "2468" : "typed-" + std::to_string(field.id);
                        // TypeText returns false when the page refuses the text; only accepted
                        // controls are expected to change.
                        if (dialog->TypeText(field.id, value)) typed.insert(field.id);
                    }
                    if (close) {
                        dialog->Close();
                    } else {
                        dialog->Click(kNextPage);
                    }
                    // Both Next Page and close leave the record in SendSettingsShadow, which is
                    // compared here.
                    const SendSettings& kept = state.SendSettingsShadow;
                    for (const TextField& field : fields) {
                        // An untyped field must equal the stored record; a typed one must equal
                        // the exact text typed into it.
                        const std::string expected = !typed.contains(field.id) ? std::string(field.stored(stored))
                                                     : field.digits            ? "2468"
                                                                               : "typed-" + std::to_string(field.id);
                        EXPECT_EQ(field.stored(kept), expected) << "control " << field.id;
                    }
                }
}

}  // namespace

namespace {

// A stored operator the country's list does not offer selects nothing, under every method,
// and the card's network and MMS values stay until the user picks an operator.
TEST_F(WirelessPageTest, UnofferedStoredOperatorKeepsTheCardsValues)
{
    for (const std::uint8_t method : {send_by::kOff, send_by::kEmail, send_by::kFtp, send_by::kCloud}) {
        SCOPED_TRACE("method " + std::to_string(method));
        SendSettings record = StoredRecord(method, false, true);
        // Operator 5 lies past the three entries the country offers, so no list entry matches it.
        record.byOperatorCountry = 0;  // China offers three operators
        record.byOperator = 5;
        state.NoCmd22Flag = 1;
        OpenWith(kTc460_4g, record);
        // -1 means that no entry is selected.
        EXPECT_EQ(dialog->SelectedEntry(kOperator), -1);
        dialog->Click(kNextPage);
        const SendSettings& kept = state.SendSettingsShadow;
        EXPECT_EQ(kept.byOperator, 5);
        EXPECT_EQ(FieldText(kept.sSmtpSet.szWLNetApN), "apn.stored");
        EXPECT_EQ(FieldText(kept.sMmsSet.szUrl), "http://mms.stored");

        // The second half, which picks an operator, runs only for the sending methods.
        if (method == send_by::kOff) continue;
        // Reopens from the kept record, as a later opening does.
        OpenWith(kTc460_4g, state.SendSettingsShadow);
        ASSERT_TRUE(dialog->Pick(kOperator, 1));
        dialog->Click(kNextPage);
        EXPECT_EQ(state.SendSettingsShadow.byOperator, 1);
        // Picking operator 1 of country 0 replaces the card's APN with that operator's preset.
        EXPECT_EQ(FieldText(state.SendSettingsShadow.sSmtpSet.szWLNetApN), presets::Network(0, 1).apn);
    }
}

// A type no list entry has takes the entry that uses the stored directory, which stays.
TEST_F(WirelessPageTest, UnknownFtpDirectoryTypeKeepsTheStoredDirectory)
{
    // A stored directory and the entry of the directory type list expected for it.
    struct Case {
        const char* directory;
        int type;
    };
    // A directory other than root maps to entry 1, which keeps it; "/" and an empty directory map
    // to entry 0.
    for (const Case c : {Case{"uploads", 1}, Case{"/", 0}, Case{"", 0}}) {
        SendSettings record = StoredRecord(send_by::kFtp, false, false);
        // Type 7 matches no entry in the directory type list.
        record.sFtpSet.iFtpDirType = 7;
        SetFieldText(record.sFtpSet.szFtpDir, c.directory);
        OpenWith(kTc460_4g, record);
        EXPECT_EQ(dialog->SelectedEntry(kFtpDirType), c.type) << c.directory;
        dialog->Click(kNextPage);
        EXPECT_EQ(state.SendSettingsShadow.sFtpSet.iFtpDirType, c.type) << c.directory;
        // Entry 0 stores root whatever was held before, so the empty directory comes back as "/".
        EXPECT_EQ(FieldText(state.SendSettingsShadow.sFtpSet.szFtpDir), c.type == 1 ? c.directory : "/");
    }
}

// Ports take five digits and must lie in 1..65535; an emptied port is refused rather than
// silently keeping the old one.
TEST_F(WirelessPageTest, OutboxPortMustBeGivenAndInRange)
{
    // A text typed into the outbox port and the warning Next Page is expected to give for it, or
    // "" when the page moves on.
    struct Case {
        const char* typed;
        const char* refusal;
    };
    // Empty and 0 both bring the request for a port, and 65536 lies outside the range. 1 and 65535
    // are the bounds that pass, because StoredRecord fills the rest of the outbox.
    for (const Case c : {Case{"", "Please enter sender port."}, Case{"0", "Please enter sender port."},
                         Case{"65536", "Sender port must be 1 to 65535."}, Case{"65535", ""}, Case{"1", ""}}) {
        OpenWith(kTc460_4g, StoredRecord(send_by::kEmail, false, false));
        // A six-digit text is refused by TypeText itself, before Next Page is ever reached.
        EXPECT_FALSE(dialog->TypeText(kOutboxPort, "123456"));
        // The control accepts empty text; the refusal comes only at Next Page.
        ASSERT_TRUE(dialog->TypeText(kOutboxPort, c.typed));
        EXPECT_EQ(NextPage(), c.refusal) << c.typed;
    }
    // With the UI language set to Chinese, the range warning comes in Chinese.
    state.UiLanguage = kChinese;
    OpenWith(kTc460_4g, StoredRecord(send_by::kEmail, false, false));
    ASSERT_TRUE(dialog->TypeText(kOutboxPort, "99999"));
    EXPECT_EQ(NextPage(), "发件箱端口须为1到65535。");
}

// An offered operator the APN data has nothing for leaves the network fields open for
// typing, in plain text, instead of asking for an APN that cannot be entered.
TEST_F(WirelessPageTest, OperatorWithoutPresetLetsTheUserTypeTheNetwork)
{
    // Positions of a country and of an operator that has no network preset. The ASSERT below
    // checks this premise before the loop relies on it.
    constexpr int kSlovenia = 6;
    constexpr int kIziMobil = 1;
    ASSERT_FALSE(HasNetworkPreset(kSlovenia, kIziMobil));
    // Position 1 is Email; positions 2 and 3 are the FTP and cloud positions.
    for (const int position : {kEmailPosition, 2, 3}) {
        SCOPED_TRACE("method position " + std::to_string(position));
        SendSettings record = StoredRecord(send_by::kEmail, false, false);
        OpenWith(kTc460_4g, record);
        ASSERT_TRUE(dialog->Pick(kSendMethod, position));
        // The country is picked before the operator because the operator list follows the country.
        ASSERT_TRUE(dialog->Pick(kCountry, kSlovenia));
        ASSERT_TRUE(dialog->Pick(kOperator, kIziMobil));
        for (int id : {kNetApn, kNetAccount, kNetPassword}) {
            EXPECT_TRUE(dialog->IsEnabled(id)) << id;
            EXPECT_FALSE(dialog->ControlState(id).password) << id;
        }
        // The record held the first country's preset APN, yet the field is empty: the previous
        // operator's values are not carried over.
        EXPECT_EQ(Text(kNetApn), "");
        EXPECT_EQ(NextPage(), "Please enter network APN.");
        ASSERT_TRUE(dialog->TypeText(kNetApn, "internet"));
        // Once the APN is filled, the APN warning is gone, though a later check may still refuse.
        EXPECT_NE(NextPage(), "Please enter network APN.");
        EXPECT_EQ(FieldText(state.SendSettingsShadow.sSmtpSet.szWLNetApN), "internet");

        // Reopened, the typed APN is there to change; an operator with a preset closes the
        // fields again and shows its values.
        OpenWith(kTc460_4g, state.SendSettingsShadow);
        EXPECT_EQ(Text(kNetApn), "internet");
        EXPECT_TRUE(dialog->IsEnabled(kNetApn));
        // Operator 0 of the same country has a preset, which disables the field and masks it as a
        // password.
        ASSERT_TRUE(dialog->Pick(kOperator, 0));
        EXPECT_FALSE(dialog->IsEnabled(kNetApn));
        EXPECT_TRUE(dialog->ControlState(kNetApn).password);
        EXPECT_EQ(Text(kNetApn), presets::Network(kSlovenia, 0).apn);
    }
}

// With manual input and remote control on, every enabled field has a name of its own that
// carries its group, in both languages.
TEST_F(WirelessPageTest, EnabledFieldsHaveNamesOfTheirOwn)
{
    // Every parameter control of the page, twenty in all, including the outbox account and the
    // directory type.
    const int fields[] = {kMmsUrl,       kMmsApn,        kMmsGateway,    kMmsPort,       kMmsAccount,
                          kMmsPassword,  kNetApn,        kNetAccount,    kNetPassword,   kOutboxServer,
                          kOutboxPort,   kOutboxAddress, kOutboxAccount, kOutboxPassword, kFtpServer,
                          kFtpPort,      kFtpUser,       kFtpPassword,   kFtpDirType,    kFtpDir};
    // Two languages and three methods. Cloud renames the FTP group's controls, so the names are
    // checked under each method.
    for (const int language : {kEnglish, kChinese})
        for (const std::uint8_t method : {send_by::kEmail, send_by::kFtp, send_by::kCloud}) {
            state.UiLanguage = language;
            OpenWith(kTc460_4g, StoredRecord(method, true, true));
            std::set<std::string> names;
            for (int id : fields) {
                const std::string& name = dialog->ControlState(id).accessibleName;
                EXPECT_FALSE(name.empty()) << id;
                // The second member of insert's result is false for a repeated name, which catches
                // two controls sharing one name.
                EXPECT_TRUE(names.insert(name).second) << name;
            }
            if (language == kEnglish) {
                EXPECT_EQ(dialog->ControlState(kMmsApn).accessibleName, "MMS APN");
                EXPECT_EQ(dialog->ControlState(kNetPassword).accessibleName, "Network password");
                EXPECT_EQ(dialog->ControlState(kOutboxPassword).accessibleName, "Outbox password");
                // Under the non-FTP methods the same control is named after the cloud field it
                // edits.
                EXPECT_EQ(dialog->ControlState(kFtpServer).accessibleName,
                          method == send_by::kFtp ? "FTP server" : "Camera cloud registered mail");
            } else {
                EXPECT_EQ(dialog->ControlState(kMmsApn).accessibleName, "彩信APN");
                EXPECT_EQ(dialog->ControlState(kNetPassword).accessibleName, "网络密码");
            }
        }
}

}  // namespace
