/*
 * Turns the unscrambled bytes of a menu.dat file into one display row per camera setting, each
 * with a key, a localized label and a value text. MenuRows copies the bytes into the record struct
 * for the model's menu family, and MenuRowBuilder walks its fields in a fixed order. Fields that
 * only some record types have are tested with if constexpr requires-expressions, so one template
 * serves all three layouts. Values outside the page's lists come out as not-in-list texts rather
 * than being dropped.
 */
#include "cli/menu_rows.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

#include "cli/cli_texts.h"
#include "cli/value_text.h"
#include "core/menu_record.h"
#include "pages/camera/camera_line.h"
#include "pages/camera/camera_page_texts.h"
#include "resources/templates/camera_page_template.h"

namespace {

using namespace camera_page;
namespace ct = camera_texts;

// Zone indexes run from 0 to 24 with 12 at UTC, so they cover UTC-12 to UTC+12.
constexpr int kZoneCount = 25;
constexpr int kUtcZone = 12;
constexpr int kSerialCharacterCount = 36;
// In records with a Reset field, the low two bits of SetClock are the clock mode and the higher
// bits carry the time zone.
constexpr std::uint8_t kClockModeMask = 0x03;
constexpr std::uint16_t kFlagWrittenByGenerate = 0x8081;
constexpr std::uint16_t kFlagWrittenByDefault = 0x8082;

// The common table is searched before the coordinate table, and the first match wins; an id in
// neither gives an empty label.
std::string_view Label(int controlId, int language)
{
    for (std::span<const LabelEntry> table : {ct::CommonLabels(), ct::CoordinateLabels()}) {
        for (const LabelEntry& entry : table) {
            if (entry.controlId == controlId) return entry.text.In(language);
        }
    }
    return {};
}

std::string ZoneText(int zone)
{
    const int offset = zone - kUtcZone;
    char text[16];
    // Zone 3 gives offset -9 and prints UTC-09; zone 20 gives offset 8 and prints UTC+08.
    std::snprintf(text, sizeof text, offset < 0 ? "UTC-%02d" : "UTC+%02d", offset < 0 ? -offset : offset);
    return text;
}

// Collects rows in rows_ in the order the Build steps run. Build moves them out, so each builder
// serves a single Build call. MergeRows later places keys by this order.
class MenuRowBuilder {
public:
    MenuRowBuilder(const CameraModel& model, int language)
        : model_(model), line_(CameraLineOf(model.code)), language_(language)
    {
    }

    template <typename Record>
    SettingRows Build(const Record& record)
    {
        List("CapMode", kModeLabel, ct::ModeList(line_), record.CapMode);
        List("ImgSize", kPhotoSizeLabel, ct::PhotoSizeList(line_), record.ImgSize);
        List("VideoSize", kVideoSizeLabel, ct::VideoSizeList(model_.code), record.VideoSize);
        List("PicNum", kPictureNumberLabel, ct::PictureNumberList(), record.PicNum);
        List("TimeStamp", kTimeStampLabel, ct::TimeStampList(line_), record.TimeStamp);
        List("SenseLevel", kSenseLevelLabel, ct::SenseLevelList(), record.SenseLevel);
        List("SidePir", kSidePirLabel, ct::OffOnList(), record.SidePir);
        Add("VideoLen", Label(kVideoLengthLabel, language_), VideoLength(record.VideoLen));
        Add("PirInterval", Label(kIntervalLabel, language_), Interval(record.PirInterval));
        List("DateFormat", kDateFormatLabel, ct::DateFormatList(), record.DateFormat);
        List("BeepSound", kBeepSoundLabel, ct::OffOnList(), record.BeepSound);
        List("SdCycle", kSdCycleLabel, ct::OffOnList(), record.SdCycle);
        List("Language", kLanguageLabel, ct::LanguageList(line_), LanguagePosition(record.Language));
        ClockRows(record);
        // The TV system row needs both the field in the record and one of the two lines that show
        // it.
        if constexpr (requires { record.TvSystem; }) {
            if (line_ == CameraLine::NanoB || line_ == CameraLine::LedBrightness)
                Add("TvSystem", ct::TvSystemLabel(line_).In(language_), ListText(ct::TvSystemList(line_), record.TvSystem, language_));
        }
        // Each timer yields three rows: on/off, start and end, keyed by the timer name plus Start
        // or End.
        TimerRows("Timer1", kTimer1Label, record.Timer1, record.Timer1StartHour, record.Timer1StartMin,
                  record.Timer1EndHour, record.Timer1EndMin);
        TimerRows("Timer2", kTimer2Label, record.Timer2, record.Timer2StartHour, record.Timer2StartMin,
                  record.Timer2EndHour, record.Timer2EndMin);
        List("SerialNum", kSerialNumberLabel, ct::OffOnList(), record.SerialNum);
        Add("SerialChars", cli_texts::kSerialCharacters.In(language_),
            SerialCharacters({record.SerialChar1, record.SerialChar2, record.SerialChar3, record.SerialChar4}));
        List("TimeLapse", kTimeLapseLabel, ct::TimeLapseList(line_), record.TimeLapse);
        Add("TimeLapseTime", cli_texts::kTimeLapseTime.In(language_),
            HourMinuteSecond(record.TimeLapseHour, record.TimeLapseMin, record.TimeLapseSec));
        // Only records that store coordinates also have the sound or exposure fields read there.
        if constexpr (requires { record.LonDir; }) SoundExposureAndCoordinates(record);
        WrittenBy(record);
        return std::move(rows_);
    }

private:
    void Add(std::string key, std::string_view name, std::string value)
    {
        rows_.push_back({std::move(key), std::string(name), std::move(value), false});
    }

