/*
 * Holds the camera setup page's bilingual label tables and drop-down option lists as constexpr
 * data, and returns them through accessor functions. A label table is a span of LabelEntry pairs,
 * each a control id and its TextPair, which ApplyLabels walks in order. An OptionList pairs a
 * Chinese and an English entry array of equal length, so index i names the same option in both
 * languages. Accessors that take a CameraLine or a model code choose between per-line variants. No
 * accessor keeps state, and all the data has static storage, so the returned references and spans
 * never dangle.
 */
#include "pages/camera/camera_page_texts.h"

#include <array>

#include "core/model_codes.h"
#include "pages/coordinate_texts.h"
#include "resources/templates/camera_page_template.h"

namespace camera_texts {
namespace {

using namespace camera_page;
// K must equal the number of initializers; a std::array given fewer strings fills the remaining
// slots with null pointers.
template <std::size_t K>
using Entries = std::array<const char*, K>;

// The size 38 must track the entry count: too many entries fails to compile, too few leaves
// default-constructed entries at the end. Several ids repeat the same text (Hour, Min, Start, Sec)
// because each of those label controls needs an entry of its own.
constexpr std::array<LabelEntry, 38> kCommonLabels{{
    {kModeLabel, {"模式", "Mode"}},
    {kPhotoSizeLabel, {"照片尺寸", "Photo Size"}},
    {kVideoSizeLabel, {"录像尺寸", "Video Size"}},
    {kPictureNumberLabel, {"拍摄张数", "Picture Number"}},
    {kTimeStampLabel, {"时间戳", "Time Stamp"}},
    {kSenseLevelLabel, {"灵敏度", "Sense Level"}},
    {kSidePirLabel, {"侧面PIR", "Side PIR"}},
    {kVideoLengthLabel, {"录像长度", "Video Length"}},
    {kVideoLengthSecLabel, {"秒钟", "Sec"}},
    {kTimeLapseSecLabel, {"秒钟", "Sec"}},
    {kIntervalLabel, {"间隔时间", "Interval"}},
    {kDateFormatLabel, {"日期格式", "Date Format"}},
    {kBeepSoundLabel, {"按键音", "Beep Sound"}},
    {kSdCycleLabel, {"循环存储", "SD Cycle"}},
    {kLanguageLabel, {"语言", "Language"}},
    {kSetClockLabel, {"设置时间", "Set Clock"}},
    {kTimer1Label, {"定时设置1", "Timer1"}},
    {kTimer2Label, {"定时设置2", "Timer2"}},
    {kTimer1StartLabel, {"开始", "Start"}},
    {kTimer2StartLabel, {"开始", "Start"}},
    {kTimer1EndLabel, {"结束", "End"}},
    {kTimer2EndLabel, {"结束", "End"}},
    {kTimer1StartHourLabel, {"小时", "Hour"}},
    {kTimer1EndHourLabel, {"小时", "Hour"}},
    {kTimer2StartHourLabel, {"小时", "Hour"}},
    {kTimer2EndHourLabel, {"小时", "Hour"}},
    {kTimeLapseHourLabel, {"小时", "Hour"}},
    {kTimer1StartMinLabel, {"分钟", "Min"}},
    {kTimer1EndMinLabel, {"分钟", "Min"}},
    {kTimer2StartMinLabel, {"分钟", "Min"}},
    {kTimer2EndMinLabel, {"分钟", "Min"}},
    {kTimeLapseMinLabel, {"分钟", "Min"}},
    {kSerialNumberLabel, {"序列号", "Serial Number"}},
    {kTimeLapseLabel, {"强制拍摄", "Time Lapse"}},
    {kSavePathGroup, {"保存路径", "Save Path"}},
    {kBrowse, {"浏览", "Browse"}},
    {kDefault, {"出厂设置", "Default"}},
    {kGenerate, {"生成配置", "Generate"}},
}};

// Reuses the coordinate_texts pairs, so the camera page and the send settings page word their
// coordinate section identically.
constexpr std::array<LabelEntry, 7> kCoordinateLabels{{
    {kCoordinateGroup, coordinate_texts::kGroup},
    {kLongitudeLabel, coordinate_texts::kLongitude},
    {kLatitudeLabel, coordinate_texts::kLatitude},
    {kDirectionLabel, coordinate_texts::kDirection},
    {kDegreeLabel, coordinate_texts::kDegree},
    {kMinuteLabel, coordinate_texts::kMinute},
    {kSecondLabel, coordinate_texts::kSecond},
}};

// The labels beside these controls name a whole row or column, or sit after the control
// they belong to, so each gets a name of its own.
constexpr std::array<LabelEntry, 30> kControlNames{{
    {kYear, {"年", "Year"}},
    {kMonth, {"月", "Month"}},
    {kDay, {"日", "Day"}},
    {kHour, {"时", "Hour"}},
    {kMinute, {"分", "Minute"}},
    {kSecond, {"秒", "Second"}},
    {kIntervalUnit, {"间隔时间单位", "Interval unit"}},
    {kTimer1StartHour, {"定时设置1 开始小时", "Timer1 start hour"}},
    {kTimer1StartMin, {"定时设置1 开始分钟", "Timer1 start minute"}},
    {kTimer1EndHour, {"定时设置1 结束小时", "Timer1 end hour"}},
    {kTimer1EndMin, {"定时设置1 结束分钟", "Timer1 end minute"}},
    {kTimer2StartHour, {"定时设置2 开始小时", "Timer2 start hour"}},
    {kTimer2StartMin, {"定时设置2 开始分钟", "Timer2 start minute"}},
    {kTimer2EndHour, {"定时设置2 结束小时", "Timer2 end hour"}},
    {kTimer2EndMin, {"定时设置2 结束分钟", "Timer2 end minute"}},
    {kSerialChar1, {"序列号第1位", "Serial number character 1"}},
    {kSerialChar2, {"序列号第2位", "Serial number character 2"}},
    {kSerialChar3, {"序列号第3位", "Serial number character 3"}},
    {kSerialChar4, {"序列号第4位", "Serial number character 4"}},
    {kTimeLapseHour, {"强制拍摄小时", "Time Lapse hours"}},
    {kTimeLapseMin, {"强制拍摄分钟", "Time Lapse minutes"}},
    {kTimeLapseSec, {"强制拍摄秒钟", "Time Lapse seconds"}},
    {kLonDir, coordinate_texts::kLongitudeDirection},
    {kLonDeg, coordinate_texts::kLongitudeDegrees},
    {kLonMin, coordinate_texts::kLongitudeMinutes},
    {kLonSec, coordinate_texts::kLongitudeSeconds},
    {kLatDir, coordinate_texts::kLatitudeDirection},
    {kLatDeg, coordinate_texts::kLatitudeDegrees},
    {kLatMin, coordinate_texts::kLatitudeMinutes},
    {kLatSec, coordinate_texts::kLatitudeSeconds},
}};

// Labels for controls whose meaning depends on the camera line; TvSystemLabel, ZoneOrSoundLabel
// and SoundOrExposureLabel choose among them.
constexpr TextPair kTvSystem{"电视制式", "TV System"};
constexpr TextPair kLedBrightness{"LED亮度", "LED Brightness"};
constexpr TextPair kTimeZone{"时区", "Time Zone"};
constexpr TextPair kVideoSound{"录像声音", "Video Sound"};
constexpr TextPair kBwPhotoEv{"黑白照片亮度", "BW Photo EV"};
constexpr TextPair kExposure{"曝光", "Exposure"};

// Drop-down order is the option index: FillList reads entry i from the chosen language, so the
// Chinese and English arrays must list the same options in the same order. The TC-580 variant
// differs only in its third entry.
constexpr Entries<3> kModeTc580Zh{"拍照", "录像", "录像+抓拍"};
constexpr Entries<3> kModeTc580En{"Camera", "Video", "Video+Snapshot"};
constexpr Entries<3> kModeZh{"拍照", "录像", "拍照+录像"};
constexpr Entries<3> kModeEn{"Camera", "Video", "Camera+Video"};
constexpr OptionList kModeTc580{kModeTc580Zh, kModeTc580En};
constexpr OptionList kMode{kModeZh, kModeEn};

// Sizes read the same in both languages, so one array serves both halves of each OptionList. The
// order differs by line: NANO-B runs from 16 MP down, TC-580 from 4 MP up, so index 0 means a
// different size on each line.
constexpr Entries<5> kPhotoSizeNanoBEntries{"16 MP", "12 MP", "8 MP", "5 MP", "3 MP"};
constexpr Entries<5> kPhotoSizeTc580Entries{"4 MP", "8 MP", "12 MP", "16 MP", "20 MP"};
constexpr Entries<1> kPhotoSizeTc590Entries{"8 MP"};
constexpr Entries<4> kPhotoSizeEntries{"30 MP", "14 MP", "10 MP", "3 MP"};
constexpr OptionList kPhotoSizeNanoB{kPhotoSizeNanoBEntries, kPhotoSizeNanoBEntries};
constexpr OptionList kPhotoSizeTc580{kPhotoSizeTc580Entries, kPhotoSizeTc580Entries};
constexpr OptionList kPhotoSizeTc590{kPhotoSizeTc590Entries, kPhotoSizeTc590Entries};
constexpr OptionList kPhotoSize{kPhotoSizeEntries, kPhotoSizeEntries};

// Language-neutral like the photo sizes; the 4K lists have two entries and the default list has
// three.
constexpr Entries<2> kVideoSize4k2kEntries{"4K", "2K"};
constexpr Entries<2> kVideoSize4k1080Entries{"4K", "1080P"};
constexpr Entries<3> kVideoSizeEntries{"1080P", "720P", "VGA"};
constexpr OptionList kVideoSize4k2k{kVideoSize4k2kEntries, kVideoSize4k2kEntries};
constexpr OptionList kVideoSize4k1080{kVideoSize4k1080Entries, kVideoSize4k1080Entries};
constexpr OptionList kVideoSize{kVideoSizeEntries, kVideoSizeEntries};

constexpr Entries<3> kPictureNumberZh{"01 张", "02 张", "03 张"};
constexpr Entries<3> kPictureNumberEn{"01 Photo", "02 Photos", "03 Photos"};
constexpr OptionList kPictureNumber{kPictureNumberZh, kPictureNumberEn};

// The two orders are mirror images: index 0 is Off in kOffOn and On in kOnOff, so the list a line
// uses decides what a selected index means.
constexpr Entries<2> kOffOnZh{"关", "开"};
constexpr Entries<2> kOffOnEn{"Off", "On"};
constexpr Entries<2> kOnOffZh{"开", "关"};
constexpr Entries<2> kOnOffEn{"On", "Off"};
constexpr OptionList kOffOn{kOffOnZh, kOffOnEn};
constexpr OptionList kOnOff{kOnOffZh, kOnOffEn};

// Off comes last, at index 3, after the three levels from high to low.
constexpr Entries<4> kSenseLevelZh{"高", "中", "低", "关闭"};
constexpr Entries<4> kSenseLevelEn{"High", "medium", "Low", "Off"};
constexpr OptionList kSenseLevel{kSenseLevelZh, kSenseLevelEn};

constexpr Entries<2> kIntervalUnitZh{"秒钟", "分钟"};
constexpr Entries<2> kIntervalUnitEn{"Sec", "Min"};
constexpr OptionList kIntervalUnit{kIntervalUnitZh, kIntervalUnitEn};

constexpr Entries<3> kDateFormatZh{"年月日", "日月年", "月日年"};
constexpr Entries<3> kDateFormatEn{"YYMMDD", "DDMMYY", "MMDDYY"};
constexpr OptionList kDateFormat{kDateFormatZh, kDateFormatEn};

constexpr Entries<9> kLanguageNanoBZh{"英语", "简体中文", "法语", "意大利语", "德语", "捷克语", "匈牙利语", "俄语", "日语"};
constexpr Entries<9> kLanguageNanoBEn{"English", "Chinese", "French", "Italian", "German", "Czech", "Hungarian", "Russian", "Japanese"};
constexpr Entries<14> kLanguageZh{"简体中文", "英语", "德语", "芬兰语", "意大利语", "法语", "匈牙利语",
                                  "斯洛文尼亚语", "捷克语", "日语", "丹麦语", "荷兰语", "俄语", "波兰语"};
constexpr Entries<14> kLanguageEn{"Chinese", "English", "German", "Finnish", "Italian", "French", "Hungarian",
                                  "Slovenian", "Czech", "Japanese", "Danish", "Dutch", "Russian", "Polish"};
constexpr OptionList kLanguageNanoB{kLanguageNanoBZh, kLanguageNanoBEn};
constexpr OptionList kLanguage{kLanguageZh, kLanguageEn};

constexpr Entries<3> kSetClockZh{"自动获取", "手动输入", "关闭"};
constexpr Entries<3> kSetClockEn{"Auto", "Input", "Off"};
constexpr OptionList kSetClock{kSetClockZh, kSetClockEn};

// kEmpty has no entries, so filling a box from it clears the box and adds nothing; TvSystemList
// returns it for lines without that setting.
constexpr Entries<2> kTvSystemEntries{"NTSC", "PAL"};
constexpr Entries<2> kHighLowZh{"高", "低"};
constexpr Entries<2> kHighLowEn{"High", "Low"};
constexpr Entries<0> kNoEntries{};
constexpr OptionList kTvSystemList{kTvSystemEntries, kTvSystemEntries};
constexpr OptionList kLedBrightnessList{kHighLowZh, kHighLowEn};
constexpr OptionList kEmpty{kNoEntries, kNoEntries};

// Exposure runs from low to high and BW photo EV from high to low, so index 0 is Low in one and
// High in the other.
constexpr Entries<3> kLowMiddleHighZh{"低", "中", "高"};
constexpr Entries<3> kLowMiddleHighEn{"Low", "Middle", "High"};
constexpr Entries<3> kHighMiddleLowZh{"高", "中", "低"};
constexpr Entries<3> kHighMiddleLowEn{"High", "Middle", "Low"};
constexpr OptionList kExposureList{kLowMiddleHighZh, kLowMiddleHighEn};
constexpr OptionList kBwPhotoEvList{kHighMiddleLowZh, kHighMiddleLowEn};

// Longitude lists East first and latitude lists South first; index 0 is E or S respectively.
constexpr Entries<2> kLongitudeZh{"东", "西"};
constexpr Entries<2> kLongitudeEn{"E", "W"};
constexpr Entries<2> kLatitudeZh{"南", "北"};
constexpr Entries<2> kLatitudeEn{"S", "N"};
constexpr OptionList kLongitudeDirection{kLongitudeZh, kLongitudeEn};
constexpr OptionList kLatitudeDirection{kLatitudeZh, kLatitudeEn};

}  // namespace

// Each span covers the whole static array, so its size comes from the array type.
std::span<const LabelEntry> CommonLabels() { return kCommonLabels; }
std::span<const LabelEntry> CoordinateLabels() { return kCoordinateLabels; }
std::span<const LabelEntry> ControlNames() { return kControlNames; }

// The LED line gets the LED Brightness label and every other line gets TV System, to match
// TvSystemList, which fills the box with High/Low on the LED line, NTSC/PAL on NANO-B and nothing
// elsewhere.
const TextPair& TvSystemLabel(CameraLine line)
{
    return line == CameraLine::LedBrightness ? kLedBrightness : kTvSystem;
}

// Pairs with NanoBVideoSoundList: only NANO-B labels this slot Video Sound; every other line shows
// Time Zone.
const TextPair& ZoneOrSoundLabel(CameraLine line) { return line == CameraLine::NanoB ? kVideoSound : kTimeZone; }

// One control slot with three meanings, kept in step with SoundOrExposureList: NANO-B shows BW
// Photo EV with High/Middle/Low, the LED line shows Exposure with Low/Middle/High, and every other
// line shows Video Sound with On/Off.
const TextPair& SoundOrExposureLabel(CameraLine line)
{
    switch (line) {
    case CameraLine::NanoB: return kBwPhotoEv;
    case CameraLine::LedBrightness: return kExposure;
    default: return kVideoSound;
    }
}

// Only the TC-580 line gets the Video+Snapshot wording for the third mode.
const OptionList& ModeList(CameraLine line) { return line == CameraLine::Tc580 ? kModeTc580 : kMode; }

// The TC-590/570 line offers a single size, so its box has only index 0; lines without a case get
// the four-entry default list.
const OptionList& PhotoSizeList(CameraLine line)
{
    switch (line) {
    case CameraLine::NanoB: return kPhotoSizeNanoB;
    case CameraLine::Tc580: return kPhotoSizeTc580;
    case CameraLine::Tc590Or570: return kPhotoSizeTc590;
    default: return kPhotoSize;
    }
}

// Takes a model code rather than a line because the split cuts across lines. The TC-570 4G and
// WIFI codes are tested first, so they get 4K/1080P even if they would also pass the second test;
// the TC-580 line and the two TC-590 codes get 4K/2K, and every other code gets 1080P/720P/VGA.
const OptionList& VideoSizeList(std::uint16_t modelCode)
{
    if (modelCode == model::kTc5704G || modelCode == model::kTc570Wifi) return kVideoSize4k1080;
    if (model::IsTc580Line(modelCode) || modelCode == model::kTc5904G || modelCode == model::kTc5905G) return kVideoSize4k2k;
    return kVideoSize;
}

const OptionList& PictureNumberList() { return kPictureNumber; }
// NANO-B lists Off first and the other lines On first, so a stored index of 0 means Off on NANO-B
// and On elsewhere.
const OptionList& TimeStampList(CameraLine line) { return line == CameraLine::NanoB ? kOffOn : kOnOff; }
const OptionList& SenseLevelList() { return kSenseLevel; }
const OptionList& IntervalUnitList() { return kIntervalUnit; }
const OptionList& DateFormatList() { return kDateFormat; }
// NANO-B has 9 languages with English at index 0; the other lines have 14 with Chinese at index 0,
// so the same index names a different language.
const OptionList& LanguageList(CameraLine line) { return line == CameraLine::NanoB ? kLanguageNanoB : kLanguage; }
const OptionList& SetClockList() { return kSetClock; }

// Returns an empty list for every line except NANO-B and the LED line, so on the others the box
// ends up with no entries.
const OptionList& TvSystemList(CameraLine line)
{
    switch (line) {
    case CameraLine::NanoB: return kTvSystemList;
    case CameraLine::LedBrightness: return kLedBrightnessList;
    default: return kEmpty;
    }
}

const OptionList& OffOnList() { return kOffOn; }
// Same split as TimeStampList: Off first on NANO-B, On first elsewhere.
const OptionList& TimeLapseList(CameraLine line) { return line == CameraLine::NanoB ? kOffOn : kOnOff; }
// Off first, the same order NANO-B uses for its other on/off boxes.
const OptionList& NanoBVideoSoundList() { return kOffOn; }

// Lines without their own case fall back to On/Off, the entries for the Video Sound label.
const OptionList& SoundOrExposureList(CameraLine line)
{
    switch (line) {
    case CameraLine::NanoB: return kBwPhotoEvList;
    case CameraLine::LedBrightness: return kExposureList;
    default: return kOnOff;
    }
}

// Index 0 is East for longitude and South for latitude, following the table order above.
const OptionList& LongitudeDirectionList() { return kLongitudeDirection; }
const OptionList& LatitudeDirectionList() { return kLatitudeDirection; }

}  // namespace camera_texts
