/*
 * Formats setting values the way the setup pages print them. List entries are looked up by
 * position in the chosen language, and numbers get a unit or a not-in-list note. Clock times are
 * zero-padded.
 */
#include "cli/value_text.h"

#include <cstdio>

#include "cli/cli_texts.h"

std::string ListText(const OptionList& list, int position, int language)
{
    // A negative or too-large position, for example 7 in a five-entry list, falls through to
    // NotInList and prints "7" followed by the note.
    if (position >= 0 && static_cast<std::size_t>(position) < list.Size())
        return std::string(list.At(language, static_cast<std::size_t>(position)));
    return NotInList(position, language);
}

std::string NotInList(int value, int language)
{
    return std::to_string(value) + std::string(cli_texts::kNotInList.In(language));
}

std::string Seconds(int seconds, int language)
{
    return std::to_string(seconds) + std::string(cli_texts::kSecondsUnit.In(language));
}

std::string Minutes(int minutes, int language)
{
    return std::to_string(minutes) + std::string(cli_texts::kMinutesUnit.In(language));
}

std::string HourMinute(int hour, int minute)
{
    char text[16];
    // %02d pads to two digits, so 7 and 5 give "07:05". Wider numbers print in full, and snprintf
    // cuts the text at the buffer size.
    std::snprintf(text, sizeof text, "%02d:%02d", hour, minute);
    return text;
}

std::string HourMinuteSecond(int hour, int minute, int second)
{
    char text[24];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour, minute, second);
    return text;
}

std::string CoordinateText(std::string_view direction, int degrees, int minutes, int seconds)
{
    char text[48];
    std::snprintf(text, sizeof text, " %d° %d' %d\"", degrees, minutes, seconds);
    return std::string(direction) + text;
}
