/*
 * Fills the camera setup page from whichever family record VisitMenuRecord picks. Populator is the
 * generic visitor: operator() walks the controls in page order, builds each list's entries unless
 * refreshOnly is set, and then selects the stored value. A few helpers map stored values to list
 * positions and write their corrections back into the record, so filling can change data that a
 * later write saves. ApplyCameraPageStates reads the record, not the controls, so it shows the
 * right enabled states only once the record holds the values to reflect.
 */
#include "pages/camera/camera_page_populate.h"

#include <cstdio>
#include <string>

#include "pages/page_text.h"
#include "pages/camera/camera_page_groups.h"
#include "pages/camera/camera_page_texts.h"
#include "pages/host_trace.h"
#include "pages/camera/camera_page_lists.h"

namespace {

using namespace camera_page;

// The 25 zones give offsets from -12 to +12 hours; index 12 is the zero offset, so an out-of-range
// stored index falls back to UTC+00.
constexpr int kZoneCount = 25;
constexpr std::uint8_t kUtcZone = 12;
constexpr std::uint32_t kZoneLabelColour = 0x2260D9;  // RGB(34, 96, 217)
constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;
// Ten digits followed by the letters A to Z, so a stored serial character is its list position: 0
// shows '0', 10 shows 'A'.
constexpr int kSerialCharacterCount = 36;

// Holds references only, yet some helpers write into the record it visits and into shared context
// fields such as intervalUnit and the time zone index.
class Populator {
public:
    Populator(platform::Dialog& dialog, CameraPageContext& context, bool refreshOnly)
        : dialog_(dialog), context_(context), language_(context.state.UiLanguage), refreshOnly_(refreshOnly)
    {
    }

