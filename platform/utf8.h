#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// Characters (code points) in a UTF-8 text.
int Utf8Length(std::string_view text);
// The first `characters` characters of a UTF-8 text, never a broken sequence.
std::string Utf8Truncate(std::string_view text, int characters);

// Length of the well-formed UTF-8 character at the start of `text` (no overlong form, no
// surrogate, nothing beyond U+10FFFF), 0 when it is not one or `text` is empty.
std::size_t Utf8SequenceLength(std::string_view text);

// A C1 control character (U+0080 to U+009F), which some terminals obey as a command.
inline bool IsC1Control(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}

// A bidirectional embedding, override or isolate (U+202A to U+202E, U+2066 to U+2069): it
// reorders what follows on the line, so a name can be shown as another.
inline bool IsBidiControl(std::string_view sequence)
{
    if (sequence.size() != 3 || static_cast<unsigned char>(sequence[0]) != 0xE2) return false;
    const auto second = static_cast<unsigned char>(sequence[1]);
    const auto third = static_cast<unsigned char>(sequence[2]);
    return (second == 0x80 && third >= 0xAA && third <= 0xAE) || (second == 0x81 && third >= 0xA6 && third <= 0xA9);
}

}  // namespace platform
