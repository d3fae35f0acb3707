#pragma once

#include <string>
#include <string_view>

#include "pages/texts.h"

// Values as the pages show them, and the few value forms the pages have no list for.

// The entry at `position`, or the stored number with a note when the list has no such entry.
std::string ListText(const OptionList& list, int position, int language);
std::string NotInList(int value, int language);
std::string Seconds(int seconds, int language);
std::string Minutes(int minutes, int language);
// "07:05", "07:05:09".
std::string HourMinute(int hour, int minute);
std::string HourMinuteSecond(int hour, int minute, int second);
// A coordinate as "E 120° 30' 15\"".
std::string CoordinateText(std::string_view direction, int degrees, int minutes, int seconds);
