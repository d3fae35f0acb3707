/*
 * Fixes the byte layout of CFG.BIN as packed structs. SendSettings is a 1320-byte record built
 * from nested SMTP, MMS, cloud, FTP, coordinate and time blocks. SendSettings580 appends a
 * 180-byte GPS mailbox to it. The static_asserts pin every size and offset, so an edit that moves
 * a field stops the build. The send_by constants and the interval and country sentinels give
 * meaning to single bytes of the record, and GpsMailInUse tells an empty mailbox from a filled
 * one.
 */
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

// The layout of CFG.BIN, the wireless send settings. The camera reads these bytes as
// they are, so every width and offset is pinned below; multi-byte values are
// little-endian, which holds only because the host is little-endian too.
static_assert(std::endian::native == std::endian::little, "CFG.BIN records are stored in host byte order");

#pragma pack(push, 1)

// Each text is a fixed char array stored as is. The block totals 4 + 61 + 33 + 33 + 61 + 49 + 49 +
// 34 = 324 bytes.
struct SmtpSettings {
    std::int32_t iPort;
    char szWLNetApN[61];
    char szWLNetAccount[33];
    char szWLNetPassword[33];
    char szServer[61];
    char szAddr[49];
    char szUserName[49];
    char szPassword[34];
};

// 214 bytes in all: 61 + 61 + 17 + 9 + 33 + 33.
struct MmsSettings {
    char szUrl[61];
    char szApn[61];
    char szGateway[17];
    char szPort[9];
    char szAccount[33];
    char szPassword[33];
};

// 85 bytes in all: 33 + 33 + 19.
struct CloudSettings {
    char szAppKey[33];
    char szAppSecret[33];
    char szSimCardNum[19];
};

// 184 bytes in all; iPort sits at offset 176 within the block, after the four texts.
struct FtpSettings {
    char szFtpDir[33];
    char szServer[61];
    char szUserName[49];
    char szPassword[33];
    std::int32_t iPort;
    std::int32_t iFtpDirType;
};

// Hemisphere (list position), degrees, minutes, seconds.
struct Coordinate {
    std::uint8_t byDirection;
    std::uint8_t byDegree;
    std::uint8_t byMinute;
    std::uint8_t bySecond;
};

// Two-digit year (year - 2000, or year - 1900 before 2000), month, day, hour, minute, second.
struct SendTime {
    std::uint8_t byYear;
    std::uint8_t byMonth;
    std::uint8_t byDay;
    std::uint8_t byHour;
    std::uint8_t byMinute;
    std::uint8_t bySecond;
};

// The base record, 1320 bytes: every model but the two with the GPS mailbox.
struct SendSettings {
    std::uint8_t bySendBy;  // bits 0-6 the method, bit 7 set in every file written
    std::uint8_t bySendMode;
    std::uint8_t bySendImgSize;
    std::uint8_t byRemoteSwitch;
    std::uint8_t byRemoteInterval;  // 0..24 hours, 25 remote control off
    std::uint8_t byOperatorCountry;  // 0..42, 43 manual input
    std::uint8_t byOperator;
    std::uint8_t byDailySendTime;
    std::uint8_t bySendFileNum;
    // Reserved byte; uwMaxSendImgNum starts right after it at offset 10.
    std::uint8_t byReserved9;
    std::uint16_t uwMaxSendImgNum;
    // Checked on read against ExpectedStructFlag, which gives 8192, 23 or 22.
    std::uint16_t uwStructFlag;
    SendTime sTime;
    std::uint8_t bSet;
    // Three reserved bytes that bring sSmtpSet to offset 24.
    std::uint8_t byReserved21[3];
    SmtpSettings sSmtpSet;
    MmsSettings sMmsSet;
    std::uint16_t uwRecpLen[4];
    char szRecp[4][49];
    char szFileFullName[4][33];
    char szRemotePhoneNum[16];
    char szRemoteEmail[49];
    CloudSettings sOruCloudSet;
    FtpSettings sFtpSet;
    Coordinate sLongitude;
    Coordinate sLatitude;
    // Reserved bytes 1240-1241 and, below, 1243-1255 surround byDebugFlag and bring uwDebugPort to
    // offset 1256.
    std::uint8_t byReserved1240[2];
    std::uint8_t byDebugFlag;
    std::uint8_t byReserved1243[13];
    std::uint16_t uwDebugPort;
    // 62 bytes that end the base record at exactly 1320.
    char szDebugUrl[62];
};

// The GPS coordinate mailbox of TC-580-4G and TC-580-5G, stored after the base record.
struct GpsMailSettings {
    // GpsMailInUse counts a port above zero as set.
    std::int32_t iPort;
    char szGpsSmtpAccount[33];
    char szGpsSmtpPassword[33];
    char szGpsServer[61];
    char szGpsAddr[49];
};

// The extended record, 1500 bytes.
struct SendSettings580 {
    SendSettings sBase;
    GpsMailSettings sGpsMail;
};

#pragma pack(pop)

// 1500 = 1320 + 180. Packing to 1 adds no padding, so each size is the plain sum of its field
// widths.
static_assert(sizeof(SendSettings) == 1320);
static_assert(sizeof(GpsMailSettings) == 180);
static_assert(sizeof(SendSettings580) == 1500);