    // Instantiated once per record type; family-only fields sit behind requires-checks, so a
    // record without them skips those controls at compile time.
    template <typename Record>
    void operator()(Record& record)
    {
        const CameraLine line = context_.line;
        dialog_.SetCaption(camera_texts::kCaption.In(language_));
        ApplyLabels(dialog_, camera_texts::CommonLabels(), language_);
        if (dialog_.HasControl(kTvSystemLabel)) dialog_.SetText(kTvSystemLabel, camera_texts::TvSystemLabel(line).In(language_));
        for (const LabelEntry& name : camera_texts::ControlNames())
            dialog_.SetAccessibleName(name.controlId, name.text.In(language_));

        // Each List call fills the list when allowed and then selects the stored number as a
        // zero-based position, so a stored value equals its entry's index in the option list.
        List(kMode, camera_texts::ModeList(line), record.CapMode);
        // Photo size, video size and language go through helpers that turn the stored value into a
        // position and may overwrite the record's field.
        List(kPhotoSize, camera_texts::PhotoSizeList(line), PhotoSizeShown(record.ImgSize));
        List(kVideoSize, camera_texts::VideoSizeList(context_.state.ModelCode), VideoSizeShown(record.VideoSize));
        List(kPictureNumber, camera_texts::PictureNumberList(), record.PicNum);
        List(kTimeStamp, camera_texts::TimeStampList(line), record.TimeStamp);
        List(kSenseLevel, camera_texts::SenseLevelList(), record.SenseLevel);
        List(kSidePir, camera_texts::OffOnList(), record.SidePir);
        VideoLength(record.VideoLen);
        Interval(record.PirInterval);
        List(kDateFormat, camera_texts::DateFormatList(), record.DateFormat);
        List(kBeepSound, camera_texts::OffOnList(), record.BeepSound);
        List(kSdCycle, camera_texts::OffOnList(), record.SdCycle);
        List(kLanguage, camera_texts::LanguageList(line), LanguageShown(record.Language));
        List(kSetClock, camera_texts::SetClockList(), record.SetClock);
        // The TV system list is filled only on the NanoB and LED brightness lines; on other lines
        // the control keeps whatever it had.
        if constexpr (requires { record.TvSystem; }) {
            if (line == CameraLine::NanoB || line == CameraLine::LedBrightness)
                List(kTvSystem, camera_texts::TvSystemList(line), record.TvSystem);
        }
        List(kTimer1, camera_texts::OffOnList(), record.Timer1);
        TimeOfDay(kTimer1Group, {record.Timer1StartHour, record.Timer1StartMin, record.Timer1EndHour, record.Timer1EndMin});
        List(kTimer2, camera_texts::OffOnList(), record.Timer2);
        TimeOfDay(kTimer2Group, {record.Timer2StartHour, record.Timer2StartMin, record.Timer2EndHour, record.Timer2EndMin});
        List(kSerialNumber, camera_texts::OffOnList(), record.SerialNum);
        SerialCharacters({record.SerialChar1, record.SerialChar2, record.SerialChar3, record.SerialChar4});
        List(kTimeLapse, camera_texts::TimeLapseList(line), record.TimeLapse);
        Numbers(kTimeLapseHour, 0, kLastHour, record.TimeLapseHour);
        Numbers(kTimeLapseMin, 0, kLastMinute, record.TimeLapseMin);
        Numbers(kTimeLapseSec, 0, kLastMinute, record.TimeLapseSec);
        // The coordinate group is drawn only when the template has the model-dependent drop-down,
        // which is how template 113 is told apart here.
        if constexpr (requires { record.LonDir; }) {
            if (dialog_.HasControl(kZoneOrSound)) Coordinates(record);
        }
    }

private:
    // Template 113: the two model-dependent drop-downs and the coordinate group.
    template <typename Record>
    void Coordinates(Record& record)
    {
        const CameraLine line = context_.line;
        dialog_.SetText(kZoneOrSoundLabel, camera_texts::ZoneOrSoundLabel(line).In(language_));
        dialog_.SetTextColour(kZoneOrSoundLabel, kZoneLabelColour);
        // A record with a Reset field fills this drop-down with time zones; otherwise it carries
        // the NanoB video sound list.
        if constexpr (requires { record.Reset; }) {
            TimeZones();
        } else {
            List(kZoneOrSound, camera_texts::NanoBVideoSoundList(), record.VideoSound);
        }
        dialog_.SetText(kSoundOrExposureLabel, camera_texts::SoundOrExposureLabel(line).In(language_));
        List(kSoundOrExposure, camera_texts::SoundOrExposureList(line), SoundOrExposureValue(record));

        ApplyLabels(dialog_, camera_texts::CoordinateLabels(), language_);
        List(kLonDir, camera_texts::LongitudeDirectionList(), record.LonDir);
        List(kLatDir, camera_texts::LatitudeDirectionList(), record.LatDir);
        TraceLine(HostTrace(context_.host), "**\t g_sSendSet.sLongitude:\t(%d)%d。%d'%d\"\n", record.LonDir, record.LonDeg,
                    record.LonMin, record.LonSec);
        // Each text change runs the coordinate checks, so a file's out-of-range value is corrected on sight.
        dialog_.SetText(kLonDeg, std::to_string(record.LonDeg));
        dialog_.SetText(kLonMin, std::to_string(record.LonMin));
        dialog_.SetText(kLonSec, std::to_string(record.LonSec));
        dialog_.SetText(kLatDeg, std::to_string(record.LatDeg));
        dialog_.SetText(kLatMin, std::to_string(record.LatMin));
        dialog_.SetText(kLatSec, std::to_string(record.LatSec));
    }

    template <typename Record>
    std::uint8_t SoundOrExposureValue(const Record& record) const
    {
        // Records with BwPhotoEv show it; records with Exposure show Exposure on the LED
        // brightness line and Video Sound on the others, which is also what the reader writes
        // back.
        if constexpr (requires { record.BwPhotoEv; }) {
            return record.BwPhotoEv;
        } else if constexpr (requires { record.Exposure; }) {
            return context_.line == CameraLine::LedBrightness ? record.Exposure : record.VideoSound;
        }
    }

