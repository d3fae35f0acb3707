#pragma once

#include <optional>
#include <string>

namespace platform::qt {

// Qt aborts the process when it cannot reach its display. This looks first and tells
// why not, in one sentence for the user; nothing when the display can be reached.
std::optional<std::string> DisplayProblem();

}  // namespace platform::qt
