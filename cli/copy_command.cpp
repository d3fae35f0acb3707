#include <sys/stat.h>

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
#include "core/file_system.h"
#include "pages/write_failure_text.h"
#include "platform/terminal_text.h"

namespace {

using cli_texts::Fill;

struct SourceFile {
    std::string_view name;
    std::vector<std::uint8_t> bytes;  // exactly as on the source card
};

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
    const Card source = ReadCard(folder, models, nullptr, language);
    for (const CardSettingsFile* file : {&source.menu, &source.send}) {
        if (!file->Absent() && !file->Shown()) {
            err << Fill(cli_texts::kSourceProblem.In(language), {platform::TerminalSafe(folder), file->name, file->problem})
                << '\n';
            return std::nullopt;
        }
    }
    if (source.filesDisagree) {
        err << Fill(cli_texts::kSourceDisagree.In(language),
                    {platform::TerminalSafe(folder), ModelNames(source.menu.models), ModelNames(source.send.models)})
            << '\n';
        return std::nullopt;
    }
    std::vector<SourceFile> files;
    for (const CardSettingsFile* file : {&source.menu, &source.send}) {
        if (file->Shown()) files.push_back({file->name, file->file.bytes});
    }
    if (files.empty()) {
        err << Fill(cli_texts::kSourceNothing.In(language), {platform::TerminalSafe(folder)}) << '\n';
        return std::nullopt;
    }
    return files;
}

// Who may read a file on a card it is new to: CFG.BIN holds passwords.
NewFileAccess AccessFor(std::string_view name)
{
    return name == kSendFileName ? NewFileAccess::OwnerOnly : NewFileAccess::Everyone;
}

// One source file and what the card held under its name before the copy.
struct CardName {
    const SourceFile& source;
    CardFile before;
    bool Existed() const { return before.problem != CardFileProblem::Missing; }
};