static_assert(offsetof(SendSettings, bySendBy) == 0);
static_assert(offsetof(SendSettings, bySendMode) == 1);
static_assert(offsetof(SendSettings, bySendImgSize) == 2);
static_assert(offsetof(SendSettings, byRemoteSwitch) == 3);
static_assert(offsetof(SendSettings, byRemoteInterval) == 4);
static_assert(offsetof(SendSettings, byOperatorCountry) == 5);
static_assert(offsetof(SendSettings, byOperator) == 6);
static_assert(offsetof(SendSettings, byDailySendTime) == 7);
static_assert(offsetof(SendSettings, bySendFileNum) == 8);
static_assert(offsetof(SendSettings, uwMaxSendImgNum) == 10);
static_assert(offsetof(SendSettings, uwStructFlag) == 12);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, byYear) == 14);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, byMonth) == 15);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, byDay) == 16);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, byHour) == 17);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, byMinute) == 18);
static_assert(offsetof(SendSettings, sTime) + offsetof(SendTime, bySecond) == 19);
static_assert(offsetof(SendSettings, bSet) == 20);
// 24 = 20 for bSet, plus 1 for bSet itself, plus three reserved bytes.
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, iPort) == 24);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szWLNetApN) == 28);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szWLNetAccount) == 89);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szWLNetPassword) == 122);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szServer) == 155);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szAddr) == 216);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szUserName) == 265);
static_assert(offsetof(SendSettings, sSmtpSet) + offsetof(SmtpSettings, szPassword) == 314);
// 348 = 24 + 324, the size of SmtpSettings.
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szUrl) == 348);
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szApn) == 409);
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szGateway) == 470);
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szPort) == 487);
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szAccount) == 496);
static_assert(offsetof(SendSettings, sMmsSet) + offsetof(MmsSettings, szPassword) == 529);
// 562 = 348 + 214. The 8 bytes of uwRecpLen then reach 570, 4 × 49 recipients reach 766, and 4 ×
// 33 file names reach 898.
static_assert(offsetof(SendSettings, uwRecpLen) == 562);
static_assert(offsetof(SendSettings, szRecp) == 570);
static_assert(offsetof(SendSettings, szFileFullName) == 766);
static_assert(offsetof(SendSettings, szRemotePhoneNum) == 898);
static_assert(offsetof(SendSettings, szRemoteEmail) == 914);
// 963 = 914 + 49 for szRemoteEmail; the 85-byte cloud block then ends at 1048.
static_assert(offsetof(SendSettings, sOruCloudSet) + offsetof(CloudSettings, szAppKey) == 963);
static_assert(offsetof(SendSettings, sOruCloudSet) + offsetof(CloudSettings, szAppSecret) == 996);
static_assert(offsetof(SendSettings, sOruCloudSet) + offsetof(CloudSettings, szSimCardNum) == 1029);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, szFtpDir) == 1048);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, szServer) == 1081);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, szUserName) == 1142);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, szPassword) == 1191);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, iPort) == 1224);
static_assert(offsetof(SendSettings, sFtpSet) + offsetof(FtpSettings, iFtpDirType) == 1228);
// 1232 = 1048 + 184. Each coordinate takes 4 bytes, so sLatitude ends at 1240.
static_assert(offsetof(SendSettings, sLongitude) == 1232);
static_assert(offsetof(SendSettings, sLatitude) == 1236);
static_assert(offsetof(SendSettings, byDebugFlag) == 1242);
static_assert(offsetof(SendSettings, uwDebugPort) == 1256);
static_assert(offsetof(SendSettings, szDebugUrl) == 1258);
// The mailbox begins right after the 1320-byte base record.
static_assert(offsetof(SendSettings580, sGpsMail) + offsetof(GpsMailSettings, iPort) == 1320);
static_assert(offsetof(SendSettings580, sGpsMail) + offsetof(GpsMailSettings, szGpsSmtpAccount) == 1324);
static_assert(offsetof(SendSettings580, sGpsMail) + offsetof(GpsMailSettings, szGpsSmtpPassword) == 1357);
static_assert(offsetof(SendSettings580, sGpsMail) + offsetof(GpsMailSettings, szGpsServer) == 1390);
static_assert(offsetof(SendSettings580, sGpsMail) + offsetof(GpsMailSettings, szGpsAddr) == 1451);

// Send methods, bits 0-6 of bySendBy.
namespace send_by {
// LoadSendDefaults picks kEmail from these.
inline constexpr std::uint8_t kOff = 0;
inline constexpr std::uint8_t kMms = 1;
inline constexpr std::uint8_t kEmail = 2;
inline constexpr std::uint8_t kFtp = 3;
inline constexpr std::uint8_t kCloud = 4;
// Set in every file the program writes, cleared when a file is read.
inline constexpr std::uint8_t kAppSetFlag = 0x80;
}  // namespace send_by

// One past the last remote hour of 24. ApplyReadRules turns any larger value into 0 with the
// switch on.
inline constexpr std::uint8_t kRemoteIntervalOff = 25;
// Equal to presets::kCountryCount, one past the last country that has presets.
inline constexpr std::uint8_t kManualOperatorCountry = 43;

// The GPS mailbox is in use when any of its fields holds something.
constexpr bool GpsMailInUse(const GpsMailSettings& mail)
{
    // Each text is tested by its first byte only, and a port of zero or less counts as unset, so a
    // zeroed GpsMailSettings{} is not in use.
    return mail.szGpsServer[0] != '\0' || mail.szGpsAddr[0] != '\0' || mail.szGpsSmtpAccount[0] != '\0' ||
           mail.szGpsSmtpPassword[0] != '\0' || mail.iPort > 0;
}
