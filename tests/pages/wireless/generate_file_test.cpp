/*
 * Checks that Generate writes CFG.BIN with exactly the record the page should store, for cellular,
 * GPS and Wi-Fi models. Each test sets the fixture's state for a model with Prepare, opens the
 * send page, drives its controls through the headless dialog, clicks Generate, then checks the
 * last message and reads the file back through FilePlainBytes or FileRawBytes. GeneratedFileTest
 * builds the expected record field by field and compares whole byte images, so a stray field
 * written by the page fails the test. The other tests cover fields Generate always overwrites, two
 * Generates in a row, and writes that fail.
 */
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/core/test_files.h"
#include "tests/pages/wireless/send_page_fixture.h"

namespace {

using namespace send_page;

// Copies the record's memory, sizeof record bytes, into a vector so an expected record can be
// compared with the file byte for byte.
template <typename Record>
std::vector<std::uint8_t> BytesOf(const Record& record)
{
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Reads only the leading sizeof(SendSettings) bytes, so a longer file such as the 1500-byte one is
// read as its first record. A shorter buffer leaves the value-initialized record, so field checks
// fail instead of reading past the end.
SendSettings PlainRecordOf(const std::vector<std::uint8_t>& bytes)
{
    SendSettings record{};
    if (bytes.size() >= sizeof record) std::memcpy(&record, bytes.data(), sizeof record);
    return record;
}

// The fields are set before Open to values Generate must replace. For example, bySendMode 1 comes
// back as 0 and byDailySendTime 9 comes back as 24 in every model's file.
TEST_F(SendPageTest, EveryGeneratedFileHasItsFixedFields)
{
    for (std::uint16_t code : {model::kTc4604G, model::kTc5804G, model::kNanoAWifi, model::kTc570Wifi}) {
        SCOPED_TRACE(code);
        Prepare(code);
        SendSettings& record = state.sSendSet;
        record.bySendMode = 1;
        record.byDailySendTime = 9;
        record.uwMaxSendImgNum = 40;
        record.bySendFileNum = 3;
        record.bSet = 1;
        record.bySendImgSize = 2;  // shown as Full Image, so stored as 0
        Open();
        ASSERT_TRUE(dialog->Click(kGenerate));
        ASSERT_EQ(MessageTexts().back(), SuccessText());
        const std::vector<std::uint8_t> bytes = FilePlainBytes();
        // The size depends on the model: 1500 bytes for kTc5804G and 1320 for the other three.
        ASSERT_EQ(bytes.size(), code == model::kTc5804G ? 1500u : 1320u);
        const SendSettings file = PlainRecordOf(bytes);
        EXPECT_EQ(file.bySendBy, send_by::kEmail | send_by::kAppSetFlag);
        EXPECT_EQ(file.bySendMode, 0);
        EXPECT_EQ(file.byDailySendTime, 24);
        EXPECT_EQ(file.uwMaxSendImgNum, 0);
        EXPECT_EQ(file.bySendFileNum, 0);
        EXPECT_EQ(FieldText(file.szFileFullName[0]), "DCIM\\100IMA3G\\IMAG0001.JPG");
        EXPECT_EQ(file.bSet, 0);
        EXPECT_EQ(file.bySendImgSize, 0);
        // The six time bytes are compared as one array, so a failure shows all of them. They match
        // the sTime that Expected puts in every file.
        EXPECT_EQ((std::array{file.sTime.byYear, file.sTime.byMonth, file.sTime.byDay, file.sTime.byHour,
                              file.sTime.byMinute, file.sTime.bySecond}),
                  (std::array<std::uint8_t, 6>{24, 5, 6, 7, 8, 9}));
    }
}

// The second Generate follows at once after a change. Both must report success, and the file must
// hold the second one's bySendImgSize of 1.
TEST_F(SendPageTest, TwoGeneratesWithinOneSecondBothVerify)
{
    Prepare(model::kTc4604G);
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_TRUE(dialog->Pick(kImageSize, 1));
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(MessageTexts(), (std::vector<std::string>{SuccessText(), SuccessText()}));
    EXPECT_EQ(PlainRecordOf(FilePlainBytes()).bySendImgSize, 1);
}

// TC-580-4G has no "0 Hours": a stored 0 opens at Remote Off with the remote fields on,
// and Generate stores what the list shows.
TEST_F(SendPageTest, RemoteIntervalZeroOnTc5804gIsStoredAsOff)
{
    Prepare(model::kTc5804G);
    state.sSendSet.byRemoteInterval = 0;
    Open();
    ASSERT_TRUE(dialog->TypeText(kRemotePhone, "1"));  // would be refused if remote control were on
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());
    const SendSettings file = PlainRecordOf(FilePlainBytes());
    // The list's off position is stored together with a remote switch of 0, not the 0 the record
    // held.
    EXPECT_EQ(file.byRemoteInterval, kRemoteIntervalOff);
    EXPECT_EQ(file.byRemoteSwitch, 0);
}

#if !defined(_WIN32)  // a full card is played with a POSIX file size limit
// A write that fails says why and leaves the card's file as it was; it is not read back,
// which would find the file of the Generate before, stamped with the same second, and
// report it as this one.
TEST_F(SendPageTest, FailedWriteKeepsTheEarlierFileAndSaysSo)
{
    Prepare(model::kTc4604G);
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    // The raw bytes of the first, successful file are kept so the failed write can be shown to
    // leave them untouched.
    const std::vector<std::uint8_t> earlier = FileRawBytes();
    ASSERT_EQ(earlier.size(), 1320u);

    ASSERT_TRUE(dialog->Pick(kImageSize, 1));
    {
        // The limit exists only inside this block, so the reads after it run without it.
        const FileSizeLimit limit(100);
        ASSERT_TRUE(dialog->Click(kGenerate));
    }
    // There is one message per Generate: the first one's success and then a warning, with no
    // success message after the failure.
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[1].kind, platform::MessageKind::Warning);
    const std::string& text = host.Messages()[1].text;
    // rfind with position 0 only matches at the start, so this checks that the warning begins with
    // the prefix.
    EXPECT_EQ(text.rfind("CFG.BIN was not written: ", 0), 0u) << text;
    EXPECT_NE(text.find("The settings already on the card were not changed."), std::string::npos) << text;
    EXPECT_EQ(FileRawBytes(), earlier);
    std::vector<std::string> entries;
    // Listing the folder proves that no temporary or partial file is left next to CFG.BIN.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) entries.push_back(entry.path().filename());
    EXPECT_EQ(entries, std::vector<std::string>{"CFG.BIN"});
    // What the user entered is still there to generate again.
    EXPECT_EQ(state.sSendSet.bySendImgSize, 1);
}
#endif

