#pragma once

#include "pages/texts.h"

// The coordinate section, alike on the camera page and the send settings page: its
// labels, and the names screen readers hear for its eight fields, which stand under
// column headings beside row labels and so need a name that says both.
namespace coordinate_texts {

inline constexpr TextPair kGroup{"坐标", "Coordinate"};
inline constexpr TextPair kLongitude{"经度", "Longitude"};
inline constexpr TextPair kLatitude{"纬度", "Latitude"};
inline constexpr TextPair kDirection{"方向", "Direction"};
inline constexpr TextPair kDegree{"度", "Degree"};
inline constexpr TextPair kMinute{"分", "Minute"};
inline constexpr TextPair kSecond{"秒", "Second"};

inline constexpr TextPair kLongitudeDirection{"经度方向", "Longitude direction"};
inline constexpr TextPair kLongitudeDegrees{"经度（度）", "Longitude degrees"};
inline constexpr TextPair kLongitudeMinutes{"经度（分）", "Longitude minutes"};
inline constexpr TextPair kLongitudeSeconds{"经度（秒）", "Longitude seconds"};
inline constexpr TextPair kLatitudeDirection{"纬度方向", "Latitude direction"};
inline constexpr TextPair kLatitudeDegrees{"纬度（度）", "Latitude degrees"};
inline constexpr TextPair kLatitudeMinutes{"纬度（分）", "Latitude minutes"};
inline constexpr TextPair kLatitudeSeconds{"纬度（秒）", "Latitude seconds"};

}  // namespace coordinate_texts
