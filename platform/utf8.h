#pragma once

#include <string>
#include <string_view>

namespace platform {

// Characters (code points) in a UTF-8 text.
int Utf8Length(std::string_view text);
// The first `characters` characters of a UTF-8 text, never a broken sequence.
std::string Utf8Truncate(std::string_view text, int characters);

}  // namespace platform
