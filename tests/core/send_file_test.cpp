/*
 * Tests writing and reading the scrambled CFG.BIN send-settings file for several model slots. Each
 * test builds an AppState through StateFor, then either fills the records through their struct
 * fields (FillSample) or builds the expected bytes at fixed offsets (Image, SampleImage), and
 * compares the two after a write, a read, or both. Tests that check a failed read or write fill
 * the records with 0x5A first, so any byte the code touched shows. Files live in a TemporaryFolder
 * and are scrambled with Scrambled before they are read. Writing stamps the flag of the model
 * selected now, and reading rejects a file of another size or flag.
 */
#include "core/send_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/fixed_text.h"
#include "core/scramble.h"
#include "tests/core/record_bytes.h"
#include "tests/core/test_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Slots of the active group.
constexpr int kNanoAWifi = 2;
constexpr int kTc460_4g = 4;
constexpr int kTc580 = 5;
constexpr int kTc580_4g = 6;
constexpr int kTc580_5g = 7;
constexpr int kTc570Wifi = 11;

// The base size is the sSendSet record alone. The extended size adds the 180-byte GPS mailbox:
// 1320 + 180 = 1500.
constexpr std::size_t kBaseSize = 1320;
constexpr std::size_t kExtendedSize = 1500;

// Collects every line the code under test sends to its TraceFn, so that tests can look for an
// exact message, trailing newline included.
struct TraceLog {
    std::vector<std::string> lines;
    TraceFn Sink()
    {
        // The lambda captures this, so the TraceLog must outlive every call made through the sink.
        return [this](std::string_view line) { lines.emplace_back(line); };
    }
    bool Contains(const std::string& line) const { return std::ranges::find(lines, line) != lines.end(); }
};

// SaveFolder is set before SelectModel is called, so every test builds its state the same way from
// a slot and a folder.
AppState StateFor(int slot, const std::string& folder)
{
    AppState state;
    state.SaveFolder = folder;
    SelectModel(state, slot);
    return state;
}