    void List(std::string key, int labelId, const OptionList& list, int position)
    {
        Add(std::move(key), Label(labelId, language_), ListText(list, position, language_));
    }

    // Position 0 is Auto; then the TC-580 models store seconds, the others seconds minus one.
    std::string VideoLength(int position) const
    {
        const bool fromOneSecond = line_ == CameraLine::Tc580;
        // Example: position 9 is 9 seconds on TC-580 and 10 seconds on other models; position 60
        // elsewhere becomes 61 and is shown as not in the list.
        const int seconds = fromOneSecond ? position : position + 1;
        if (position == 0) return std::string(ct::kVideoLengthAuto.In(language_));
        if (seconds > 60) return NotInList(position, language_);
        return Seconds(seconds, language_);
    }

    std::string Interval(std::uint8_t pirInterval) const
    {
        const int value = pirInterval & 0x7F;
        // Bit 7 set means seconds in the low seven bits, so 0x85 is 5 seconds and 0xBC (60) is not
        // in the list. Bit 7 clear means minutes stored minus one, so 0x04 is 5 minutes.
        if ((pirInterval & 0x80) != 0) return value <= 59 ? Seconds(value, language_) : NotInList(pirInterval, language_);
        return value + 1 <= 60 ? Minutes(value + 1, language_) : NotInList(pirInterval, language_);
    }

    // A stored 0 shows the first entry on every model, as the page shows it.
    int LanguagePosition(int stored) const
    {
        const int offset = LanguageStoredOffset(line_);
        // Any other value is shifted down by the line's offset; with an offset of 2, a stored 3
        // gives list position 1.
        return stored == 0 ? 0 : stored - offset;
    }

    template <typename Record>
    void ClockRows(const Record& record)
    {
        int mode = record.SetClock;
        // Only records with Reset pack the zone into SetClock, so only they need the mode masked
        // out.
        if constexpr (requires { record.Reset; }) mode = record.SetClock & kClockModeMask;
        List("SetClock", kSetClockLabel, ct::SetClockList(), mode);
        // The factory defaults leave the clock all zero: a month of 0 is no date.
        std::string clock(cli_texts::kNotStored.In(language_));
        if (record.ClockMonth != 0) {
            char text[48];
            std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", record.ClockYear, record.ClockMonth,
                          record.ClockDay, record.ClockHour, record.ClockMinute, record.ClockSecond);
            clock = text;
        }
        Add("Clock", cli_texts::kClock.In(language_), clock);
        if constexpr (requires { record.Reset; }) {
            // The family-2 clock byte carries the time zone in bits 2-6, valid when any of bits 2-7 is set.
            const int zone = (record.SetClock >> 2) & 0x1F;
            std::string shown = std::string(cli_texts::kNotStored.In(language_));
            if ((record.SetClock & ~kClockModeMask) != 0) shown = zone < kZoneCount ? ZoneText(zone) : NotInList(zone, language_);
            Add("TimeZone", ct::ZoneOrSoundLabel(line_).In(language_), shown);
        }
    }

    void TimerRows(const std::string& key, int labelId, int onOff, int startHour, int startMinute, int endHour,
                   int endMinute)
    {
        const std::string name(Label(labelId, language_));
        List(key, labelId, ct::OffOnList(), onOff);
        // Both timers take the Timer 1 start and end labels, each prefixed with its own timer's
        // name.
        Add(key + "Start", name + " " + std::string(Label(kTimer1StartLabel, language_)), HourMinute(startHour, startMinute));
        Add(key + "End", name + " " + std::string(Label(kTimer1EndLabel, language_)), HourMinute(endHour, endMinute));
    }