bool SameFolder(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

class CardCopier {
public:
    CardCopier(const std::vector<SourceFile>& files, int language, FileSystem& fileSystem)
        : files_(files), language_(language), fileSystem_(fileSystem)
    {
    }

    // Copies every source file onto the card; one line says what happened and, when it
    // failed, what the card holds now.
    bool Copy(const std::string& folder, std::ostream& out, std::ostream& err)
    {
        const std::string shown = platform::TerminalSafe(folder);
        struct stat opened {};
        if (const std::string problem = FolderProblem(folder, opened); !problem.empty()) {
            err << Fill(cli_texts::kCardFailed.In(language_), {shown, problem}) << '\n';
            return false;
        }
        std::vector<CardName> names;
        for (const SourceFile& file : files_) names.push_back({file, ReadCardFileAsIs(folder, file.name)});

        std::string failure;
        bool folderLost = false;  // said by the failure itself
        std::vector<const CardName*> replaced;
        for (const CardName& name : names) {
            // Each write holds to the folder it opens; this holds them all to the card's.
            if (!StillThere(folder, opened)) break;
            failure = CopyFile(folder, name, replaced, folderLost);
            if (!failure.empty()) break;
        }
        if (failure.empty() && StillThere(folder, opened)) {
            out << Fill(cli_texts::kCardCopied.In(language_), {shown, Joined(files_, language_)});
            for (const std::string_view name : {kMenuFileName, kSendFileName}) {
                std::error_code error;
                if (!Copies(name) && std::filesystem::exists(PathFromUtf8(folder) / name, error))
                    out << ' ' << Fill(cli_texts::kCardLeftAlone.In(language_), {name});
            }
            out << '\n';
            return true;
        }
        if (failure.empty()) {
            failure = Fill(cli_texts::kHoldsUnknown.In(language_), {shown});
            folderLost = true;
        }
        err << Fill(cli_texts::kCardFailed.In(language_), {shown, failure});
        err << Aftermath(folder, opened, names, replaced, folderLost) << '\n';
        return false;
    }

private:
    // Writes one file, which the writer reads back; adds it to `replaced` once the card's
    // earlier file may be gone. The failure, empty when none; `folderLost` when it says
    // that the folder's path led elsewhere by the end.
    std::string CopyFile(const std::string& folder, const CardName& name, std::vector<const CardName*>& replaced,
                         bool& folderLost) const
    {
        const SourceFile& file = name.source;
        if (name.Existed() && !name.before.Ok()) {
            // What cannot be read now could not be put back later.
            const std::string_view sizes = file.name == kMenuFileName ? "44, 60, 68" : "1320, 1500";
            return Fill(cli_texts::kCardFileInTheWay.In(language_),
                        {file.name, CardFileProblemText(name.before, sizes, language_)});
        }
        const std::string path = folder + "/" + std::string(file.name);
        const WriteResult result = WriteFileReplacing(path, file.bytes, fileSystem_, AccessFor(file.name));
        if (!result.EarlierFileKept()) replaced.push_back(&name);
        if (result) return {};
        folderLost = result.failure == WriteFailure::CardRemovedWhileWriting ||
                     result.failure == WriteFailure::FolderReplaced;
        if (result.failure == WriteFailure::NotDurable) {
            return Fill(cli_texts::kCopyUnconfirmed.In(language_), {file.name});
        }
        return WriteFailureReason(result, file.name, platform::TerminalSafe(folder), language_);
    }

    // After a failure: the earlier files put back, then what the card holds, checked file
    // by file. Neither once the folder's path leads elsewhere, where both would be about
    // another folder than the card's; then that is said, unless the failure said it.
    std::string Aftermath(const std::string& folder, const struct stat& opened, const std::vector<CardName>& names,
                          const std::vector<const CardName*>& replaced, bool folderLost) const
    {
        const std::string unknown = " " + Fill(cli_texts::kHoldsUnknown.In(language_), {platform::TerminalSafe(folder)});
        if (!StillThere(folder, opened)) return folderLost ? std::string() : unknown;
        std::string said;
        for (auto name = replaced.rbegin(); name != replaced.rend(); ++name) {
            const std::string problem = PutBack(folder, **name);
            if (!problem.empty()) {
                said += " " + Fill(cli_texts::kNotRestored.In(language_), {(*name)->source.name, problem});
            }
        }
        const std::string holdings = Holdings(folder, names);
        if (!StillThere(folder, opened)) return said + unknown;
        return said + " " + holdings;
    }

    // Puts back what the card held before; the reason when it could not be, empty when it was.
    std::string PutBack(const std::string& folder, const CardName& name) const
    {
        const std::string path = folder + "/" + std::string(name.source.name);
        if (!name.Existed()) {
            if (fileSystem_.Unlink(path) == 0 || errno == ENOENT) return {};
            return std::string(std::strerror(errno)) + (language_ == kChinese ? "。" : ".");
        }
        const WriteResult result =
            WriteFileReplacing(path, name.before.bytes, fileSystem_, AccessFor(name.source.name));
        if (result) return {};
        return WriteFailureReason(result, name.source.name, platform::TerminalSafe(folder), language_);
    }

    // "On the card now:" each file as it is compared with the copied one and the one
    // the card held before, then whether the card's settings are as before.
    std::string Holdings(const std::string& folder, const std::vector<CardName>& names) const
    {
        std::string list;
        bool unchanged = true;
        for (const CardName& name : names) {
            const CardFile now = ReadCardFileAsIs(folder, name.source.name);
            const TextPair* phrase = &cli_texts::kHoldsOther;
            if (now.problem == name.before.problem && now.bytes == name.before.bytes) {
                phrase = name.Existed() ? &cli_texts::kHoldsAsBefore : &cli_texts::kHoldsNoneAsBefore;
            } else if (now.Ok() && now.bytes == name.source.bytes) {
                phrase = &cli_texts::kHoldsCopied;
            } else if (now.problem == CardFileProblem::Missing) {
                phrase = &cli_texts::kHoldsGone;
            } else if (now.problem == CardFileProblem::Unreadable || now.problem == CardFileProblem::NoPermission) {
                phrase = &cli_texts::kHoldsUnreadable;  // what it holds is not known, so nothing is claimed
            }
            unchanged = unchanged && (phrase == &cli_texts::kHoldsAsBefore || phrase == &cli_texts::kHoldsNoneAsBefore);
            if (!list.empty()) list += cli_texts::kHoldsSeparator.In(language_);
            list += Fill(phrase->In(language_), {name.source.name});
        }
        const TextPair& conclusion = unchanged ? cli_texts::kHoldsUnchanged : cli_texts::kHoldsChanged;
        return Fill(cli_texts::kHoldsNow.In(language_), {list}) + (language_ == kChinese ? "" : " ") +
               std::string(conclusion.In(language_));
    }

    // Why the card's folder cannot be used, empty when it can; `status` tells it apart later.
    std::string FolderProblem(const std::string& folder, struct stat& status) const
    {
        if (fileSystem_.Status(folder, status) != 0) {
            switch (errno) {
            case ENOENT: return std::string(cli_texts::kCardNoFolder.In(language_));
            case ENOTDIR: return std::string(cli_texts::kCardNotFolder.In(language_));
            case ENAMETOOLONG: return std::string(cli_texts::kCardPathTooLong.In(language_));
            default: return Fill(cli_texts::kCardFolderUnusable.In(language_), {std::strerror(errno)});
            }
        }
        if (!S_ISDIR(status.st_mode)) return std::string(cli_texts::kCardNotFolder.In(language_));
        return {};
    }

    // Whether the folder's path still leads to the folder the copy began in: an unmounted
    // card leaves its empty mount point behind, and a swapped path another folder.
    bool StillThere(const std::string& folder, const struct stat& opened) const
    {
        struct stat now {};
        return fileSystem_.Status(folder, now) == 0 && SameFolder(now, opened);
    }

    bool Copies(std::string_view name) const
    {
        for (const SourceFile& file : files_) {
            if (file.name == name) return true;
        }
        return false;
    }

    const std::vector<SourceFile>& files_;
    const int language_;
    FileSystem& fileSystem_;
};

}  // namespace

int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err)
{
    SystemFileSystem fileSystem;
    return CopyCommand(arguments, models, out, err, fileSystem);
}

int CopyCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err,
                FileSystem& fileSystem)
{
    const int language = arguments.language;
    const std::string& source = arguments.paths.front();
    if (const std::string problem = CardFolderProblem(source, language); !problem.empty()) {
        err << Fill(cli_texts::kCardFolderProblem.In(language), {platform::TerminalSafe(source), problem}) << '\n';
        return kExitUnreadable;
    }
    const std::optional<std::vector<SourceFile>> files = SourceFiles(source, models, language, err);
    if (!files) return kExitFailed;

    CardCopier copier(*files, language, fileSystem);
    const std::size_t cards = arguments.paths.size() - 1;
    std::size_t failed = 0;
    for (std::size_t i = 1; i < arguments.paths.size(); ++i) {
        if (!copier.Copy(arguments.paths[i], out, err)) ++failed;
    }
    out << Fill(cli_texts::kCopySummary.In(language),
                {std::to_string(cards - failed), std::to_string(cards), std::to_string(failed)})
        << '\n';
    return failed == 0 ? kExitOk : kExitFailed;
}
