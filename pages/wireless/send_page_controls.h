#pragma once

#include <array>

#include "resources/templates/send_page_template.h"

// Groups of the send page's controls that its steps treat alike.
namespace send_page {

// The two direction lists and the six number edits.
inline constexpr std::array<int, 8> kCoordinateControls{kLonDir, kLonDeg, kLonMin, kLonSec,
                                                        kLatDir, kLatDeg, kLatMin, kLatSec};
// The coordinate group box and its six labels.
inline constexpr std::array<int, 7> kCoordinateFrame{kCoordinateGroup, kLongitudeLabel, kLatitudeLabel,
                                                     kDirectionLabel,  kDegreeLabel,    kMinuteLabel,
                                                     kSecondLabel};
// Recipient edits in the order of szRecp: phone 1, phone 2, e-mail 1, e-mail 2.
inline constexpr std::array<int, 4> kRecipientEdits{kPhone1, kPhone2, kEmail1, kEmail2};

inline constexpr std::string_view kPhoneCharacters = "0123456789+";
inline constexpr int kPhoneLimit = 15;
inline constexpr int kEmailLimit = 48;
inline constexpr int kMaxSendLimit = 4;
inline constexpr int kFolderLimit = 260;
inline constexpr int kLongitudeDegreeLimit = 3;
inline constexpr int kCoordinateFieldLimit = 2;

inline constexpr int kRemoteOffPosition = 0;

}  // namespace send_page
