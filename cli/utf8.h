#pragma once

#include <cstddef>
#include <string_view>

// Card text fields hold any bytes; these tell well-formed UTF-8 from the rest.

// Length of the well-formed UTF-8 character at the start of `text` (no overlong form, no
// surrogate, nothing beyond U+10FFFF), 0 when it is not one or `text` is empty.
std::size_t Utf8SequenceLength(std::string_view text);

// A C1 control character (U+0080 to U+009F), which some terminals obey as a command.
inline bool IsC1Control(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) < 0xA0;
}
