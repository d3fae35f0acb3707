/*
 * Reads a card's menu.dat and CFG.BIN, unscrambles them and works out which models they can belong
 * to. ReadCard checks the folder first, then calls ReadMenu, which matches by size, and ReadSend,
 * which matches by size, wireless capability and the flag inside the file. When both files are
 * shown their lists are intersected, and an empty result marks them as disagreeing.
 */
#include "cli/card.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "cli/cli_texts.h"
#include "cli/utf8_path.h"
#include "core/core_dumps.h"
#include "core/scramble.h"
#include "core/system_error_text.h"
#include "core/send_record.h"

namespace {

using cli_texts::Fill;

// The SendSettings offset is used for files of either accepted size.
constexpr std::size_t kStructFlagOffset = offsetof(SendSettings, uwStructFlag);

std::vector<std::uint8_t> Unscrambled(const CardFile& file)
{
    std::vector<std::uint8_t> plain = file.bytes;
    // Unscrambles a copy in place, leaving the stored bytes untouched.
    UnscrambleBytes(plain.data(), static_cast<int>(plain.size()));
    return plain;
}

std::uint16_t StructFlagOf(const std::vector<std::uint8_t>& plain)
{
    std::uint16_t flag = 0;
    // memcpy avoids an unaligned read; the flag is taken in host byte order.
    std::memcpy(&flag, plain.data() + kStructFlagOffset, sizeof flag);
    return flag;
}

template <typename Fits>
std::vector<const CameraModel*> Matching(const std::vector<const CameraModel*>& models, Fits fits)
{
    std::vector<const CameraModel*> matching;
    std::copy_if(models.begin(), models.end(), std::back_inserter(matching), fits);
    return matching;
}

std::vector<const CameraModel*> Intersection(const std::vector<const CameraModel*>& a, const std::vector<const CameraModel*>& b)
{
    return Matching(a, [&](const CameraModel* model) { return std::find(b.begin(), b.end(), model) != b.end(); });
}

CardSettingsFile ReadMenu(std::string_view folder, const std::vector<const CameraModel*>& candidates,
                          const CameraModel* given, int language)
{
    // Only these sizes are read; any other comes back as WrongSize.
    CardSettingsFile menu{kMenuFileName, ReadCardFile(folder, kMenuFileName, {44, 60, 68}), {}, {}, {}};
    if (!menu.file.Ok()) {
        // A missing menu.dat gets no problem text: an absent file is neither shown nor complained
        // about.
        if (!menu.Absent()) menu.problem = CardFileProblemText(menu.file, "44, 60, 68", language);
        return menu;
    }
    menu.plain = Unscrambled(menu.file);
    menu.models = Matching(candidates, [&](const CameraModel* model) { return model->menuSize == menu.plain.size(); });
    // Without a given model no problem is set, so the file stays shown with an empty list, which
    // ReadCard can later report as a disagreement.
    if (menu.models.empty() && given) {
        menu.problem = Fill(cli_texts::kMenuOtherModel.In(language),
                            {std::to_string(menu.plain.size()), given->name, std::to_string(given->menuSize)});
    }
    return menu;
}

CardSettingsFile ReadSend(std::string_view folder, std::span<const CameraModel> known,
                          const std::vector<const CameraModel*>& candidates, const CameraModel* given, int language)
{
    // The file holds passwords: from here on a crash must not write them into a core file.
    StopCoreDumps();
    CardSettingsFile send{kSendFileName, ReadCardFile(folder, kSendFileName, {sizeof(SendSettings), sizeof(SendSettings580)}), {}, {}, {}};
    if (!send.file.Ok()) {
        if (!send.Absent()) send.problem = CardFileProblemText(send.file, "1320, 1500", language);
        return send;
    }
    send.plain = Unscrambled(send.file);
    const std::uint16_t flag = StructFlagOf(send.plain);
    const auto fits = [&](const CameraModel& model) {
        return model.HasSendSettings() && model.sendSize == send.plain.size() && model.structFlag == flag;
    };
    // The candidates are the given model alone, or every known one.
    send.models = Matching(candidates, [&](const CameraModel* model) { return fits(*model); });
    if (!send.models.empty()) return send;
    // The whole catalogue is asked, to tell a flag no model has from one that belongs to another
    // model.
    if (std::none_of(known.begin(), known.end(), fits)) {
        send.problem = Fill(cli_texts::kSendFlagFitsNoModel.In(language), {std::to_string(flag)});
    } else if (!given->HasSendSettings()) {
        send.problem = Fill(cli_texts::kSendModelHasNone.In(language), {given->name});
    } else {
        send.problem = Fill(cli_texts::kSendOtherModel.In(language),
                            {std::to_string(send.plain.size()), std::to_string(flag), given->name,
                             std::to_string(given->sendSize), std::to_string(given->structFlag)});
    }
    return send;
}

}  // namespace