    std::string SerialCharacters(const std::array<std::uint8_t, 4>& values) const
    {
        std::string text;
        for (const std::uint8_t value : values) {
            if (value >= kSerialCharacterCount) return NotInList(value, language_);
            // Values 0-9 map to digits and 10-35 to A-Z, so 11 becomes B. Any value of 36 or more
            // replaces the whole row with that value's not-in-list text, dropping the characters
            // already built.
            text += static_cast<char>(value < 10 ? '0' + value : 'A' + value - 10);
        }
        return text;
    }

    template <typename Record>
    void SoundExposureAndCoordinates(const Record& record)
    {
        const std::string soundOrExposure(ct::SoundOrExposureLabel(line_).In(language_));
        // Records with BwPhotoEv show both video sound and black-and-white photo EV; otherwise the
        // LedBrightness line shows exposure and every other line shows video sound, under one
        // shared label.
        if constexpr (requires { record.BwPhotoEv; }) {
            Add("VideoSound", ct::ZoneOrSoundLabel(line_).In(language_),
                ListText(ct::NanoBVideoSoundList(), record.VideoSound, language_));
            Add("BwPhotoEv", soundOrExposure, ListText(ct::SoundOrExposureList(line_), record.BwPhotoEv, language_));
        } else if (line_ == CameraLine::LedBrightness) {
            Add("Exposure", soundOrExposure, ListText(ct::SoundOrExposureList(line_), record.Exposure, language_));
        } else {
            Add("VideoSound", soundOrExposure, ListText(ct::SoundOrExposureList(line_), record.VideoSound, language_));
        }
        const std::string longitudeDirection = ListText(ct::LongitudeDirectionList(), record.LonDir, language_);
        const std::string latitudeDirection = ListText(ct::LatitudeDirectionList(), record.LatDir, language_);
        Add("Longitude", Label(kLongitudeLabel, language_),
            CoordinateText(longitudeDirection, record.LonDeg, record.LonMin, record.LonSec));
        Add("Latitude", Label(kLatitudeLabel, language_),
            CoordinateText(latitudeDirection, record.LatDeg, record.LatMin, record.LatSec));
    }

    // Which button wrote the file: family 1 tells it by its flag, family 2 by its Reset byte.
    template <typename Record>
    void WrittenBy(const Record& record)
    {
        // Only a Reset of 0 or 1, or one of the two known flags, sets this; otherwise the
        // not-in-list text prepared below is shown.
        int written = -1;  // 0 Generate, 1 Default
        std::string unknown;
        if constexpr (requires { record.Reset; }) {
            if (record.Reset <= 1) written = record.Reset;
            unknown = NotInList(record.Reset, language_);
        } else if constexpr (requires { record.BwPhotoEv; }) {
            if (record.Flag == kFlagWrittenByGenerate) written = 0;
            if (record.Flag == kFlagWrittenByDefault) written = 1;
            char flag[16];
            std::snprintf(flag, sizeof flag, "0x%04X", record.Flag);
            // An unknown flag prints as four upper-case hex digits followed by the not-in-list
            // text, such as 0x8080 and then that text.
            unknown = flag + std::string(cli_texts::kNotInList.In(language_));
        } else {
            return;  // family 0 stamps one flag whichever button wrote it
        }
        const std::string shown = written < 0 ? unknown : std::string(Label(written == 1 ? kDefault : kGenerate, language_));
        Add("WrittenBy", cli_texts::kWrittenBy.In(language_), shown);
    }

    const CameraModel& model_;
    const CameraLine line_;
    const int language_;
    SettingRows rows_;
};

template <typename Record>
Record RecordOf(std::span<const std::uint8_t> plain)
{
    // Zero-initialized first, so a shorter input leaves the remaining fields 0; a longer input is
    // cut to the record's size.
    Record record{};
    std::memcpy(&record, plain.data(), std::min(plain.size(), sizeof record));
    return record;
}

}  // namespace

SettingRows MenuRows(const CameraModel& model, std::span<const std::uint8_t> plain, int language)
{
    MenuRowBuilder builder(model, language);
    // Families 0 and 1 have their own layouts; any other menuFamily value is read as
    // S_SET_MENU_DATA1.
    switch (model.menuFamily) {
    case 0: return builder.Build(RecordOf<MenuRecordF0>(plain));
    case 1: return builder.Build(RecordOf<MenuRecordF1>(plain));
    default: return builder.Build(RecordOf<S_SET_MENU_DATA1>(plain));
    }
}
