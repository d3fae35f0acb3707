#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/camera_models.h"

// The three commands. Each writes its results to `out` and its errors and failed cards to
// `err`, and returns the exit status: 0 success, 1 a card or file failed (diff: the cards
// differ), 2 wrong usage or a card folder that cannot be read.

class FileSystem;

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitUnreadable = 2;  // a card folder, or a file diff must compare, cannot be read

int ShowCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);
int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);
// The same, writing the cards through `fileSystem`.
int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err,
                FileSystem& fileSystem);
int DiffCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);

// The whole program: `arguments` without the program's own name; `language` is the one
// the environment chose, which `--lang` overrides.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err, int language = kEnglish);