TEST_F(SendPageTest, UnwritableFolderIsReported)
{
    Prepare(model::kTc4604G);
    // The folder points at a subdirectory that does not exist, so the write cannot happen. The
    // only message is a warning.
    state.SaveFolder = folder + "/missing";
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_NE(host.Messages()[0].text.find("CFG.BIN was not written"), std::string::npos);
}

// The bytes of CFG.BIN against a record built here field by field from what the test set.
class GeneratedFileTest : public SendPageTest {
protected:
    // What Prepare and the page leave in every file, for the model's flag.
    SendSettings Expected(std::uint16_t structFlag) const
    {
        // Starts from a value-initialized record, so every field not set here compares as zero.
        // The struct flag is the only value that differs by model, and tests pass 22, 23 or 8192.
        SendSettings e{};
        e.bySendBy = send_by::kEmail | send_by::kAppSetFlag;
        e.byRemoteInterval = kRemoteIntervalOff;
        e.byDailySendTime = 24;
        e.uwStructFlag = structFlag;
        e.sTime = {24, 5, 6, 7, 8, 9};
        e.sSmtpSet.iPort = 465;
        std::strcpy(e.sSmtpSet.szWLNetApN, "internet");
        std::strcpy(e.sSmtpSet.szServer, "smtp.example.org");
        std::strcpy(e.sSmtpSet.szAddr, "cam@example.org");
        std::strcpy(e.sSmtpSet.szUserName, "cam@example.org");
        std::strcpy(e.sSmtpSet.szPassword, "secret");
        // 14 is the length of the slot-2 address copied on the next line. Each recipient slot
        // carries its length alongside the text.
        e.uwRecpLen[2] = 14;
        std::strcpy(e.szRecp[2], "me@example.org");
        std::strcpy(e.szFileFullName[0], "DCIM\\100IMA3G\\IMAG0001.JPG");
        std::strcpy(e.sFtpSet.szFtpDir, "/");
        e.sFtpSet.iPort = 21;
        e.sLatitude.byDirection = 1;
        return e;
    }
};

