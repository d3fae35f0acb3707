#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/fixed_text.h"
#include "core/operator_presets.h"
#include "core/scramble.h"
#include "core/send_file.h"
#include "pages/wireless/send_page.h"
#include "pages/wireless/wireless_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"
#include "tests/core/test_files.h"

// A card prepared earlier, opened and generated again without a single edit: every value
// it holds comes back, apart from the few the pages set on every Generate.
namespace {

struct Field {
    const char* name;
    std::size_t offset;
    std::size_t size;
};

#define FIELD(member) \
    Field { #member, offsetof(SendSettings580, sBase.member), sizeof(SendSettings::member) }
#define GPS_FIELD(member) \
    Field { "sGpsMail." #member, offsetof(SendSettings580, sGpsMail.member), sizeof(GpsMailSettings::member) }

// Every byte of the extended record, named; the base record is its first 1320 bytes.
const std::vector<Field> kFields{
    FIELD(bySendBy), FIELD(bySendMode), FIELD(bySendImgSize), FIELD(byRemoteSwitch), FIELD(byRemoteInterval),
    FIELD(byOperatorCountry), FIELD(byOperator), FIELD(byDailySendTime), FIELD(bySendFileNum), FIELD(byReserved9),
    FIELD(uwMaxSendImgNum), FIELD(uwStructFlag), FIELD(sTime), FIELD(bSet), FIELD(byReserved21),
    FIELD(sSmtpSet.iPort), FIELD(sSmtpSet.szWLNetApN), FIELD(sSmtpSet.szWLNetAccount),
    FIELD(sSmtpSet.szWLNetPassword), FIELD(sSmtpSet.szServer), FIELD(sSmtpSet.szAddr), FIELD(sSmtpSet.szUserName),
    FIELD(sSmtpSet.szPassword), FIELD(sMmsSet.szUrl), FIELD(sMmsSet.szApn), FIELD(sMmsSet.szGateway),
    FIELD(sMmsSet.szPort), FIELD(sMmsSet.szAccount), FIELD(sMmsSet.szPassword), FIELD(uwRecpLen[0]),
    FIELD(uwRecpLen[1]), FIELD(uwRecpLen[2]), FIELD(uwRecpLen[3]), FIELD(szRecp[0]), FIELD(szRecp[1]),
    FIELD(szRecp[2]), FIELD(szRecp[3]), FIELD(szFileFullName[0]), FIELD(szFileFullName[1]),
    FIELD(szFileFullName[2]), FIELD(szFileFullName[3]), FIELD(szRemotePhoneNum), FIELD(szRemoteEmail),
    FIELD(sOruCloudSet.szAppKey), FIELD(sOruCloudSet.szAppSecret), FIELD(sOruCloudSet.szSimCardNum),
    FIELD(sFtpSet.szFtpDir), FIELD(sFtpSet.szServer), FIELD(sFtpSet.szUserName), FIELD(sFtpSet.szPassword),
    FIELD(sFtpSet.iPort), FIELD(sFtpSet.iFtpDirType), FIELD(sLongitude), FIELD(sLatitude), FIELD(byReserved1240),
    FIELD(byDebugFlag), FIELD(byReserved1243), FIELD(uwDebugPort), FIELD(szDebugUrl), GPS_FIELD(iPort),
    GPS_FIELD(szGpsSmtpAccount), GPS_FIELD(szGpsSmtpPassword), GPS_FIELD(szGpsServer), GPS_FIELD(szGpsAddr),
};

#undef FIELD
#undef GPS_FIELD

struct Model {
    const char* name;
    int group;
    int slot;
    bool wifi;
    bool gpsMailbox;
    std::vector<std::uint8_t> methods;
};

// TC-330-3G belongs to a group the main page does not list; it stands for the 3G models.
const std::vector<Model> kModels{
    {"NANO-A-WIFI", 2, 2, true, false, {send_by::kOff, send_by::kEmail, send_by::kCloud}},
    {"TC-330-3G", 1, 2, false, false, {send_by::kOff, send_by::kEmail, send_by::kFtp, send_by::kCloud}},
    {"TC-460-4G", 2, 4, false, false, {send_by::kOff, send_by::kEmail, send_by::kFtp, send_by::kCloud}},
    {"TC-580-4G", 2, 6, false, true, {send_by::kOff, send_by::kEmail, send_by::kFtp, send_by::kCloud}},
};

constexpr std::uint8_t kPresetCountry = 3;  // United Kingdom
constexpr std::uint8_t kPresetOperator = 4;  // Virgin
constexpr platform::LocalDateTime kGenerateTime{2025, 6, 7, 8, 9, 10};

struct Case {
    const Model* model;
    std::uint8_t method;
    bool presets;
    std::uint8_t remoteInterval;

    bool RemoteOn() const { return remoteInterval != kRemoteIntervalOff; }

    std::string Name() const
    {
        static const char* const kMethodNames[] = {"Off", "MMS", "Email", "FTP", "Camera Cloud System"};
        return std::string(model->name) + ", " + kMethodNames[method] + (presets ? ", presets" : ", manual input") +
               (RemoteOn() ? ", remote every " + std::to_string(remoteInterval) + " hours" : ", remote off");
    }
};

std::vector<Case> AllCases()
{
    std::vector<Case> cases;
    for (const Model& model : kModels)
        for (std::uint8_t method : model.methods)
            for (bool presets : {true, false})
                for (std::uint8_t interval : {std::uint8_t{7}, std::uint8_t{0}, kRemoteIntervalOff})
                    cases.push_back({&model, method, presets, interval});
    return cases;
}

// `tag` lengthened with digits to exactly `length` characters, so that each field holds
// a text of its own at the longest the pages keep.
std::string Filled(std::string tag, std::size_t length)
{
    for (char digit = '0'; tag.size() < length; digit = digit == '9' ? '0' : digit + 1) tag += digit;
    return tag.substr(0, length);
}

std::string Email(const std::string& tag, std::size_t length)
{
    const std::string domain = "@home.example.org";
    return Filled(tag, length - domain.size()) + domain;
}

// A card with every field holding a valid value of its own, text at the longest the pages
// keep, chosen so that every check on the way passes.
SendSettings580 PreparedCard(const Case& c)
{
    SendSettings580 card{};
    SendSettings& r = card.sBase;
    r.bySendBy = c.method;
    r.bySendMode = 1;
    r.bySendImgSize = 1;
    r.byRemoteInterval = c.remoteInterval;
    r.byRemoteSwitch = c.RemoteOn() ? 1 : 0;
    r.byOperatorCountry = c.presets ? kPresetCountry : kManualOperatorCountry;
    r.byOperator = kPresetOperator;
    r.byDailySendTime = 5;
    r.bySendFileNum = 3;
    r.uwMaxSendImgNum = 30;
    r.sTime = {24, 1, 2, 3, 4, 5};
    r.bSet = 1;
    r.sSmtpSet.iPort = 465;
    SetFieldText(r.sSmtpSet.szWLNetApN, Filled("apn.typed.", 59));
    SetFieldText(r.sSmtpSet.szWLNetAccount, Filled("农场网络-", 31));
    SetFieldText(r.sSmtpSet.szWLNetPassword, Filled("network-secret-", 31));
    SetFieldText(r.sSmtpSet.szServer, Filled("smtp.outbox.", 60));
    SetFieldText(r.sSmtpSet.szAddr, Email("camera", 48));
    SetFieldText(r.sSmtpSet.szUserName, Email("camera-account", 48));
    SetFieldText(r.sSmtpSet.szPassword, Filled("outbox-secret-", 32));
    SetFieldText(r.sMmsSet.szUrl, Filled("http://mms.typed/", 60));
    SetFieldText(r.sMmsSet.szApn, Filled("mms.typed.", 60));
    SetFieldText(r.sMmsSet.szGateway, "100.111.122.133");
    SetFieldText(r.sMmsSet.szPort, "8799");
    SetFieldText(r.sMmsSet.szAccount, Filled("mms-account-", 32));
    SetFieldText(r.sMmsSet.szPassword, Filled("mms-secret-", 32));
    const std::string recipients[] = {Filled("+4470", 15), Filled("+4471", 15), Email("first", 48),
                                      Email("second", 48)};
    for (int i = 0; i < 4; ++i) {
        SetFieldText(r.szRecp[i], recipients[i]);
        r.uwRecpLen[i] = static_cast<std::uint16_t>(recipients[i].size());
    }
    for (int i = 0; i < 4; ++i) SetFieldText(r.szFileFullName[i], Filled("DCIM\\100IMA3G\\IMAG" + std::to_string(i), 32));
    SetFieldText(r.szRemotePhoneNum, Filled("+4479", 15));
    SetFieldText(r.szRemoteEmail, Email("remote", 48));
    SetFieldText(r.sOruCloudSet.szAppKey, Email("cloud", 32));
    SetFieldText(r.sOruCloudSet.szAppSecret, Filled("cloud-secret-", 32));
    SetFieldText(r.sOruCloudSet.szSimCardNum, Filled("4479", 15));
    SetFieldText(r.sFtpSet.szFtpDir, Filled("/traps/", 31));
    SetFieldText(r.sFtpSet.szServer, Filled("ftp.home.", 59));
    SetFieldText(r.sFtpSet.szUserName, Filled("ftp-user-", 43));
    SetFieldText(r.sFtpSet.szPassword, Filled("ftp-secret-", 31));
    r.sFtpSet.iPort = 2121;
    r.sFtpSet.iFtpDirType = 1;
    r.sLongitude = {1, 123, 45, 56};
    r.sLatitude = {1, 67, 12, 34};
    r.byDebugFlag = 1;
    r.uwDebugPort = 9999;
    SetFieldText(r.szDebugUrl, Filled("debug.factory.", 59));
    card.sGpsMail.iPort = 2525;
    SetFieldText(card.sGpsMail.szGpsSmtpAccount, Email("gps", 31));
    SetFieldText(card.sGpsMail.szGpsSmtpPassword, Filled("gps-secret-", 31));
    SetFieldText(card.sGpsMail.szGpsServer, Filled("smtp.gps.", 59));
    SetFieldText(card.sGpsMail.szGpsAddr, Email("where", 47));
    return card;
}

// The card as Generate must write it back: only what the pages are documented to set differs.
SendSettings580 ExpectedCard(const Case& c, SendSettings580 card)
{
    SendSettings& r = card.sBase;
    // Generate stamps the time of this write (kGenerateTime, the year in two digits), with
    // the time-set flag cleared.
    r.sTime = {25, 6, 7, 8, 9, 10};
    r.bSet = 0;
    // Pictures always go at once, so there is no daily send and no daily limit.
    r.bySendMode = 0;
    r.byDailySendTime = 24;
    r.uwMaxSendImgNum = 0;
    // No file entry is valid; the first name is the camera's sample.
    r.bySendFileNum = 0;
    SetFieldText(r.szFileFullName[0], "DCIM\\100IMA3G\\IMAG0001.JPG");
    // Factory-test mode is off in every record that leaves the wireless page.
    r.byDebugFlag = 0;
    // A chosen operator's preset replaces the network and MMS parameters on Next Page, for
    // every method: the fields that show it are never read back over it.
    if (c.presets && !c.model->wifi) {
        CopyMmsPreset(r, kPresetCountry, kPresetOperator);
        CopyNetworkPreset(r, kPresetCountry, kPresetOperator);
    }
    // The Wi-Fi model always has typed parameters and remote control off.
    if (c.model->wifi) {
        r.byOperatorCountry = kManualOperatorCountry;
        r.byRemoteInterval = kRemoteIntervalOff;
        r.byRemoteSwitch = 0;
    }
    // With nothing sent, the send page shows remote control off, and Generate stores it so.
    if (c.method == send_by::kOff) {
        r.byRemoteInterval = kRemoteIntervalOff;
        r.byRemoteSwitch = 0;
    }
    // The interval lists of the GPS-mailbox models have no "0 Hours": it shows as "Remote
    // Off", which Generate stores for every method that sends.
    if (c.model->gpsMailbox && c.remoteInterval == 0 && c.method != send_by::kOff) {
        r.byRemoteInterval = kRemoteIntervalOff;
        r.byRemoteSwitch = 0;
    }
    return card;
}

std::vector<std::uint8_t> PlainFile(const std::string& path)
{
    std::vector<std::uint8_t> bytes = ReadRawFile(path);
    UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// A field's bytes for a failure message: text as it reads, other bytes in hex, the
// trailing zeros left off.
std::string Shown(const std::vector<std::uint8_t>& bytes, const Field& field)
{
    std::size_t size = field.size;
    while (size > 0 && bytes[field.offset + size - 1] == 0) --size;
    std::string shown;
    for (std::size_t i = 0; i < size; ++i) {
        const std::uint8_t byte = bytes[field.offset + i];
        if (byte >= 0x20 && byte < 0x7F) {
            shown += static_cast<char>(byte);
        } else {
            static const char kHex[] = "0123456789abcdef";
            shown += std::string("\\x") + kHex[byte >> 4] + kHex[byte & 0xF];
        }
    }
    return '"' + shown + '"';
}

std::vector<std::uint8_t> BytesOf(const SendSettings580& card, std::size_t size)
{
    const auto* first = reinterpret_cast<const std::uint8_t*>(&card);
    return {first, first + size};
}

// One fresh run of the program: the wireless page reads the card, Next Page (through the
// GPS mailbox page where it is ticked), Generate, no edits anywhere. The messages shown.
std::vector<std::string> OpenAndGenerate(const Case& c, const std::string& folder)
{
    AppState state;
    state.ModelGroup = c.model->group;
    SelectModel(state, c.model->slot);
    state.SaveFolder = folder;
    platform::HeadlessHost host;
    host.SetNow(kGenerateTime);
    host.SetDriver([](platform::HeadlessDialog& d) {
        switch (d.TemplateId()) {
        case wireless_page::kTemplateId: d.Click(wireless_page::kNextPage); break;
        case gps_mailbox_page::kTemplateId: d.Click(gps_mailbox_page::kOk); break;
        case send_page::kTemplateId: d.Click(send_page::kGenerate); break;
        default: break;
        }
        if (!d.IsEnded()) d.Close();
    });
    if (OpenWirelessPage(state, host) == PageId::SendSettings) OpenSendPage(state, host);
    std::vector<std::string> messages;
    for (const platform::HeadlessHost::Message& message : host.Messages()) messages.push_back(message.text);
    return messages;
}

TEST(UnchangedCardTest, GenerateWithoutEditsKeepsEveryStoredValue)
{
    std::size_t end = 0;
    for (const Field& field : kFields) {
        ASSERT_EQ(field.offset, end) << field.name << " does not follow the field before it";
        end += field.size;
    }
    ASSERT_EQ(end, sizeof(SendSettings580));

    for (const Case& c : AllCases()) {
        SCOPED_TRACE(c.Name());
        TemporaryFolder folder;
        AppState writer;
        writer.ModelGroup = c.model->group;
        SelectModel(writer, c.model->slot);
        writer.SaveFolder = folder.Path();
        const SendSettings580 card = PreparedCard(c);
        writer.sSendSet = card.sBase;
        writer.sGpsMail = card.sGpsMail;
        ASSERT_TRUE(WriteSendSettingsFile(writer, {}).Ok());
        const std::vector<std::uint8_t> original = PlainFile(folder.SendFile());

        const std::vector<std::string> messages = OpenAndGenerate(c, folder.Path());
        if (messages != std::vector<std::string>{"Generate Success!\r\n" + folder.Path()}) {
            ADD_FAILURE() << c.Name() << ": Generate did not succeed; messages: " << ::testing::PrintToString(messages);
            continue;
        }

        const std::vector<std::uint8_t> written = PlainFile(folder.SendFile());
        ASSERT_EQ(written.size(), original.size());
        SendSettings580 stored{};
        std::memcpy(&stored, original.data(), original.size());
        const std::vector<std::uint8_t> expected = BytesOf(ExpectedCard(c, stored), original.size());
        for (const Field& field : kFields) {
            if (field.offset >= written.size()) break;
            const auto first = static_cast<std::ptrdiff_t>(field.offset);
            const auto last = static_cast<std::ptrdiff_t>(field.offset + field.size);
            EXPECT_TRUE(std::equal(written.begin() + first, written.begin() + last, expected.begin() + first))
                << c.Name() << ": " << field.name << " is " << Shown(written, field) << ", expected "
                << Shown(expected, field);
        }
    }
}

}  // namespace
