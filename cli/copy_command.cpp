/*
 * Copies a prepared card's menu.dat and CFG.BIN onto other cards. SourceFiles reads the source
 * card once and refuses to continue if a present file cannot be shown, if the two files fit
 * different models, or if neither exists. CopyCommand then gives those bytes to a single
 * CardCopier, which copies card by card and counts failures. For each card, CardCopier records in
 * an Earlier what each name held before it was replaced. If the card fails part way, RollBack
 * restores those files newest first through PutBack. Writes and removals go through the given
 * FileSystem; reads and folder checks are made without it.
 */
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/card.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/utf8_path.h"
#include "core/file_io.h"
#include "pages/write_failure_text.h"

namespace {

using cli_texts::Fill;

struct SourceFile {
    std::string_view name;
    std::vector<std::uint8_t> bytes;  // exactly as on the source card
};

// What a card held under one name before the copy replaced it.
struct Earlier {
    std::string_view name;
    bool existed = false;
    std::vector<std::uint8_t> bytes;
};

// For example, menu.dat and CFG.BIN give "menu.dat and CFG.BIN" in English; Chinese joins them
// with "、".
std::string Joined(const std::vector<SourceFile>& files, int language)
{
    std::string names;
    for (const SourceFile& file : files) {
        if (!names.empty()) names += language == kChinese ? "、" : " and ";
        names += file.name;
    }
    return names;
}

// The source's files, or the reason they cannot be copied (written to `err`).
std::optional<std::vector<SourceFile>> SourceFiles(const std::string& folder, std::span<const CameraModel> models,
                                                   int language, std::ostream& err)
{
    // No given model is passed, unlike diff, so the source is read as its own files show it.
    const Card source = ReadCard(folder, models, nullptr, language);
    for (const CardSettingsFile* file : {&source.menu, &source.send}) {
        // A file that is present but cannot be shown stops the whole copy before any card is
        // touched.
        if (!file->Absent() && !file->Shown()) {
            err << Fill(cli_texts::kSourceProblem.In(language), {folder, file->name, file->problem}) << '\n';
            return std::nullopt;
        }
    }
    if (source.filesDisagree) {
        err << Fill(cli_texts::kSourceDisagree.In(language),
                    {folder, ModelNames(source.menu.models), ModelNames(source.send.models)})
            << '\n';
        return std::nullopt;
    }
    std::vector<SourceFile> files;
    for (const CardSettingsFile* file : {&source.menu, &source.send}) {
        // Only files that were read whole are copied, byte for byte as the source holds them.
        if (file->Shown()) files.push_back({file->name, file->file.bytes});
    }
    if (files.empty()) {
        err << Fill(cli_texts::kSourceNothing.In(language), {folder}) << '\n';
        return std::nullopt;
    }
    return files;
}

// Puts back what the card held before; the reason when it could not be, empty when it was.
std::string PutBack(const std::string& folder, const Earlier& earlier, int language, FileSystem& fileSystem)
{
    const std::string path = folder + "/" + std::string(earlier.name);
    // A name that held nothing before is removed. If it is already gone (ENOENT), that counts as
    // restored too.
    if (!earlier.existed) {
        if (fileSystem.Unlink(path) == 0 || errno == ENOENT) return {};
        return std::string(std::strerror(errno)) + (language == kChinese ? "。" : ".");
    }
    // An earlier file is written back in the same replacing way as the copy wrote it.
    const WriteResult result = WriteFileReplacing(path, earlier.bytes, fileSystem);
    if (result) return {};
    return WriteFailureReason(result, earlier.name, language);
}

class CardCopier {
public:
    CardCopier(const std::vector<SourceFile>& files, int language, FileSystem& fileSystem)
        : files_(files), language_(language), fileSystem_(fileSystem)
    {
    }

