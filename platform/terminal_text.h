#pragma once

#include <string>
#include <string_view>

namespace platform {

// Text that came from outside (a card's text field, a folder name) made safe to print on
// a terminal: control characters (C0, DEL, C1), bidirectional overrides and broken UTF-8
// would steer or garble the terminal instead of being shown, so each of their bytes is
// written out as \xNN. Everything else passes unchanged.
std::string TerminalSafe(std::string_view text);

// A diagnostic line, the same way, keeping its final line break.
std::string TerminalSafeLine(std::string_view line);

}  // namespace platform
