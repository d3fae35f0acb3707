/*
 * Compares the settings of two cards file by file. DiffCommand reads both cards with the same
 * optional --model and stops if either folder is unusable. One FileComparer then compares menu.dat
 * and then CFG.BIN. For each file, the comparer gathers the keys of both sides in first-seen order
 * and prints each key whose shown values differ, hiding secret values unless asked. When no
 * setting differs, it still compares the bytes outside the settings. Time stamps are left out of
 * both checks unless --all is given.
 */
#include <algorithm>
#include <string>

#include "cli/card.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/merged_settings.h"
#include "cli/setting_text.h"
#include "cli/time_stamps.h"
#include "platform/terminal_text.h"

namespace {

using cli_texts::Fill;

// Linear search by key; returns nullptr when that side lacks the setting.
const MergedSetting* Find(const MergedSettings& settings, const std::string& key)
{
    const auto found = std::find_if(settings.begin(), settings.end(), [&](const MergedSetting& s) { return s.key == key; });
    return found == settings.end() ? nullptr : &*found;
}

// A setting is secret if any of its variants is secret; a missing setting is not.
bool IsSecret(const MergedSetting* setting)
{
    return setting && std::any_of(setting->variants.begin(), setting->variants.end(),
                                  [](const SettingVariant& variant) { return variant.secret; });
}

class FileComparer {
public:
    FileComparer(const Arguments& arguments, std::ostream& out, std::ostream& err)
        : showSecrets_(arguments.showSecrets), all_(arguments.all), language_(arguments.language), out_(out), err_(err)
    {
    }

    // Lists the settings of one file that differ; returns how many do, or -1 when the
    // file cannot be compared.
    int Compare(const CardSettingsFile& a, const CardSettingsFile& b)
    {
        // When neither card has the file, nothing is compared and no difference is counted.
        if (a.Absent() && b.Absent()) return 0;
        // A file that is present but cannot be shown makes the whole comparison fail with -1, even
        // if the other side is fine.
        for (const auto& [file, side] : {std::pair{&a, "A"}, std::pair{&b, "B"}}) {
            if (!file->Absent() && !file->Shown()) {
                err_ << Fill(cli_texts::kDiffCannotCompare.In(language_), {file->name, side, file->problem}) << '\n';
                return -1;
            }
        }
        // A file present on one side only counts as one difference; its settings are not listed.
        if (a.Absent() != b.Absent()) {
            out_ << Fill(cli_texts::kDiffOnlyIn.In(language_), {a.name, a.Absent() ? "B" : "A"}) << '\n';
            return 1;
        }
        // Different model fits are reported but not counted, and the comparison goes on.
        if (a.models != b.models)
            out_ << Fill(cli_texts::kDiffModels.In(language_), {a.name, ModelNames(a.models), ModelNames(b.models)}) << '\n';

        const MergedSettings settingsA = SettingsOf(a, language_);
        const MergedSettings settingsB = SettingsOf(b, language_);
        int differences = 0;
        std::vector<std::string> keys;
        // Keys come in A's order first, followed by B's keys that A lacks; time stamps are skipped
        // unless --all is given.
        for (const MergedSettings* settings : {&settingsA, &settingsB}) {
            for (const MergedSetting& setting : *settings) {
                if (!all_ && IsTimeStamp(setting.key)) continue;
                if (std::find(keys.begin(), keys.end(), setting.key) == keys.end()) keys.push_back(setting.key);
            }
        }
        std::string lines;
        for (const std::string& key : keys) {
            const MergedSetting* inA = Find(settingsA, key);
            const MergedSetting* inB = Find(settingsB, key);
            // Values are compared with secrets shown, so two hidden passwords that differ are
            // still counted even though they are printed hidden.
            const std::string valueA = Value(inA, true);
            const std::string valueB = Value(inB, true);
            if (valueA == valueB) continue;
            ++differences;
            // The key came from at least one side, so at least one of inA and inB is not null.
            const std::string& name = (inA ? inA : inB)->variants.front().name;
            if ((IsSecret(inA) || IsSecret(inB)) && !showSecrets_) {
                lines += Fill(cli_texts::kDiffSecret.In(language_), {name}) + '\n';
            } else {
                lines += Fill(cli_texts::kDiffChange.In(language_), {name, Value(inA, showSecrets_), Value(inB, showSecrets_)}) + '\n';
            }
        }
        if (differences > 0) {
            out_ << a.name << (language_ == kChinese ? "：\n" : ":\n") << lines;
        } else if (!SameBytes(a, b)) {
            out_ << Fill(cli_texts::kDiffOnlyReserved.In(language_), {a.name, std::to_string(DifferingBytes(a, b))}) << '\n';
        }
        return differences;
    }