    void TimeZones()
    {
        std::uint8_t& zone = context_.state.Menu.TimeZoneIndex;
        // The index lives in the shared menu store rather than in the record, and the fix-up is
        // written there too, so an index of 30 becomes 12 and is saved as 12.
        if (zone >= kZoneCount) zone = kUtcZone;
        if (!refreshOnly_) {
            dialog_.ClearEntries(kZoneOrSound);
            for (int index = 0; index < kZoneCount; ++index) {
                // Index 0 gives offset -12 and the text UTC-12, index 12 gives UTC+00 and index 24
                // gives UTC+12; the format picks the sign, and the magnitude is printed with two
                // digits.
                const int offset = index - kUtcZone;
                char text[16];
                std::snprintf(text, sizeof text, offset < 0 ? "UTC-%02d" : "UTC+%02d", offset < 0 ? -offset : offset);
                dialog_.AddEntry(kZoneOrSound, text);
            }
        }
        dialog_.SelectEntry(kZoneOrSound, zone);
    }

    // The entries must exist before the selection is made, so filling comes first; with
    // refreshOnly only the selection moves.
    void List(int id, const OptionList& list, int position)
    {
        if (!refreshOnly_) FillList(dialog_, id, list, language_);
        dialog_.SelectEntry(id, position);
    }

    void Numbers(int id, int first, int last, int position)
    {
        if (!refreshOnly_) FillNumbers(dialog_, id, first, last);
        dialog_.SelectEntry(id, position);
    }

    // The four ids and four values pair by index (start hour, start minute, end hour, end minute),
    // with hours 0-23 and minutes 0-59, so a stored value equals the number shown.
    void TimeOfDay(const std::array<int, 4>& group, const std::array<std::uint8_t, 4>& values)
    {
        Numbers(group[0], 0, kLastHour, values[0]);
        Numbers(group[1], 0, kLastMinute, values[1]);
        Numbers(group[2], 0, kLastHour, values[2]);
        Numbers(group[3], 0, kLastMinute, values[3]);
    }

    void SerialCharacters(const std::array<std::uint8_t, 4>& values)
    {
        for (std::size_t i = 0; i < kSerialGroup.size(); ++i) {
            if (!refreshOnly_) {
                dialog_.ClearEntries(kSerialGroup[i]);
                for (int entry = 0; entry < kSerialCharacterCount; ++entry) {
                    // Entries 0-9 are the digits and 10-35 the letters, each added as a
                    // one-character string view.
                    const char character = static_cast<char>(entry < 10 ? '0' + entry : 'A' + entry - 10);
                    dialog_.AddEntry(kSerialGroup[i], std::string_view(&character, 1));
                }
            }
            dialog_.SelectEntry(kSerialGroup[i], values[i]);
        }
    }

    // Entry 0 is the automatic length, followed by one entry per second, so position 1 means 1
    // second on the TC-580 line but 2 seconds on the others; the stored value is the position, not
    // the seconds.
    void VideoLength(int position)
    {
        if (!refreshOnly_) {
            // The TC-580 models start at 1 second, the others at 2.
            const int shortest = context_.line == CameraLine::Tc580 ? 1 : 2;
            dialog_.ClearEntries(kVideoLength);
            dialog_.AddEntry(kVideoLength, camera_texts::kVideoLengthAuto.In(language_));
            for (int seconds = shortest; seconds <= 60; ++seconds) dialog_.AddEntry(kVideoLength, std::to_string(seconds));
        }
        dialog_.SelectEntry(kVideoLength, position);
    }

    void Interval(std::uint8_t pirInterval)
    {
        if (!refreshOnly_) FillList(dialog_, kIntervalUnit, camera_texts::IntervalUnitList(), language_);
        // Bit 7 picks the unit and the low seven bits are the list position. 0x9E has the bit set
        // and selects seconds at position 30, showing 30; 0x1D selects minutes at position 29,
        // showing 30 because the minutes list starts at 1.
        const int unit = (pirInterval & kIntervalSecondsBit) != 0 ? kIntervalUnitSec : kIntervalUnitMin;
        dialog_.SelectEntry(kIntervalUnit, unit);
        // Recording the unit here lets the unit-change handler tell a real change from a repeat
        // pick of the same unit.
        context_.intervalUnit = unit;
        // Rebuilt even on a refresh, since the value list's entries depend on the unit just
        // selected.
        FillIntervalValues(dialog_, unit);
        const int position = pirInterval & kIntervalValueMask;
        dialog_.SelectEntry(kIntervalValue, position);
        TraceLine(HostTrace(context_.host), "PirInterval = 0x%X, PirInterval&0x80 = %d, IntrvlFlg = %d\n", pirInterval,
                    pirInterval & kIntervalSecondsBit, 1);
        TraceLine(HostTrace(context_.host), "PirInterval bySel = %d\n", position);
    }