TEST_F(GeneratedFileTest, CellularModel)
{
    Prepare(model::kTc4604G);
    Open();
    ASSERT_TRUE(dialog->TypeText(kEmail2, "two@example.org"));
    ASSERT_TRUE(dialog->Pick(kImageSize, 1));
    // The list position is not the stored value: position 7 is written as 6, as e.byRemoteInterval
    // shows below.
    ASSERT_TRUE(dialog->Pick(kRemoteInterval, 7));
    ASSERT_TRUE(dialog->TypeText(kRemotePhone, "+8613811112222"));
    ASSERT_TRUE(dialog->TypeText(kRemoteEmail, "boss@example.org"));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());

    SendSettings e = Expected(22);
    e.bySendImgSize = 1;
    e.byRemoteInterval = 6;
    // Picking an interval turns remote control on, so the switch is stored as 1.
    e.byRemoteSwitch = 1;
    // Slot 3 takes the second typed address, and 15 is its length.
    e.uwRecpLen[3] = 15;
    std::strcpy(e.szRecp[3], "two@example.org");
    std::strcpy(e.szRemotePhoneNum, "+8613811112222");
    std::strcpy(e.szRemoteEmail, "boss@example.org");
    EXPECT_EQ(FilePlainBytes(), BytesOf(e));
}

TEST_F(GeneratedFileTest, GpsModelWritesTheMailboxBehind)
{
    // For this model the file is the extended record, so the expected bytes are built as
    // SendSettings580 with the base record and the GPS mailbox from state.sGpsMail.
    Prepare(model::kTc5804G);
    state.sGpsMail.iPort = 587;
    SetFieldText(state.sGpsMail.szGpsServer, "smtp.gps.example.org");
    SetFieldText(state.sGpsMail.szGpsAddr, "where@example.org");
    SetFieldText(state.sGpsMail.szGpsSmtpAccount, "gps@example.org");
    SetFieldText(state.sGpsMail.szGpsSmtpPassword, "pw");
    Open();
    ASSERT_TRUE(dialog->Pick(kRemoteInterval, 24));
    ASSERT_TRUE(dialog->TypeText(kRemotePhone, "13800001111"));
    ASSERT_TRUE(dialog->Click(kNoCommand22));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());

    SendSettings580 e{};
    e.sBase = Expected(23);
    e.sBase.byRemoteInterval = 24;  // no "0 Hours" here: the last position is 24 hours
    e.sBase.byRemoteSwitch = 1;
    std::strcpy(e.sBase.szRemotePhoneNum, "13800001111");
    e.sGpsMail.iPort = 587;
    std::strcpy(e.sGpsMail.szGpsServer, "smtp.gps.example.org");
    std::strcpy(e.sGpsMail.szGpsAddr, "where@example.org");
    std::strcpy(e.sGpsMail.szGpsSmtpAccount, "gps@example.org");
    std::strcpy(e.sGpsMail.szGpsSmtpPassword, "pw");
    EXPECT_EQ(FilePlainBytes(), BytesOf(e));
}

TEST_F(GeneratedFileTest, WifiModel)
{
    Prepare(model::kNanoAWifi);
    // The operator country is set to manual input, and the APN is emptied, so the page writes the
    // typed Wi-Fi account and password.
    state.sSendSet.byOperatorCountry = kManualOperatorCountry;
    SetFieldText(state.sSendSet.sSmtpSet.szWLNetApN, "");
    SetFieldText(state.sSendSet.sSmtpSet.szWLNetAccount, "farm-wifi");
    SetFieldText(state.sSendSet.sSmtpSet.szWLNetPassword, "hunter22");
    Open();
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());

    SendSettings e = Expected(8192);
    e.byOperatorCountry = kManualOperatorCountry;
    // Expected copied text into this field, and copying an empty string would clear only its first
    // byte. memset clears the whole field, as the file holds it.
    std::memset(e.sSmtpSet.szWLNetApN, 0, sizeof e.sSmtpSet.szWLNetApN);
    std::strcpy(e.sSmtpSet.szWLNetAccount, "farm-wifi");
    std::strcpy(e.sSmtpSet.szWLNetPassword, "hunter22");
    EXPECT_EQ(FilePlainBytes(), BytesOf(e));
}

}  // namespace