    bool SameBytes(const CardSettingsFile& a, const CardSettingsFile& b) const { return Compared(a) == Compared(b); }

private:
    // The bytes compared: all of them, or all but the time stamps.
    std::vector<std::uint8_t> Compared(const CardSettingsFile& file) const
    {
        return all_ ? file.plain : WithoutTimeStamps(file);
    }

    std::string Value(const MergedSetting* setting, bool showSecrets) const
    {
        if (!setting) return std::string(cli_texts::kDiffMissingSetting.In(language_));
        return SettingLine(*setting, showSecrets, language_);
    }

    std::size_t DifferingBytes(const CardSettingsFile& fileA, const CardSettingsFile& fileB) const
    {
        const std::vector<std::uint8_t> a = Compared(fileA);
        const std::vector<std::uint8_t> b = Compared(fileB);
        // Counts the length difference plus the mismatches in the common part. For example, 60
        // against 68 bytes with 2 mismatches in the first 60 gives 8 + 2 = 10.
        std::size_t count = std::max(a.size(), b.size()) - std::min(a.size(), b.size());
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) count += a[i] != b[i];
        return count;
    }

    const bool showSecrets_;
    const bool all_;
    const int language_;
    std::ostream& out_;
    std::ostream& err_;
};

}  // namespace

int DiffCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err)
{
    const int language = arguments.language;
    // The same given model, or none, applies to both cards.
    const CameraModel* given = FindModel(models, arguments.model);
    const Card a = ReadCard(arguments.paths[0], models, given, language);
    const Card b = ReadCard(arguments.paths[1], models, given, language);
    bool readable = true;
    // Both folders are checked and reported before returning, so a user sees every unusable folder
    // at once.
    for (const Card* card : {&a, &b}) {
        if (card->folderProblem.empty()) continue;
        err << Fill(cli_texts::kCardFolderProblem.In(language), {platform::TerminalSafe(card->folder), card->folderProblem})
            << '\n';
        readable = false;
    }
    if (!readable) return kExitUnreadable;
    out << Fill(cli_texts::kDiffHeader.In(language), {platform::TerminalSafe(a.folder), platform::TerminalSafe(b.folder)})
        << '\n';

    FileComparer comparer(arguments, out, err);
    const int menuDifferences = comparer.Compare(a.menu, b.menu);
    const int sendDifferences = comparer.Compare(a.send, b.send);
    // If either file cannot be compared, the result is the unreadable status, even when the other
    // file showed differences.
    if (menuDifferences < 0 || sendDifferences < 0) return kExitUnreadable;
    const int differences = menuDifferences + sendDifferences;
    // If only bytes outside the settings differ, differences is 0 but SameBytes is false. The
    // output then says "0 settings differ." and the status is 1.
    if (differences == 0 && comparer.SameBytes(a.menu, b.menu) && comparer.SameBytes(a.send, b.send)) {
        out << cli_texts::kDiffSame.In(language) << '\n';
        return kExitOk;
    }
    out << Fill(cli_texts::kDiffCount.In(language), {std::to_string(differences)}) << '\n';
    return kExitFailed;
}
