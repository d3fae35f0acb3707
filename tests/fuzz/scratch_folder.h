#pragma once

#include <string>

// A folder of its own for the whole fuzzing process, removed when it ends; under
// $TMPDIR, which may point to a memory file system to spare the disk.
const std::string& ScratchFolder();
