#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// What trailcam-setup answers from the command line alone, before any window exists:
// `--version` and `--help`. The exit status when it answered; nothing when the window
// is to open. `language` is the one the environment chose.
std::optional<int> AnswerWithoutWindow(const std::vector<std::string>& arguments, int language, std::ostream& out);