    // A stored value past the list's end is replaced, in the record too.
    static int FixedUp(std::uint8_t& field, int largest, std::uint8_t replacement)
    {
        // Only values above largest change: NanoB with ImgSize 7 shows and stores 3, while a 4 is
        // kept.
        if (field > largest) field = replacement;
        return field;
    }

    int PhotoSizeShown(std::uint8_t& imgSize) const
    {
        switch (context_.line) {
        case CameraLine::NanoB: return FixedUp(imgSize, 4, 3);
        case CameraLine::Tc580: return FixedUp(imgSize, 4, 1);
        // On the TC-590/570 line the field is always set to 0, whatever was stored.
        case CameraLine::Tc590Or570: return imgSize = 0;
        default: return FixedUp(imgSize, 3, 1);
        }
    }

    int VideoSizeShown(std::uint8_t& videoSize) const
    {
        // From the TC-580 line onwards, any video size above 1 becomes 0; older lines show the
        // stored value untouched.
        return IsTc580Onwards(context_.line) ? FixedUp(videoSize, 1, 0) : videoSize;
    }

    int LanguageShown(std::uint8_t& language) const
    {
        const int offset = LanguageStoredOffset(context_.line);
        // Where stored values start at 1, a stored 0 is first raised to 1 so the position is never
        // negative; a stored 3 with offset 1 selects position 2.
        if (offset == 1 && language == 0) language = 1;
        return language - offset;
    }

    platform::Dialog& dialog_;
    CameraPageContext& context_;
    const int language_;
    const bool refreshOnly_;
};

}  // namespace

// The Populator is a temporary handed to VisitMenuRecord, which calls it on the current family's
// record.
void PopulateCameraPage(platform::Dialog& dialog, CameraPageContext& context, bool refreshOnly)
{
    VisitMenuRecord(context, Populator(dialog, context, refreshOnly));
}

void ApplyCameraPageStates(platform::Dialog& dialog, const CameraPageContext& context)
{
    // Only family 2 touches these controls. On the TC-590/570 line, beep, language and
    // sound-or-exposure are turned off after the two enables above, so the enables must come
    // before the switch.
    if (context.family == 2) {
        dialog.Enable(kDateFormat, true);
        dialog.Enable(kDateFormatLabel, true);
        dialog.Enable(kBeepSound, true);
        dialog.Enable(kBeepSoundLabel, true);
        switch (context.line) {
        case CameraLine::Tc580:
            dialog.Show(kSoundOrExposureFrame, true);
            dialog.Show(kSoundOrExposureLabel, true);
            dialog.Show(kSoundOrExposure, true);
            dialog.Enable(kTvSystemLabel, false);
            dialog.Enable(kTvSystem, false);
            break;
        case CameraLine::Tc590Or570:
            dialog.Enable(kBeepSoundLabel, false);
            dialog.Show(kBeepSound, false);
            dialog.Enable(kLanguageLabel, false);
            dialog.Enable(kLanguage, false);
            dialog.Show(kLanguage, false);
            dialog.Enable(kSoundOrExposureLabel, false);
            dialog.Enable(kSoundOrExposure, false);
            break;
        case CameraLine::LedBrightness:
            dialog.Enable(kTvSystemLabel, true);
            dialog.Enable(kTvSystem, true);
            break;
        default: break;
        }
    }

    const CameraLine line = context.line;
    VisitMenuRecord(context.state.Menu, context.family, [&](const auto& record) {
        // The clock edits open only for the Input mode, and each row group opens when its switch
        // is On. These states come from the record's values, not the controls, so the record must
        // be current when this runs.
        EnableAll(dialog, kClockEdits, record.SetClock == kSetClockInput);
        EnableAll(dialog, kTimer1Group, record.Timer1 == 1);
        EnableAll(dialog, kTimer2Group, record.Timer2 == 1);
        EnableAll(dialog, kSerialGroup, record.SerialNum == 1);
        EnableAll(dialog, kTimeLapseGroup, record.TimeLapse == TimeLapseOnPosition(line));
    });
}
