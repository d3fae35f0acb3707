#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform::qt {

// Qt aborts the process when it cannot reach its display. This looks first and tells
// why not, in one sentence for the user; nothing when the display can be reached.
// `command` is how the program was started (its argv[0]): the advice names it, so an
// installed program names the installed command and a build names its own path.
std::optional<std::string> DisplayProblem(std::string_view command = "trailcam-setup");

}  // namespace platform::qt