    // Copies every source file onto the card; one line says what happened.
    bool Copy(const std::string& folder, std::ostream& out)
    {
        // The folder is checked first. Each file is only tried while no failure has occurred, so
        // the first failure stops the remaining writes.
        std::string failure = FolderProblem(folder);
        std::vector<Earlier> replaced;
        for (const SourceFile& file : files_) {
            if (!failure.empty()) break;
            failure = CopyFile(folder, file, replaced);
        }
        if (!failure.empty()) {
            out << Fill(cli_texts::kCardFailed.In(language_), {folder, failure}) << RollBack(folder, replaced) << '\n';
            return false;
        }
        out << Fill(cli_texts::kCardCopied.In(language_), {folder, Joined(files_, language_)});
        // Files the source lacks are never touched. If the card has them, the success line says
        // they were left alone; a failed exists check counts as no file.
        for (const std::string_view name : {kMenuFileName, kSendFileName}) {
            std::error_code error;
            if (!Copies(name) && std::filesystem::exists(PathFromUtf8(folder) / name, error))
                out << ' ' << Fill(cli_texts::kCardLeftAlone.In(language_), {name});
        }
        out << '\n';
        return true;
    }

private:
    // Writes one file and reads it back; adds it to `replaced` once the card's earlier file
    // is gone. The failure, empty when none.
    std::string CopyFile(const std::string& folder, const SourceFile& file, std::vector<Earlier>& replaced) const
    {
        const CardFile before = ReadCardFileAsIs(folder, file.name);
        // Every problem except Missing counts as an existing file, even one that cannot be read.
        const bool existed = before.problem != CardFileProblem::Missing;
        if (existed && !before.Ok()) {
            // What cannot be read now could not be put back later.
            const std::string_view sizes = file.name == kMenuFileName ? "44, 60, 68" : "1320, 1500";
            return Fill(cli_texts::kCardFileInTheWay.In(language_),
                        {file.name, CardFileProblemText(before, sizes, language_)});
        }
        const std::string path = folder + "/" + std::string(file.name);
        const WriteResult result = WriteFileReplacing(path, file.bytes, fileSystem_);
        if (result.failure == WriteFailure::NotDurable) {
            // The earlier file is gone all the same, so the roll-back must undo this one too.
            replaced.push_back({file.name, existed, before.bytes});
            return Fill(cli_texts::kCopyUnconfirmed.In(language_), {file.name});
        }
        if (!result) {
            // With nothing replaced yet the card keeps its settings; otherwise the roll-back says what became of them.
            return replaced.empty() ? WriteFailureMessage(result, file.name, language_)
                                    : WriteFailureReason(result, file.name, language_);
        }
        // Recorded before the read-back, so that a file that fails verification is still rolled
        // back.
        replaced.push_back({file.name, existed, before.bytes});
        // What was written is compared byte for byte with what is read back. A failed read or any
        // mismatch fails the card.
        const std::optional<std::vector<std::uint8_t>> readBack = ReadWholeFile(path, file.bytes.size());
        if (!readBack || *readBack != file.bytes) return Fill(cli_texts::kCopyUnverified.In(language_), {file.name});
        return {};
    }

    std::string FolderProblem(const std::string& folder) const
    {
        std::error_code error;
        // The error_code form never throws. If the status cannot be taken, exists is false and the
        // card is reported as having no folder.
        const std::filesystem::file_status status = std::filesystem::status(PathFromUtf8(folder), error);
        if (!std::filesystem::exists(status)) return std::string(cli_texts::kCardNoFolder.In(language_));
        if (!std::filesystem::is_directory(status)) return std::string(cli_texts::kCardNotFolder.In(language_));
        return {};
    }

    bool Copies(std::string_view name) const
    {
        for (const SourceFile& file : files_) {
            if (file.name == name) return true;
        }
        return false;
    }

    // Undoes this card's replaced files, newest first, so that a failed card keeps its
    // earlier settings together.
    std::string RollBack(const std::string& folder, const std::vector<Earlier>& replaced) const
    {
        if (replaced.empty()) return {};
        // The first file that cannot be restored ends the roll-back and is named in the line.
        // Older entries in `replaced` are not tried after it.
        for (auto earlier = replaced.rbegin(); earlier != replaced.rend(); ++earlier) {
            const std::string problem = PutBack(folder, *earlier, language_, fileSystem_);
            if (!problem.empty()) return " " + Fill(cli_texts::kNotRestored.In(language_), {earlier->name, problem});
        }
        return " " + std::string(cli_texts::kRestored.In(language_));
    }

    // This is a reference, so the source files must outlive the copier; CopyCommand keeps them for
    // its whole loop.
    const std::vector<SourceFile>& files_;
    const int language_;
    FileSystem& fileSystem_;
};

}  // namespace

int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err)
{
    // Copies through the real file system.
    SystemFileSystem fileSystem;
    return CopyCommand(arguments, models, out, err, fileSystem);
}

int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err,
                FileSystem& fileSystem)
{
    const int language = arguments.language;
    // The first path is the source and the rest are cards, so paths must not be empty.
    const std::optional<std::vector<SourceFile>> files = SourceFiles(arguments.paths.front(), models, language, err);
    if (!files) return kExitFailed;

    CardCopier copier(*files, language, fileSystem);
    // For example, four paths give one source and three cards.
    const std::size_t cards = arguments.paths.size() - 1;
    std::size_t failed = 0;
    for (std::size_t i = 1; i < arguments.paths.size(); ++i) {
        if (!copier.Copy(arguments.paths[i], out)) ++failed;
    }
    out << Fill(cli_texts::kCopySummary.In(language),
                {std::to_string(cards - failed), std::to_string(cards), std::to_string(failed)})
        << '\n';
    return failed == 0 ? kExitOk : kExitFailed;
}
