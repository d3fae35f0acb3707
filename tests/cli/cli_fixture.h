#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "core/menu_record.h"
#include "tests/core/test_files.h"

// Cards in temporary folders, written by the program's own writers, and the command
// run on them as the shell would run it.

// A temporary folder of cards, open to every user so that unprivileged runs reach them.
class CardFolder : public TemporaryFolder {
public:
    CardFolder();
    // A new subfolder, one card.
    std::string Card(const std::string& name) const;
};

using Bytes = std::vector<std::uint8_t>;

// The AppState of a model chosen by group and slot, saving into `folder`.
AppState StateFor(std::uint16_t modelCode, const std::string& folder);

// menu.dat with the model's factory defaults, changed by `edit`, as Generate writes it.
void WriteMenu(const std::string& folder, std::uint16_t modelCode, const std::function<void(MenuStore&)>& edit = {});
// CFG.BIN with the wireless page's defaults, changed by `edit`, as Generate writes it.
void WriteSend(const std::string& folder, std::uint16_t modelCode, const std::function<void(AppState&)>& edit = {});

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

CliRun RunCliWith(const std::vector<std::string>& arguments);

#if !defined(_WIN32)  // users and fork are POSIX ideas
// Runs the command in a child process that is not root (root may write where no one
// else may); the folders it writes to must be open to every user.
CliRun RunCliUnprivileged(const std::vector<std::string>& arguments);
#endif