// A file image put together byte by byte at the offsets the camera reads, apart from
// the record structs, so that a field out of place shows.
class Image {
public:
    // Starts all zero, so every byte a test does not set must also be zero in the record it is
    // compared with.
    explicit Image(std::size_t size) : bytes_(size, 0) {}
    Image& U8(std::size_t offset, std::uint8_t value)
    {
        // at() throws for an offset past the end, so a wrong offset fails the test instead of
        // writing outside the buffer.
        bytes_.at(offset) = value;
        return *this;
    }
    // Little-endian, low byte first: 0x0102 at offset 10 puts 0x02 at 10 and 0x01 at 11.
    Image& U16(std::size_t offset, std::uint16_t value)
    {
        U8(offset, static_cast<std::uint8_t>(value & 0xFF));
        return U8(offset + 1, static_cast<std::uint8_t>(value >> 8));
    }
    Image& I32(std::size_t offset, std::int32_t value)
    {
        // Goes through uint32 so that negative values keep their two's-complement bits: 465
        // becomes D1 01 00 00 at offsets 24 to 27.
        const auto bits = static_cast<std::uint32_t>(value);
        for (std::size_t i = 0; i < 4; ++i) U8(offset + i, static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    // Writes no terminator. The zero fill supplies it, as long as the text is shorter than the
    // room before the next field.
    Image& Text(std::size_t offset, std::string_view text)
    {
        for (std::size_t i = 0; i < text.size(); ++i) U8(offset + i, static_cast<std::uint8_t>(text[i]));
        return *this;
    }
    const Bytes& bytes() const { return bytes_; }

private:
    Bytes bytes_;
};

// Leaves room only for the terminator, so a writer that cuts text one byte short would fail the
// comparison.
const std::string kSmtpPassword(33, 'p');  // the full width of a 34-byte field

// Every field of the record holds something, set through the structs.
void FillSample(SendSettings& record)
{
    // SampleImage expects this byte as 0x83 on disk, with 0x80 set on top of the send-by value.
    // LoadedSample expects it back without that bit.
    record.bySendBy = send_by::kFtp;
    record.bySendMode = 1;
    record.bySendImgSize = 2;
    record.byRemoteSwitch = 1;
    record.byRemoteInterval = 6;
    record.byOperatorCountry = 12;
    record.byOperator = 3;
    record.byDailySendTime = 7;
    record.bySendFileNum = 2;
    record.uwMaxSendImgNum = 0x0102;
    record.uwStructFlag = 0x4D4D;  // no model's flag: the writer must put the right one
    // Six bytes at offsets 14 to 19. The round-trip test uses the same values as the
    // GenerationStamp.
    record.sTime = {24, 3, 9, 17, 5, 59};
    record.bSet = 1;
    record.sSmtpSet.iPort = 465;
    SetFieldText(record.sSmtpSet.szWLNetApN, "internet");
    SetFieldText(record.sSmtpSet.szWLNetAccount, "wap");
    SetFieldText(record.sSmtpSet.szWLNetPassword, "netpass");
    SetFieldText(record.sSmtpSet.szServer, "smtp.example.org");
    SetFieldText(record.sSmtpSet.szAddr, "cam@example.org");
    SetFieldText(record.sSmtpSet.szUserName, "cam@example.org");
    SetFieldText(record.sSmtpSet.szPassword, kSmtpPassword);
    SetFieldText(record.sMmsSet.szUrl, "http://mms.example");
    SetFieldText(record.sMmsSet.szApn, "mms");
    SetFieldText(record.sMmsSet.szGateway, "10.0.0.1");
    SetFieldText(record.sMmsSet.szPort, "8080");
    SetFieldText(record.sMmsSet.szAccount, "mmsuser");
    SetFieldText(record.sMmsSet.szPassword, "mmspass");
    // The lengths form a uint16 array at 562, so index 3 sits at 562 + 3 * 2 = 568. The recipients
    // follow at 570, 49 bytes apart.
    record.uwRecpLen[0] = 11;
    record.uwRecpLen[3] = 14;
    SetFieldText(record.szRecp[0], "13800000000");
    SetFieldText(record.szRecp[3], "me@example.org");
    // szFileFullName entries are 33 bytes apart from 766, so index 1 starts at 799.
    SetFieldText(record.szFileFullName[1], "IMG_0002.JPG");
    SetFieldText(record.szRemotePhoneNum, "13900000000");
    SetFieldText(record.szRemoteEmail, "remote@example.org");
    SetFieldText(record.sOruCloudSet.szAppKey, "cloud@example.org");
    SetFieldText(record.sOruCloudSet.szAppSecret, "cloudpass");
    SetFieldText(record.sOruCloudSet.szSimCardNum, "13700000000");
    SetFieldText(record.sFtpSet.szFtpDir, "/photos");
    SetFieldText(record.sFtpSet.szServer, "ftp.example.org");
    SetFieldText(record.sFtpSet.szUserName, "user1");
    SetFieldText(record.sFtpSet.szPassword, "ftppass");
    record.sFtpSet.iPort = 2121;
    record.sFtpSet.iFtpDirType = 1;
    record.sLongitude = {1, 116, 23, 45};
    record.sLatitude = {0, 39, 54, 27};
    record.byDebugFlag = 1;
    record.uwDebugPort = 8081;
    SetFieldText(record.szDebugUrl, "debug.example.org");
}

void FillSample(GpsMailSettings& mail)
{
    mail.iPort = 25;
    SetFieldText(mail.szGpsSmtpAccount, "gps");
    SetFieldText(mail.szGpsSmtpPassword, "gpspw");
    SetFieldText(mail.szGpsServer, "smtp.gps.example");
    SetFieldText(mail.szGpsAddr, "where@example.org");
}

// The sample as the file carries it, before scrambling.
Image SampleImage(std::size_t size, std::uint16_t structFlag)
{
    Image image(size);
    // Offsets 0 to 8 hold the single-byte fields in struct order. Offset 9 is never set and must
    // stay zero.
    image.U8(0, 0x83).U8(1, 1).U8(2, 2).U8(3, 1).U8(4, 6).U8(5, 12).U8(6, 3).U8(7, 7).U8(8, 2);
    // The flag is a parameter because the writer stamps the flag of the selected model, not the
    // one held in memory.
    image.U16(10, 0x0102).U16(12, structFlag);
    image.U8(14, 24).U8(15, 3).U8(16, 9).U8(17, 17).U8(18, 5).U8(19, 59).U8(20, 1);
    // Field widths follow from the gaps between offsets: 28 to 89 gives a 61-byte APN, 89 to 122
    // and 122 to 155 give 33 bytes each, and 155 to 216 gives 61.
    image.I32(24, 465).Text(28, "internet").Text(89, "wap").Text(122, "netpass").Text(155, "smtp.example.org");
    // The addresses are 49 bytes wide (216 to 265, 265 to 314). The password runs from 314 to 348,
    // 34 bytes, which kSmtpPassword fills.
    image.Text(216, "cam@example.org").Text(265, "cam@example.org").Text(314, kSmtpPassword);
    image.Text(348, "http://mms.example").Text(409, "mms").Text(470, "10.0.0.1").Text(487, "8080");
    image.Text(496, "mmsuser").Text(529, "mmspass");
    image.U16(562, 11).U16(568, 14).Text(570, "13800000000").Text(570 + 3 * 49, "me@example.org");
    image.Text(766 + 33, "IMG_0002.JPG").Text(898, "13900000000").Text(914, "remote@example.org");
    image.Text(963, "cloud@example.org").Text(996, "cloudpass").Text(1029, "13700000000");
    image.Text(1048, "/photos").Text(1081, "ftp.example.org").Text(1142, "user1").Text(1191, "ftppass");
    image.I32(1224, 2121).I32(1228, 1);
    // Longitude takes four bytes at 1232 and latitude four at 1236, in the order of the brace
    // lists in FillSample.
    image.U8(1232, 1).U8(1233, 116).U8(1234, 23).U8(1235, 45).U8(1236, 0).U8(1237, 39).U8(1238, 54).U8(1239, 27);
    image.U8(1242, 1).U16(1256, 8081).Text(1258, "debug.example.org");
    // Only the 1500-byte form carries the GPS mailbox, appended at 1320 right after the base
    // record: port first, then 33-byte texts.
    if (size == kExtendedSize) {
        image.I32(1320, 25).Text(1324, "gps").Text(1357, "gpspw").Text(1390, "smtp.gps.example");
        image.Text(1451, "where@example.org");
    }
    return image;
}

// The sample's bytes as a read leaves them in memory: the send flag cleared, the
// send mode and picture count zeroed.
Bytes LoadedSample(std::size_t size, std::uint16_t structFlag)
{
    // Starts from the on-disk image and changes only the fields a read rewrites, so every other
    // byte must come back exactly as written.
    Image image = SampleImage(size, structFlag);
    image.U8(0, send_by::kFtp).U8(1, 0).U16(10, 0);
    return image.bytes();
}

// Lays the records out in memory in the file's order, mailbox appended only for the extended size,
// so they compare directly with SampleImage bytes.
Bytes Loaded(const AppState& state, std::size_t size)
{
    Bytes bytes = RecordBytesOf(state.sSendSet);
    if (size == kExtendedSize) {
        const Bytes mail = RecordBytesOf(state.sGpsMail);
        bytes.insert(bytes.end(), mail.begin(), mail.end());
    }
    return bytes;
}

TEST(SendFilePath, JoinsFolderAndFileName)
{
    // An empty folder still gets the separator.
    EXPECT_EQ(SendFilePath("/media/card"), "/media/card/CFG.BIN");
    EXPECT_EQ(SendFilePath(""), "/CFG.BIN");
}

TEST(ExpectedStructFlag, FollowsTheWirelessCapability)
{
    struct Case {
        int slot;
        std::uint16_t flag;
    };
    // The expected flag depends only on the slot: 8192 for slot 2, 22 for slots 4, 5 and 11, and
    // 23 for slots 6 and 7. The empty {} is a TraceFn that receives nothing.
    for (const Case& c : {Case{kNanoAWifi, 8192}, Case{kTc460_4g, 22}, Case{kTc570Wifi, 22}, Case{kTc580_4g, 23},
                          Case{kTc580_5g, 23}, Case{kTc580, 22}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const AppState state = StateFor(c.slot, "/");
        EXPECT_EQ(ExpectedStructFlag(state, {}), c.flag);
    }
}

TEST(WriteSendSettingsFile, WritesTheModelsFormAndReadsItBack)
{
    struct Case {
        int slot;
        std::size_t size;
        std::uint16_t flag;
    };
    // Only slots 6 and 7 write the 1500-byte form with the GPS mailbox.
    for (const Case& c : {Case{kTc460_4g, kBaseSize, 22}, Case{kNanoAWifi, kBaseSize, 8192},
                          Case{kTc580_4g, kExtendedSize, 23}, Case{kTc580_5g, kExtendedSize, 23}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        const TemporaryFolder folder;
        AppState state = StateFor(c.slot, folder.Path());
        FillSample(state.sSendSet);
        FillSample(state.sGpsMail);
        // Taken at the extended size for every slot, so the check after the write also shows that
        // neither record in memory changed, 0x4D4D flag included.
        const Bytes before = Loaded(state, kExtendedSize);

        ASSERT_TRUE(WriteSendSettingsFile(state, {}));

        // The file must carry the model's flag, not the 0x4D4D held in memory.
        EXPECT_EQ(ReadRawFile(folder.SendFile()), Scrambled(SampleImage(c.size, c.flag).bytes()));
        EXPECT_EQ(Loaded(state, kExtendedSize), before);
        // Only CFG.BIN may remain, so the writer leaves no extra file in the folder.
        EXPECT_EQ(folder.Entries(), std::set<std::string>{"CFG.BIN"});

        AppState readBack = StateFor(c.slot, folder.Path());
        // Matches the sTime just written, so the read that checks the stamp (second argument true)
        // accepts the file.
        readBack.GenerationStamp = {24, 3, 9, 17, 5, 59};
        ASSERT_TRUE(ReadSendSettingsFile(readBack, true, {}));
        // Compared at the model's size, so base models are checked only over their 1320 bytes.
        EXPECT_EQ(Loaded(readBack, c.size), LoadedSample(c.size, c.flag));
    }
}

// Picked NANO-A-WIFI, then TC-460-4G: the record still holds the Wi-Fi flag.
TEST(WriteSendSettingsFile, StampsTheFlagOfTheModelSelectedNow)
{
    const TemporaryFolder folder;
    AppState state = StateFor(kNanoAWifi, folder.Path());
    // Defaults loaded under the Wi-Fi slot carry flag 8192 in memory.
    LoadSendDefaults(state, {});
    SelectModel(state, kTc460_4g);
    state.sSendSet.sTime = {24, 6, 1, 8, 0, 0};
    // The stamp equals the time written, so the verifying read below passes the stamp check.
    state.GenerationStamp = state.sSendSet.sTime;

    ASSERT_TRUE(WriteSendSettingsFile(state, {}));

    // The write stamps the file but leaves the record in memory as it was.
    EXPECT_EQ(state.sSendSet.uwStructFlag, 8192);
    TraceLog log;
    EXPECT_TRUE(ReadSendSettingsFile(state, true, log.Sink()));
    // The file holds slot 4's flag, 22, so the read finds no mismatch.
    EXPECT_FALSE(log.Contains("StructFlag is different!\n"));
    EXPECT_EQ(state.sSendSet.uwStructFlag, 22);
    EXPECT_EQ(state.sSendSet.bySendBy, send_by::kEmail);
}

TEST(ReadSendSettingsFile, AppliesTheReadRules)
{
    struct Case {
        std::uint8_t sendBy, interval, switchOnDisk, fileNum;
        std::uint8_t loadedSendBy, loadedInterval, loadedSwitch, loadedFileNum;
        const char* flagLine;
    };
    // One row per rule, for example: 0x82 loads as 2 and logs flag 1; interval 26 or 255 loads as
    // 0; a file count of 5 or 255 loads as 0 while 4 is kept; the switch loads as 0 only with
    // interval 25 and as 1 otherwise, whatever the file holds.
    const Case cases[] = {
        {0x82, 6, 0, 2, 2, 6, 1, 2, "IF_SEND_BY_APP_SET_FLG=1\n"},
        {0x02, 6, 0, 2, 2, 6, 1, 2, "IF_SEND_BY_APP_SET_FLG=0\n"},
        {0x84, 24, 0, 4, 4, 24, 1, 4, "IF_SEND_BY_APP_SET_FLG=1\n"},
        {0x80, 25, 1, 5, 0, 25, 0, 0, "IF_SEND_BY_APP_SET_FLG=1\n"},
        {0x83, 26, 0, 255, 3, 0, 1, 0, "IF_SEND_BY_APP_SET_FLG=1\n"},
        {0x83, 255, 0, 0, 3, 0, 1, 0, "IF_SEND_BY_APP_SET_FLG=1\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("send by " + std::to_string(c.sendBy) + ", interval " + std::to_string(c.interval) +
                     ", file count " + std::to_string(c.fileNum));
        const TemporaryFolder folder;
        Image image = SampleImage(kBaseSize, 22);
        // Offsets 0, 3, 4 and 8 are bySendBy, byRemoteSwitch, byRemoteInterval and bySendFileNum,
        // in SampleImage's order.
        image.U8(0, c.sendBy).U8(3, c.switchOnDisk).U8(4, c.interval).U8(8, c.fileNum);
        WriteRawFile(folder.SendFile(), Scrambled(image.bytes()));
        AppState state = StateFor(kTc460_4g, folder.Path());
        TraceLog log;

        ASSERT_TRUE(ReadSendSettingsFile(state, false, log.Sink()));

        EXPECT_EQ(state.sSendSet.bySendBy, c.loadedSendBy);
        EXPECT_EQ(state.sSendSet.byRemoteInterval, c.loadedInterval);
        EXPECT_EQ(state.sSendSet.byRemoteSwitch, c.loadedSwitch);
        EXPECT_EQ(state.sSendSet.bySendFileNum, c.loadedFileNum);
        // The sample holds 1 and 0x0102 here, so both zeros come from the read itself.
        EXPECT_EQ(state.sSendSet.bySendMode, 0);
        EXPECT_EQ(state.sSendSet.uwMaxSendImgNum, 0);
        EXPECT_TRUE(log.Contains(c.flagLine));
    }
}

TEST(ReadSendSettingsFile, RejectsAFileOfAnotherSizeAndKeepsTheRecords)
{
    struct Case {
        int slot;
        long fileSize;  // -1: no file
    };
    // Only the exact size for the slot is accepted: 1320 is wrong for slot 6, 1500 is wrong for
    // slots 4 and 2, and 0, 1319, 1501 and a missing file all fail.
    for (const Case& c : {Case{kTc580_4g, 1320}, Case{kTc460_4g, 1500}, Case{kNanoAWifi, 1500}, Case{kTc460_4g, 0},
                          Case{kTc460_4g, 1319}, Case{kTc580_5g, 1501}, Case{kTc460_4g, -1}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", file size " + std::to_string(c.fileSize));
        const TemporaryFolder folder;
        if (c.fileSize >= 0) {
            // The content does not matter, because the size alone must make the read fail.
            WriteRawFile(folder.SendFile(), Scrambled(Bytes(static_cast<std::size_t>(c.fileSize), 0x17)));
        }
        AppState state = StateFor(c.slot, folder.Path());
        FillRecord(state.sSendSet, 0x5A);
        FillRecord(state.sGpsMail, 0x5A);
        TraceLog log;

        EXPECT_FALSE(ReadSendSettingsFile(state, false, log.Sink()));

        // Checked at the extended size, so both records must still hold every 0x5A.
        EXPECT_EQ(Loaded(state, kExtendedSize), Bytes(kExtendedSize, 0x5A));
        ASSERT_FALSE(log.lines.empty());
        // The size message must be the last line logged, missing file included.
        EXPECT_EQ(log.lines.back(), "File szie != struct size!\n");
    }
}

TEST(ReadSendSettingsFile, ResetsTheRecordOnAnotherModelsFlag)
{
    struct Case {
        int slot;
        std::size_t size;
        std::uint16_t flagOnDisk;
        std::uint16_t expectedFlag;
    };
    // Each row pairs a slot with another model's flag. The record is reset to the slot's own flag.
    for (const Case& c : {Case{kNanoAWifi, kBaseSize, 22, 8192}, Case{kTc460_4g, kBaseSize, 8192, 22},
                          Case{kTc460_4g, kBaseSize, 23, 22}, Case{kTc580_4g, kExtendedSize, 22, 23}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + ", flag " + std::to_string(c.flagOnDisk));
        const TemporaryFolder folder;
        WriteRawFile(folder.SendFile(), Scrambled(SampleImage(c.size, c.flagOnDisk).bytes()));
        AppState state = StateFor(c.slot, folder.Path());
        FillRecord(state.sSendSet, 0x5A);
        FillRecord(state.sGpsMail, 0x5A);
        TraceLog log;

        EXPECT_FALSE(ReadSendSettingsFile(state, false, log.Sink()));

        EXPECT_TRUE(log.Contains("StructFlag is different!\n"));
        // After a flag mismatch the record is all zero except the slot's flag at offset 12, unlike
        // the fuller record from LoadSendDefaults.
        EXPECT_EQ(RecordBytesOf(state.sSendSet), Image(kBaseSize).U16(12, c.expectedFlag).bytes());
        // Nothing of a rejected file is taken, the GPS mailbox neither.
        EXPECT_EQ(RecordBytesOf(state.sGpsMail), Bytes(180, 0x5A));
    }
}

TEST(ReadSendSettingsFile, VerifiesTheGenerationStampByteForByte)
{
    const TemporaryFolder folder;
    WriteRawFile(folder.SendFile(), Scrambled(SampleImage(kExtendedSize, 23).bytes()));
    const SendTime written{24, 3, 9, 17, 5, 59};
    // Round -1 leaves the stamp equal to the file's time. Rounds 0 to 5 each raise one of its six
    // bytes by one.
    for (int differing = -1; differing < 6; ++differing) {
        SCOPED_TRACE("differing time byte " + std::to_string(differing));
        AppState state = StateFor(kTc580_4g, folder.Path());
        state.GenerationStamp = written;
        if (differing >= 0) ++reinterpret_cast<std::uint8_t*>(&state.GenerationStamp)[differing];

        // With checking on, a single differing byte makes the read fail.
        EXPECT_EQ(ReadSendSettingsFile(state, true, {}), differing < 0);
        // With checking off, the same file is read whatever the stamp holds.
        EXPECT_TRUE(ReadSendSettingsFile(state, false, {}));
        EXPECT_EQ(Loaded(state, kExtendedSize), LoadedSample(kExtendedSize, 23));
    }
}

TEST(ReadSendSettingsFile, ReadsNoTextPastItsField)
{
    const TemporaryFolder folder;
    Image image(kBaseSize);
    // No text field in the file has a terminator, so the log shows where each read text stops.
    for (std::size_t offset = 0; offset < kBaseSize; ++offset) image.U8(offset, 'A');
    // Send-by and flag are set to values slot 4 accepts, so the read gets past its checks and logs
    // the fields.
    image.U8(0, send_by::kFtp).U16(12, 22);
    WriteRawFile(folder.SendFile(), Scrambled(image.bytes()));
    AppState state = StateFor(kTc460_4g, folder.Path());
    TraceLog log;

    ASSERT_TRUE(ReadSendSettingsFile(state, false, log.Sink()));

    // Each text stops at its field width: 61 for the SMTP server and the MMS URL, 49 for a
    // recipient and the FTP user.
    EXPECT_TRUE(log.Contains("g_sSendSet.sSmtpSet.szServer = \"" + std::string(61, 'A') + "\"\n"));
    EXPECT_TRUE(log.Contains("g_sSendSet.szRecp[3] = \"" + std::string(49, 'A') + "\"\n"));
    EXPECT_TRUE(log.Contains("Url:\"" + std::string(61, 'A') + "\"\n"));
    EXPECT_TRUE(log.Contains("g_sSendSet.sFtpSet.szUserName = \"" + std::string(49, 'A') + "\"\n"));
    // The FTP password runs from 1191 to 1224, 33 bytes, and is logged only by length.
    EXPECT_TRUE(log.Contains("g_sSendSet.sFtpSet.szPassword = <hidden, 33 bytes>\n"));
}

TEST(ReadSendSettingsFile, TakesAnyContentOfTheRightSizeSafely)
{
    // A fixed seed keeps all 64 rounds the same on every run.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> byteValue(0, 255);
    const TemporaryFolder folder;
    for (int round = 0; round < 64; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        Image image(kExtendedSize);
        for (std::size_t offset = 0; offset < kExtendedSize; ++offset) {
            image.U8(offset, static_cast<std::uint8_t>(byteValue(random)));
        }
        // Even rounds put slot 7's flag 23 in place and must be accepted. Odd rounds keep random
        // bytes there and must be rejected.
        const bool rightFlag = round % 2 == 0;
        if (rightFlag) image.U16(12, 23);
        WriteRawFile(folder.SendFile(), Scrambled(image.bytes()));
        AppState state = StateFor(kTc580_5g, folder.Path());
        TraceLog log;

        ASSERT_EQ(ReadSendSettingsFile(state, false, log.Sink()), rightFlag);

        if (!rightFlag) continue;
        const SendSettings& loaded = state.sSendSet;
        // Whatever the bytes, an accepted record has the 0x80 bit cleared, at most 4 files, an
        // interval no higher than kRemoteIntervalOff, and a switch that follows the interval.
        EXPECT_LT(loaded.bySendBy, 0x80);
        EXPECT_LE(loaded.bySendFileNum, 4);
        EXPECT_LE(loaded.byRemoteInterval, kRemoteIntervalOff);
        EXPECT_EQ(loaded.byRemoteSwitch, loaded.byRemoteInterval == kRemoteIntervalOff ? 0 : 1);
    }
}

TEST(ReadSendSettingsFile, RefusesADirectoryOrPipeNamedLikeTheFile)
{
    const TemporaryFolder folder;
#if defined(_WIN32)
    // On POSIX both a directory and a named pipe are tried.
    const std::vector<bool> pipes{false};  // a named pipe on Windows lives outside the file system
#else
    const std::vector<bool> pipes{false, true};
#endif
    for (const bool pipe : pipes) {
        SCOPED_TRACE(pipe ? "pipe" : "directory");
        // Clears what the previous round left at the path, so each round has only one kind of
        // entry there.
        fs::remove_all(folder.SendFile());
        if (pipe) {
#if !defined(_WIN32)
            ASSERT_EQ(::mkfifo(folder.SendFile().c_str(), 0644), 0);
#endif
        } else {
            fs::create_directory(folder.SendFile());
        }
        AppState state = StateFor(kTc460_4g, folder.Path());
        FillRecord(state.sSendSet, 0x5A);

        // Opening a pipe that no writer holds blocks, so this line returns only if the read does
        // not wait on it.
        EXPECT_FALSE(ReadSendSettingsFile(state, false, {}));

        EXPECT_EQ(RecordBytesOf(state.sSendSet), Bytes(kBaseSize, 0x5A));
    }
}

TEST(WriteSendSettingsFile, LeavesTheEarlierFileWhenTheFolderIsMissing)
{
    const TemporaryFolder folder;
    // The folder does not exist, so the open fails before anything is written.
    AppState state = StateFor(kTc460_4g, folder.Path() + "/missing");
    FillSample(state.sSendSet);
    TraceLog log;

    const WriteResult result = WriteSendSettingsFile(state, log.Sink());

    EXPECT_FALSE(result.Ok());
    EXPECT_FALSE(result.opened);
    EXPECT_TRUE(log.Contains("Open file - \"" + folder.Path() + "/missing/CFG.BIN\" err!\n"));
    // Nothing is created, not even the missing folder.
    EXPECT_TRUE(folder.Entries().empty());
}

TEST(WriteSendSettingsFile, LeavesADirectoryNamedLikeTheFileAlone)
{
    const TemporaryFolder folder;
    fs::create_directory(folder.SendFile());
    // The file inside shows whether the writer deleted or replaced the directory.
    WriteRawFile(folder.SendFile() + "/inside", Bytes(4, 7));
    AppState state = StateFor(kTc580_4g, folder.Path());

    EXPECT_FALSE(WriteSendSettingsFile(state, {}).Ok());

    EXPECT_EQ(folder.Entries(), std::set<std::string>{"CFG.BIN"});
    EXPECT_EQ(ReadRawFile(folder.SendFile() + "/inside"), Bytes(4, 7));
}

#if !defined(_WIN32)  // a named pipe on Windows lives outside the file system
TEST(WriteSendSettingsFile, LeavesAPipeNamedLikeTheFileAloneWithoutWaiting)
{
    const TemporaryFolder folder;
    // Opening a pipe with no reader for writing blocks, so the test finishes only if the writer
    // refuses without opening it.
    ASSERT_EQ(::mkfifo(folder.SendFile().c_str(), 0644), 0);
    AppState state = StateFor(kTc460_4g, folder.Path());
    LoadSendDefaults(state, {});

    EXPECT_EQ(WriteSendSettingsFile(state, {}).failure, WriteFailure::NotARegularFile);

    EXPECT_TRUE(fs::is_fifo(folder.SendFile()));
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"CFG.BIN"});
}
#endif

#if !defined(_WIN32)  // the C++ library cannot make links on Windows, where they need a privilege
TEST(WriteSendSettingsFile, WritesThroughALinkToTheFileItNames)
{
    const TemporaryFolder folder;
    fs::create_directory(folder.Path() + "/elsewhere");
    const std::string realFile = folder.Path() + "/elsewhere/real.bin";
    // The target already holds 1320 bytes of 7, so a write through the link must replace them all.
    WriteRawFile(realFile, Bytes(kBaseSize, 7));
    fs::create_symlink(realFile, folder.SendFile());
    AppState state = StateFor(kTc460_4g, folder.Path());
    FillSample(state.sSendSet);

    ASSERT_TRUE(WriteSendSettingsFile(state, {}));

    // The link stays a link, and only its target gets the new bytes.
    EXPECT_TRUE(fs::is_symlink(folder.SendFile()));
    EXPECT_EQ(ReadRawFile(realFile), Scrambled(SampleImage(kBaseSize, 22).bytes()));
    EXPECT_EQ(folder.Entries(), (std::set<std::string>{"elsewhere", "CFG.BIN"}));
}
#endif

TEST(WriteSendSettingsFile, RefusesAWriteProtectedFile)
{
    const TemporaryFolder folder;
    const Bytes earlier = Scrambled(SampleImage(kBaseSize, 22).bytes());
    WriteRawFile(folder.SendFile(), earlier);
    // Only read permission is left, for owner, group and others.
    fs::permissions(folder.SendFile(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    AppState state = StateFor(kTc460_4g, folder.Path());
    LoadSendDefaults(state, {});

    const WriteResult result = WriteSendSettingsFile(state, {});

    // Refused with its own reason, and the earlier bytes stay as they were.
    EXPECT_EQ(result.failure, WriteFailure::FileWriteProtected);
    EXPECT_EQ(ReadRawFile(folder.SendFile()), earlier);
    EXPECT_EQ(folder.Entries(), std::set<std::string>{"CFG.BIN"});
}

TEST(LoadSendDefaults, FillsTheRecordForTheSelectedModel)
{
    struct Case {
        int slot;
        std::uint16_t flag;
    };
    for (const Case& c : {Case{kNanoAWifi, 8192}, Case{kTc460_4g, 22}, Case{kTc580_4g, 23}}) {
        SCOPED_TRACE("slot " + std::to_string(c.slot));
        AppState state = StateFor(c.slot, "/");
        FillRecord(state.sSendSet, 0x5A);
        FillRecord(state.sGpsMail, 0x5A);

        LoadSendDefaults(state, {});

        // Defaults are send-by 2 and interval 25, the model's flag, FTP folder "/", FTP port 21 at
        // 1224 and a 1 at 1236. Every other byte is zero.
        const Image expected =
            Image(kBaseSize).U8(0, 2).U8(4, 25).U16(12, c.flag).Text(1048, "/").I32(1224, 21).U8(1236, 1);
        EXPECT_EQ(RecordBytesOf(state.sSendSet), expected.bytes());
        // Only slot 6 zeroes the GPS mailbox. Slots 2 and 4 leave it at 0x5A.
        EXPECT_EQ(RecordBytesOf(state.sGpsMail), Bytes(180, c.slot == kTc580_4g ? 0 : 0x5A));
    }
}

}  // namespace
