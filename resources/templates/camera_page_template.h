/*
 * Names the control ids of the camera setup page's two layouts, 108 and 113, and its icon. It also
 * declares Template, which returns the control list for a layout id. The Qt test finds each widget
 * by its id written in decimal. The numbers do not follow screen order, so no code may step from
 * one id to a neighbour to reach the next box.
 */
#pragma once

#include "platform/dialog_template.h"

// Templates 108 and 113, the camera setup page. Ids marked 113 exist only in template 113.
namespace camera_page {

// In the Qt test, model slot 12 gets this layout and slot 1 gets the coordinate layout.
inline constexpr int kTemplateDefault = 108;
inline constexpr int kTemplateWithCoordinates = 113;

// Drop-downs of the two columns.
inline constexpr int kMode = 40002;
inline constexpr int kPhotoSize = 40003;
inline constexpr int kVideoSize = 40008;
inline constexpr int kPictureNumber = 40009;
inline constexpr int kTimeStamp = 40014;
inline constexpr int kSenseLevel = 40015;
inline constexpr int kSidePir = 40020;
// The video-length and interval-value lists sit at 40107 and 40108, far from their labels at 40022
// and 40030, so pair a list with its label by name.
inline constexpr int kVideoLength = 40107;
inline constexpr int kIntervalValue = 40108;
inline constexpr int kIntervalUnit = 40028;
inline constexpr int kDateFormat = 40029;
inline constexpr int kBeepSound = 40034;
inline constexpr int kSdCycle = 40035;
inline constexpr int kLanguage = 40039;
inline constexpr int kTvSystem = 40124;       // 113
inline constexpr int kZoneOrSound = 40127;    // 113: Time Zone (family 2) or Video Sound (family 1)
inline constexpr int kSoundOrExposure = 40130;  // 113: Video Sound, Exposure or BW Photo EV

// Their labels.
inline constexpr int kModeLabel = 40004;
inline constexpr int kPhotoSizeLabel = 40005;
inline constexpr int kVideoSizeLabel = 40010;
inline constexpr int kPictureNumberLabel = 40011;
inline constexpr int kTimeStampLabel = 40016;
inline constexpr int kSenseLevelLabel = 40017;
inline constexpr int kSidePirLabel = 40024;
inline constexpr int kVideoLengthLabel = 40022;
inline constexpr int kVideoLengthSecLabel = 40023;
inline constexpr int kIntervalLabel = 40030;
inline constexpr int kDateFormatLabel = 40031;
inline constexpr int kBeepSoundLabel = 40036;
inline constexpr int kSdCycleLabel = 40037;
inline constexpr int kLanguageLabel = 40040;
inline constexpr int kTvSystemFrame = 40122;  // 113
inline constexpr int kTvSystemLabel = 40123;  // 113
inline constexpr int kZoneOrSoundFrame = 40125;  // 113
inline constexpr int kZoneOrSoundLabel = 40126;  // 113, drawn in its own colour
inline constexpr int kSoundOrExposureFrame = 40128;  // 113
inline constexpr int kSoundOrExposureLabel = 40129;  // 113

// Set Clock row.
inline constexpr int kSetClock = 40042;
// The Qt test expects this label's vertical centre within one pixel of the Set Clock list's, and
// the Year box to start right of that list.
inline constexpr int kSetClockLabel = 40049;
inline constexpr int kYear = 40043;
inline constexpr int kMonth = 40044;
inline constexpr int kDay = 40045;
inline constexpr int kHour = 40046;
inline constexpr int kMinute = 40047;
inline constexpr int kSecond = 40048;

// Timer rows.
inline constexpr int kTimer1 = 40061;
inline constexpr int kTimer1Label = 40062;
// Timer 1's end hour is 40112 and its end minute 40111, the reverse of the start pair's order, so
// using one for the other would put hours in the minute box.
inline constexpr int kTimer1StartHour = 40109;
inline constexpr int kTimer1StartMin = 40110;
inline constexpr int kTimer1EndHour = 40112;
inline constexpr int kTimer1EndMin = 40111;
inline constexpr int kTimer1StartLabel = 40055;
inline constexpr int kTimer1EndLabel = 40056;
inline constexpr int kTimer1StartHourLabel = 40057;
inline constexpr int kTimer1StartMinLabel = 40058;
inline constexpr int kTimer1EndHourLabel = 40059;
inline constexpr int kTimer1EndMinLabel = 40060;
inline constexpr int kTimer2 = 40076;
inline constexpr int kTimer2Label = 40077;
inline constexpr int kTimer2StartHour = 40113;
inline constexpr int kTimer2StartMin = 40114;
inline constexpr int kTimer2EndHour = 40115;
inline constexpr int kTimer2EndMin = 40116;
inline constexpr int kTimer2StartLabel = 40070;
inline constexpr int kTimer2EndLabel = 40071;
inline constexpr int kTimer2StartHourLabel = 40074;
// Timer 2's label ids run start minute 40072, end minute 40073, start hour 40074, end hour 40075,
// not in the row's order.
inline constexpr int kTimer2StartMinLabel = 40072;
inline constexpr int kTimer2EndHourLabel = 40075;
inline constexpr int kTimer2EndMinLabel = 40073;

// Serial number row.
inline constexpr int kSerialNumber = 40085;
inline constexpr int kSerialNumberLabel = 40090;
// The four serial characters take 40086 to 40089 in order, right after the row's own id 40085.
inline constexpr int kSerialChar1 = 40086;
inline constexpr int kSerialChar2 = 40087;
inline constexpr int kSerialChar3 = 40088;
inline constexpr int kSerialChar4 = 40089;

// Time lapse row.
inline constexpr int kTimeLapse = 40095;
inline constexpr int kTimeLapseLabel = 40096;
inline constexpr int kTimeLapseHour = 40117;
inline constexpr int kTimeLapseMin = 40118;
inline constexpr int kTimeLapseSec = 40119;
inline constexpr int kTimeLapseHourLabel = 40092;
inline constexpr int kTimeLapseMinLabel = 40093;
inline constexpr int kTimeLapseSecLabel = 40094;

// Coordinate group (113).
inline constexpr int kCoordinateGroup = 40021;
inline constexpr int kLongitudeLabel = 40027;
inline constexpr int kLatitudeLabel = 40079;
inline constexpr int kDirectionLabel = 40099;
inline constexpr int kDegreeLabel = 40102;
inline constexpr int kMinuteLabel = 40120;
inline constexpr int kSecondLabel = 40121;
// The direction lists use 40063 and 40080, the same values as the send page's kLonDir and kLatDir,
// while the degree, minute and second boxes differ between the two pages.
inline constexpr int kLonDir = 40063;
// The Qt test types 123 here and expects the TC-580-4G record's LonDeg to hold 123 once the page
// ends.
inline constexpr int kLonDeg = 40064;
inline constexpr int kLonMin = 40065;
inline constexpr int kLonSec = 40066;
inline constexpr int kLatDir = 40080;
inline constexpr int kLatDeg = 40081;
inline constexpr int kLatMin = 40097;
inline constexpr int kLatSec = 40098;
inline constexpr int kUnusedEdit = 40131;  // 113, hidden and disabled

// Save path and actions.
inline constexpr int kSavePathGroup = 40078;
inline constexpr int kBrowse = 40103;
inline constexpr int kSaveFolder = 40104;
inline constexpr int kDefault = 40105;
// In the Qt test a click writes menu.dat into the save folder and reports success in the page's
// language.
inline constexpr int kGenerate = 40106;

// Each page's header here uses this same icon id.
inline constexpr int kPageIcon = 103;

// Template 113 when layout is 113, template 108 otherwise.
const platform::DialogTemplate& Template(int layoutId);

}  // namespace camera_page
