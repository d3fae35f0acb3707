#pragma once

#include <string_view>

namespace platform::win32 {

// What a user's keystroke or paste may make of an edit's text. `before` is the text the
// edit shows, whoever set it; `after` what the keystroke would leave. The limit counts the
// UTF-8 bytes the field stores (0: none): typing cannot grow a text past it, though text the
// page set may stand longer (the user can still delete). A digits-only edit takes no new
// character other than a digit.
bool TypingAllowed(std::string_view before, std::string_view after, int byteLimit, bool digitsOnly);

}  // namespace platform::win32
