#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/camera_models.h"
#include "cli/card_file.h"

// What a card holds: both settings files, and the models they can belong to.

struct CardSettingsFile {
    std::string_view name;                // "menu.dat" or "CFG.BIN"
    CardFile file;                        // as read from the card
    std::vector<std::uint8_t> plain;      // unscrambled, when the file can be shown
    std::vector<const CameraModel*> models;  // the models whose file it can be
    std::string problem;                  // why it cannot be shown, in the chosen language
    bool Shown() const { return problem.empty() && file.Ok(); }
    bool Absent() const { return file.problem == CardFileProblem::Missing; }
};

struct Card {
    std::string folder;
    std::string folderProblem;  // why the folder itself cannot be read; then neither file was read
    CardSettingsFile menu;
    CardSettingsFile send;
    std::vector<const CameraModel*> models;  // the models both shown files fit; the given one when given
    bool modelGiven = false;
    bool filesDisagree = false;  // the two files fit no model together
};

inline constexpr std::string_view kMenuFileName = "menu.dat";
inline constexpr std::string_view kSendFileName = "CFG.BIN";

// Reads both files of the card in `folder`. Without a given model, the models are
// inferred from the files' sizes and CFG.BIN's layout flag.
Card ReadCard(std::string_view folder, std::span<const CameraModel> known, const CameraModel* given, int language);

// Why the card folder itself cannot be read, in the chosen language; empty when it can.
std::string CardFolderProblem(std::string_view folder, int language);

// Why a card file could not be read, in the chosen language.
std::string CardFileProblemText(const CardFile& file, std::string_view expectedSizes, int language);
