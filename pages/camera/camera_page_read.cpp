/*
 * Copies the page back into the current family's record. Reader is the generic visitor that
 * VisitMenuRecord runs; it writes each drop-down's position and each edit's leading number into
 * the matching field. Most fields take the position exactly as it stands, which is the list index
 * the populate side selected. The interval and the language are re-encoded, and family 2 also
 * updates the shared time zone index and fixes Exposure. Controls the template lacks are skipped,
 * so their fields keep their loaded values.
 */
#include "pages/camera/camera_page_read.h"

#include <algorithm>
#include <limits>
#include <string>

#include "pages/checks.h"
#include "pages/camera/camera_page_lists.h"
#include "pages/host_trace.h"
#include "platform/utf8.h"
#include "resources/templates/camera_page_template.h"

using namespace camera_page;

namespace {

// A negative position from SelectedEntry is stored as this value.
constexpr std::uint8_t kNoSelection = 0xFF;
constexpr std::uint8_t kTc580Exposure = 2;
// How many characters of an edit are parsed: four for the year, three for longitude degrees and
// two for every other clock and coordinate field.
constexpr int kYearCharacters = 4;
constexpr int kLongitudeDegreeCharacters = 3;
constexpr int kFieldCharacters = 2;

class Reader {
public:
    Reader(platform::Dialog& dialog, CameraPageContext& context) : dialog_(dialog), context_(context) {}

    // The order follows the page; clock and coordinate edits are parsed as text, and everything
    // else is a list position.
    template <typename Record>
    void operator()(Record& record)
    {
        Position(kMode, record.CapMode);
        Position(kPhotoSize, record.ImgSize);
        Position(kVideoSize, record.VideoSize);
        Position(kPictureNumber, record.PicNum);
        Position(kTimeStamp, record.TimeStamp);
        Position(kSenseLevel, record.SenseLevel);
        Position(kSidePir, record.SidePir);
        Position(kVideoLength, record.VideoLen);
        Interval(record.PirInterval);
        Position(kDateFormat, record.DateFormat);
        Position(kBeepSound, record.BeepSound);
        Position(kSdCycle, record.SdCycle);
        Language(record.Language);
        Position(kSetClock, record.SetClock);

        Number(kYear, kYearCharacters, record.ClockYear);
        Number(kMonth, kFieldCharacters, record.ClockMonth);
        Number(kDay, kFieldCharacters, record.ClockDay);
        Number(kHour, kFieldCharacters, record.ClockHour);
        Number(kMinute, kFieldCharacters, record.ClockMinute);
        Number(kSecond, kFieldCharacters, record.ClockSecond);

        Position(kTimer1, record.Timer1);
        Position(kTimer1StartHour, record.Timer1StartHour);
        Position(kTimer1StartMin, record.Timer1StartMin);
        Position(kTimer1EndHour, record.Timer1EndHour);
        Position(kTimer1EndMin, record.Timer1EndMin);
        Position(kTimer2, record.Timer2);
        Position(kTimer2StartHour, record.Timer2StartHour);
        Position(kTimer2StartMin, record.Timer2StartMin);
        Position(kTimer2EndHour, record.Timer2EndHour);
        Position(kTimer2EndMin, record.Timer2EndMin);
        Position(kSerialNumber, record.SerialNum);
        Position(kSerialChar1, record.SerialChar1);
        Position(kSerialChar2, record.SerialChar2);
        Position(kSerialChar3, record.SerialChar3);
        Position(kSerialChar4, record.SerialChar4);
        Position(kTimeLapse, record.TimeLapse);
        Position(kTimeLapseHour, record.TimeLapseHour);
        Position(kTimeLapseMin, record.TimeLapseMin);
        Position(kTimeLapseSec, record.TimeLapseSec);

        // Records with Reset take the family 2 path; records with BwPhotoEv read TvSystem,
        // VideoSound and BwPhotoEv from their fixed controls.
        if constexpr (requires { record.Reset; }) {
            FamilyTwo(record);
        } else if constexpr (requires { record.BwPhotoEv; }) {
            Position(kTvSystem, record.TvSystem);
            Position(kZoneOrSound, record.VideoSound);
            Position(kSoundOrExposure, record.BwPhotoEv);
        }
        // Coordinates exist only in records with LonDir; each call also skips when the template
        // lacks its control.
        if constexpr (requires { record.LonDir; }) {
            Position(kLonDir, record.LonDir);
            Position(kLatDir, record.LatDir);
            Number(kLonDeg, kLongitudeDegreeCharacters, record.LonDeg);
            Number(kLonMin, kFieldCharacters, record.LonMin);
            Number(kLonSec, kFieldCharacters, record.LonSec);
            Number(kLatDeg, kFieldCharacters, record.LatDeg);
            Number(kLatMin, kFieldCharacters, record.LatMin);
            Number(kLatSec, kFieldCharacters, record.LatSec);
        }

        TraceLine(HostTrace(context_.host), "Y:%d,M:%d,D:%d, h:%d, m:%d, s:%d\n", record.ClockYear, record.ClockMonth,
                    record.ClockDay, record.ClockHour, record.ClockMinute, record.ClockSecond);
    }

private:
    void FamilyTwo(S_SET_MENU_DATA1& record)
    {
        Position(kTvSystem, record.TvSystem);
        // The zone is read only when the control exists and has a selection, so a page without it
        // keeps the stored index.
        if (dialog_.HasControl(kZoneOrSound) && dialog_.SelectedEntry(kZoneOrSound) >= 0)
            context_.state.Menu.TimeZoneIndex = static_cast<std::uint8_t>(dialog_.SelectedEntry(kZoneOrSound));
        if (context_.line == CameraLine::LedBrightness) {
            Position(kSoundOrExposure, record.Exposure);
        } else {
            // The TC-590 and TC-570 models keep Video Sound the way the TC-580 models do.
            Position(kSoundOrExposure, record.VideoSound);
            // On these lines the sound-or-exposure control holds Video Sound, so Exposure gets a
            // fixed value instead of keeping what was loaded.
            record.Exposure = kTc580Exposure;
        }
    }