std::string CardFolderProblem(std::string_view folder, int language)
{
#if defined(_WIN32)
    // A narrow path is in the system's code page there, not UTF-8: a Chinese folder name
    // would not be found through stat().
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(PathFromUtf8(folder), error);
    // A missing folder is reported as such before the error code is looked at.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::string(cli_texts::kCardNoFolder.In(language));
    }
    if (!error && std::filesystem::is_directory(status)) return {};
    if (!error) return std::string(cli_texts::kCardNotFolder.In(language));
    if (error == std::errc::permission_denied) return std::string(cli_texts::kCardFolderNoPermission.In(language));
    if (error == std::errc::filename_too_long) return std::string(cli_texts::kCardPathTooLong.In(language));
    return Fill(cli_texts::kCardFolderUnusable.In(language), {error.message()});
#else
    const std::string path(folder);
    struct stat status {};
    int errorNumber = 0;
    // stat follows symbolic links, so a link to a folder counts as a folder.
    if (::stat(path.c_str(), &status) != 0) {
        errorNumber = errno;
    } else if (!S_ISDIR(status.st_mode)) {
        return std::string(cli_texts::kCardNotFolder.In(language));
    } else if (::access(path.c_str(), X_OK) != 0) {
        errorNumber = errno;  // its files cannot be reached
    } else {
        return {};
    }
    switch (errorNumber) {
    case ENOENT:
    // ENOTDIR: some part of the path is not a folder, so the folder does not exist.
    case ENOTDIR: return std::string(cli_texts::kCardNoFolder.In(language));
    case EACCES:
    case EPERM: return std::string(cli_texts::kCardFolderNoPermission.In(language));
    case ENAMETOOLONG: return std::string(cli_texts::kCardPathTooLong.In(language));
    default: return Fill(cli_texts::kCardFolderUnusable.In(language), {std::strerror(errorNumber)});
    }
#endif
}

std::string CardFileProblemText(const CardFile& file, std::string_view expectedSizes, int language)
{
    switch (file.problem) {
    case CardFileProblem::None: return {};
    case CardFileProblem::Missing: return std::string(cli_texts::kFileMissing.In(language));
    case CardFileProblem::NotAFile: return std::string(cli_texts::kFileNotAFile.In(language));
    case CardFileProblem::NoPermission: return std::string(cli_texts::kFileNoPermission.In(language));
    case CardFileProblem::Unreadable:
        // A name that is too long is told in the same words as for the folder.
        if (file.errorNumber == ENAMETOOLONG) return std::string(cli_texts::kCardPathTooLong.In(language));
        return Fill(cli_texts::kFileUnreadable.In(language), {SystemErrorText(file.errorNumber)});
    case CardFileProblem::WrongSize:
        return Fill(cli_texts::kFileWrongSize.In(language), {std::to_string(file.size), expectedSizes});
    }
    return {};
}

Card ReadCard(std::string_view folder, std::span<const CameraModel> known, const CameraModel* given, int language)
{
    std::vector<const CameraModel*> candidates;
    // A given model is the only candidate; otherwise all known models are.
    if (given) {
        candidates.push_back(given);
    } else {
        for (const CameraModel& model : known) candidates.push_back(&model);
    }

    Card card;
    card.folder = std::string(folder);
    card.modelGiven = given != nullptr;
    card.menu.name = kMenuFileName;
    card.send.name = kSendFileName;
    card.folderProblem = CardFolderProblem(folder, language);
    // When the folder fails, neither file is read: both keep only their names and CardFile's
    // default Missing state.
    if (!card.folderProblem.empty()) return card;
    card.menu = ReadMenu(folder, candidates, given, language);
    // ReadSend is always reached once the folder is usable, so core dumps are stopped even when
    // CFG.BIN is absent.
    card.send = ReadSend(folder, known, candidates, given, language);

    if (card.menu.Shown() && card.send.Shown()) {
        card.models = Intersection(card.menu.models, card.send.models);
        if (card.models.empty()) {
            card.filesDisagree = true;
        } else {
            // Each file's list is narrowed to the shared models, so both report the same set.
            card.menu.models = card.models;
            card.send.models = card.models;
        }
    } else if (card.menu.Shown()) {
        card.models = card.menu.models;
    } else if (card.send.Shown()) {
        card.models = card.send.models;
    } else {
        // With neither file shown, only a given model is kept as the answer.
        card.models = given ? candidates : std::vector<const CameraModel*>{};
    }
    return card;
}
