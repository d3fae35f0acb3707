/*
 * Holds every text of the send page as constexpr tables. There are label pairs keyed by control
 * id, accessible names for the eight coordinate fields, and option lists that each pair a Chinese
 * array with an English one. Accessor functions hand them to the opening code, which picks the
 * language when it fills the page. In each list, an entry's position is what the page reads and
 * writes as the record's value. Both arrays of a list therefore keep the same order and count, so
 * a position means the same thing in either language.
 */
#include "pages/wireless/send_page_texts.h"

#include <array>

#include "pages/coordinate_texts.h"
#include "resources/templates/send_page_template.h"

namespace send_texts {
namespace {

using namespace send_page;
// Fixed-size arrays of entry texts; K is the number of entries in one language.
template <std::size_t K>
using Entries = std::array<const char*, K>;

// The coordinate group and its labels reuse shared pairs from coordinate_texts. Every other pair
// is written here, Chinese first and English second.
constexpr std::array<LabelEntry, 29> kLabels{{
    {kDestinationGroup, {"发往目的地", "To Destination"}},
    {kPhone1Label, {"手机号码1", "Phone Number 1"}},
    {kPhone2Label, {"手机号码2", "Phone Number 2"}},
    {kEmail1Label, {"邮件地址1", "Email Address1"}},
    {kEmail2Label, {"邮件地址2", "Email Address2"}},
    {kCoordinateGroup, coordinate_texts::kGroup},
    {kLongitudeLabel, coordinate_texts::kLongitude},
    {kLatitudeLabel, coordinate_texts::kLatitude},
    {kDirectionLabel, coordinate_texts::kDirection},
    {kDegreeLabel, coordinate_texts::kDegree},
    {kMinuteLabel, coordinate_texts::kMinute},
    {kSecondLabel, coordinate_texts::kSecond},
    {kImageSizeLabel, {"发送图片大小", "Send Image Size"}},
    {kMaxSendLabel, {"最大发送数量", "Max Sent Num"}},
    {kPerDayLabel, {"/天", "/Day"}},
    {kSendModeGroup, {"发送方式", "Send Mode"}},
    {kSendModeLabel, {"发送方式", "Send Mode"}},
    {kDailySendTimeLabel, {"集中发送时间", "Daily Send Time"}},
    {kRemoteGroup, {"遥控", "Remote Control"}},
    {kRemoteIntervalLabel, {"遥控间隔时间", "Remote Interval"}},
    {kRemotePhoneLabel, {"遥控手机号码", "Remote Phone Number"}},
    {kRemoteEmailLabel, {"遥控接收邮箱", "Remote Receiver Email"}},
    {kRemotePhoneNote, {"^ 遥控，接收60命令拍的照片。", "^ Remote control, receiving 60 command photos."}},
    {kRemoteEmailNote, {"^ 接收22命令请求的文件。", "^ Receives the file requested by the 22 command."}},
    {kNoCommand22, {"不使用遥控命令 - 22", "Do not use remote command - 22"}},
    {kSavePathGroup, {"保存路径", "Save Path"}},
    {kBrowse, {"浏览", "Browse"}},
    {kPreviousPage, {"上一页", "Previous Page"}},
    {kGenerate, {"生成配置", "Generate"}},
}};

// The coordinate fields stand under column headings beside row labels; each gets a name
// that says both. Every other field is named by the label beside or over it.
constexpr std::array<LabelEntry, 8> kControlNames{{
    {kLonDir, coordinate_texts::kLongitudeDirection},
    {kLonDeg, coordinate_texts::kLongitudeDegrees},
    {kLonMin, coordinate_texts::kLongitudeMinutes},
    {kLonSec, coordinate_texts::kLongitudeSeconds},
    {kLatDir, coordinate_texts::kLatitudeDirection},
    {kLatDeg, coordinate_texts::kLatitudeDegrees},
    {kLatMin, coordinate_texts::kLatitudeMinutes},
    {kLatSec, coordinate_texts::kLatitudeSeconds},
}};

// Position 0 is east and 1 is west, matching the direction byte stored in a coordinate.
constexpr Entries<2> kLongitudeZh{"东", "西"};
constexpr Entries<2> kLongitudeEn{"E", "W"};
constexpr Entries<2> kLatitudeZh{"北", "南"};
constexpr Entries<2> kLatitudeEn{"N", "S"};
// Position 1 is the thumbnail, the stored image size value of 1.
constexpr Entries<2> kImageSizeZh{"大图", "小图"};
constexpr Entries<2> kImageSizeEn{"Full Image", "Thumbnail"};
// Position 0 is immediate sending and position 1 is daily sending.
constexpr Entries<2> kSendModeZh{"立即发送", "每天集中发送"};
constexpr Entries<2> kSendModeEn{"Send Immediately", "Daily Send"};
// Position equals the hour, 0 to 23, so a stored daily hour selects its own entry.
constexpr Entries<24> kHoursZh{
    "00点钟", "01点钟", "02点钟", "03点钟", "04点钟", "05点钟",
    "06点钟", "07点钟", "08点钟", "09点钟", "10点钟", "11点钟",
    "12点钟", "13点钟", "14点钟", "15点钟", "16点钟", "17点钟",
    "18点钟", "19点钟", "20点钟", "21点钟", "22点钟", "23点钟"
};
constexpr Entries<24> kHoursEn{
    "00 o'clock", "01 o'clock", "02 o'clock", "03 o'clock", "04 o'clock", "05 o'clock",
    "06 o'clock", "07 o'clock", "08 o'clock", "09 o'clock", "10 o'clock", "11 o'clock",
    "12 o'clock", "13 o'clock", "14 o'clock", "15 o'clock", "16 o'clock", "17 o'clock",
    "18 o'clock", "19 o'clock", "20 o'clock", "21 o'clock", "22 o'clock", "23 o'clock"
};
// Twenty-six entries: Remote Off at position 0, then 0 to 24 hours at positions 1 to 25. For
// example, 6 hours is at position 7.
constexpr Entries<26> kRemoteZh{
    "关闭遥控", "0小时", "01小时", "02小时", "03小时", "04小时",
    "05小时", "06小时", "07小时", "08小时", "09小时", "10小时",
    "11小时", "12小时", "13小时", "14小时", "15小时", "16小时",
    "17小时", "18小时", "19小时", "20小时", "21小时", "22小时",
    "23小时", "24小时"
};
constexpr Entries<26> kRemoteEn{
    "Remote Off", "0 Hours", "01 Hours", "02 Hours", "03 Hours", "04 Hours",
    "05 Hours", "06 Hours", "07 Hours", "08 Hours", "09 Hours", "10 Hours",
    "11 Hours", "12 Hours", "13 Hours", "14 Hours", "15 Hours", "16 Hours",
    "17 Hours", "18 Hours", "19 Hours", "20 Hours", "21 Hours", "22 Hours",
    "23 Hours", "24 Hours"
};
// Twenty-five entries: Remote Off at position 0, then 1 to 24 hours at positions 1 to 24. Here, 6
// hours is at position 6.
constexpr Entries<25> kRemoteWithoutZeroZh{
    "关闭遥控", "01小时", "02小时", "03小时", "04小时", "05小时",
    "06小时", "07小时", "08小时", "09小时", "10小时", "11小时",
    "12小时", "13小时", "14小时", "15小时", "16小时", "17小时",
    "18小时", "19小时", "20小时", "21小时", "22小时", "23小时",
    "24小时"
};
constexpr Entries<25> kRemoteWithoutZeroEn{
    "Remote Off", "01 Hours", "02 Hours", "03 Hours", "04 Hours", "05 Hours",
    "06 Hours", "07 Hours", "08 Hours", "09 Hours", "10 Hours", "11 Hours",
    "12 Hours", "13 Hours", "14 Hours", "15 Hours", "16 Hours", "17 Hours",
    "18 Hours", "19 Hours", "20 Hours", "21 Hours", "22 Hours", "23 Hours",
    "24 Hours"
};

// Each list pairs the Chinese array with the English one, in the same order as the text pairs.
constexpr OptionList kLongitudeList{kLongitudeZh, kLongitudeEn};
constexpr OptionList kLatitudeList{kLatitudeZh, kLatitudeEn};
constexpr OptionList kImageSizeList{kImageSizeZh, kImageSizeEn};
constexpr OptionList kSendModeList{kSendModeZh, kSendModeEn};
constexpr OptionList kDailySendTimeList{kHoursZh, kHoursEn};
constexpr OptionList kRemoteIntervalList{kRemoteZh, kRemoteEn};
constexpr OptionList kRemoteIntervalListWithoutZero{kRemoteWithoutZeroZh, kRemoteWithoutZeroEn};

}  // namespace

// The tables have static storage, so the returned spans and references stay valid for the whole
// run.
std::span<const LabelEntry> Labels() { return kLabels; }
std::span<const LabelEntry> ControlNames() { return kControlNames; }
const OptionList& LongitudeDirectionList() { return kLongitudeList; }
const OptionList& LatitudeDirectionList() { return kLatitudeList; }
const OptionList& ImageSizeList() { return kImageSizeList; }
const OptionList& SendModeList() { return kSendModeList; }
const OptionList& DailySendTimeList() { return kDailySendTimeList; }
const OptionList& RemoteIntervalList() { return kRemoteIntervalList; }
const OptionList& RemoteIntervalListWithoutZero() { return kRemoteIntervalListWithoutZero; }

}  // namespace send_texts