    // A control the template lacks leaves its field alone.
    void Position(int id, std::uint8_t& field)
    {
        if (!dialog_.HasControl(id)) return;
        const int position = dialog_.SelectedEntry(id);
        field = position < 0 ? kNoSelection : static_cast<std::uint8_t>(position);
    }

    void Interval(std::uint8_t& field)
    {
        const int value = dialog_.SelectedEntry(kIntervalValue);
        const int unit = dialog_.SelectedEntry(kIntervalUnit);
        // If either control has no selection, the whole field becomes 0xFF.
        if (value < 0 || unit < 0) {
            field = kNoSelection;
            return;
        }
        // Seconds set bit 7, so unit 0 at position 30 stores 0x9E; minutes store the bare
        // position, so position 29, shown as 30 minutes, stores 29.
        field = static_cast<std::uint8_t>(value | (unit == kIntervalUnitSec ? kIntervalSecondsBit : 0));
    }

    void Language(std::uint8_t& field)
    {
        const int position = dialog_.SelectedEntry(kLanguage);
        // Adds back the line's stored offset, the inverse of the populate side: with offset 1,
        // position 2 stores 3.
        field = position < 0 ? kNoSelection
                             : static_cast<std::uint8_t>(position + LanguageStoredOffset(context_.line));
    }

    // Leading decimal digits of the first `characters` characters; no digits, no change.
    template <typename Field>
    void Number(int id, int characters, Field& field)
    {
        if (!dialog_.HasControl(id)) return;
        // The text is cut to the field's width before parsing, so 20245 typed into the year edit
        // is read as 2024.
        const std::string text = platform::Utf8Truncate(dialog_.Text(id), characters);
        const std::size_t start = text.find_first_not_of(" \t");
        // Leading blanks and tabs are skipped. Text that is empty, all blank, or starts with a
        // non-digit such as '-' leaves the field unchanged.
        if (start == std::string::npos || text[start] < '0' || text[start] > '9') return;
        const long value = ParseLeadingNumber(text);
        // A value above the field type's maximum is clamped to it; 300 in a one-byte field stores
        // 255.
        field = static_cast<Field>(std::min<long>(value, std::numeric_limits<Field>::max()));
    }

    platform::Dialog& dialog_;
    CameraPageContext& context_;
};

}  // namespace

// A fresh Reader is built for each call and holds only references to the dialog and the context.
void ReadCameraPage(platform::Dialog& dialog, CameraPageContext& context)
{
    VisitMenuRecord(context, Reader(dialog, context));
}
