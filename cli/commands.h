#pragma once

#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/camera_models.h"
#include "core/file_io.h"

// The three commands. Each writes its report to `out` and its complaints to `err`, and
// returns the exit status: 0 success, 1 a card or file failed (diff: the cards differ),
// 2 wrong usage.

inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

int ShowCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);
int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);
// The same, writing the cards through `fileSystem`.
int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err,
                FileSystem& fileSystem);
int DiffCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err);

// The whole program: `arguments` without the program's own name.
int RunCli(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err);
