/*
 * Names the send settings page's template id, each control id and its icon, and declares Template.
 * The ids are grouped here by screen section, but their numbers do not run in screen order.
 */
#pragma once

#include "platform/dialog_template.h"

// Template 115, the send settings page.
namespace send_page {

inline constexpr int kTemplateId = 115;

// Recipients.
inline constexpr int kDestinationGroup = 40001;
inline constexpr int kPhoneGroup = 40002;
inline constexpr int kPhone1Label = 40003;
inline constexpr int kPhone2Label = 40004;
inline constexpr int kPhone1 = 40005;
inline constexpr int kPhone2 = 40006;
inline constexpr int kEmailGroup = 40007;
inline constexpr int kEmail1Label = 40008;
inline constexpr int kEmail2Label = 40009;
inline constexpr int kEmail1 = 40010;
inline constexpr int kEmail2 = 40011;

// Coordinates.
inline constexpr int kCoordinateGroup = 40039;
inline constexpr int kLongitudeLabel = 40040;
inline constexpr int kLatitudeLabel = 40041;
inline constexpr int kDirectionLabel = 40042;
inline constexpr int kDegreeLabel = 40043;
inline constexpr int kMinuteLabel = 40044;
inline constexpr int kSecondLabel = 40045;
// The direction lists take 40063 and 40080, the camera page's kLonDir and kLatDir values, outside
// this page's 40046 to 40051 run of boxes.
inline constexpr int kLonDir = 40063;
inline constexpr int kLonDeg = 40046;
inline constexpr int kLonMin = 40047;
inline constexpr int kLonSec = 40048;
inline constexpr int kLatDir = 40080;
inline constexpr int kLatDeg = 40049;
inline constexpr int kLatMin = 40050;
inline constexpr int kLatSec = 40051;
inline constexpr int kHiddenStatic = 40038;  // stays hidden and untouched

// Image size and the most pictures a day.
inline constexpr int kImageSizeGroup = 40012;
inline constexpr int kImageSizeLabel = 40014;
// In the image size, daily count, send mode and interval rows, the field's id comes just before
// its label's: image size 40013, its label 40014.
inline constexpr int kImageSize = 40013;
inline constexpr int kMaxSendGroup = 40015;
inline constexpr int kMaxSendLabel = 40017;
inline constexpr int kMaxSend = 40016;
inline constexpr int kPerDayLabel = 40018;

// Send mode.
inline constexpr int kSendModeGroup = 40019;
inline constexpr int kSendModeLabel = 40021;
inline constexpr int kSendMode = 40020;
inline constexpr int kDailySendTimeLabel = 40023;
inline constexpr int kDailySendTime = 40022;

// Remote control.
inline constexpr int kRemoteGroup = 40024;
inline constexpr int kRemoteIntervalLabel = 40026;
inline constexpr int kRemoteInterval = 40025;
// The remote check box has 40000, the lowest id on the page.
inline constexpr int kNoCommand22 = 40000;
inline constexpr int kRemotePhoneLabel = 40028;
inline constexpr int kRemoteEmailLabel = 40027;
// The remote phone field is 40030 and the email field 40029, the reverse of their left-to-right
// order; their labels, 40028 and 40027, are reversed the same way.
inline constexpr int kRemotePhone = 40030;
inline constexpr int kRemoteEmail = 40029;
inline constexpr int kRemotePhoneNote = 40036;
inline constexpr int kRemoteEmailNote = 40037;

// Save path and actions.
inline constexpr int kSavePathGroup = 40031;
inline constexpr int kBrowse = 40032;
inline constexpr int kSaveFolder = 40033;
inline constexpr int kPreviousPage = 40034;
inline constexpr int kGenerate = 40035;

inline constexpr int kPageIcon = 103;

const platform::DialogTemplate& Template();

}  // namespace send_page
