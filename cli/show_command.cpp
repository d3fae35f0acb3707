/*
 * Implements the show command. It reads the card once with ReadCard and stops with kExitUnreadable
 * when the card folder itself fails. Otherwise it prints the card, its model, and both settings
 * files (menu first, then send), either as text lines or as one JSON object on `out`. Files that
 * exist but could not be shown are always reported on `err`, whichever form was chosen. The exit
 * code is kExitOk only when a file was shown and neither file carries a problem.
 */
#include <string>

#include "cli/card.h"
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "cli/json_writer.h"
#include "cli/merged_settings.h"
#include "cli/setting_text.h"
#include "platform/terminal_text.h"

namespace {

using cli_texts::Fill;

std::string ModelLine(const Card& card, int language)
{
    // When the two files point at different models, the line names both files' model lists, and
    // the card's model set is not used.
    if (card.filesDisagree)
        return Fill(cli_texts::kModelFilesDisagree.In(language), {ModelNames(card.menu.models), ModelNames(card.send.models)});
    if (card.models.empty()) return std::string(cli_texts::kModelUnknown.In(language));
    const std::string names = ModelNames(card.models);
    // Order matters: a model given on the command line is called given even when several names are
    // listed. Otherwise one candidate is inferred and more than one is ambiguous.
    if (card.modelGiven) return Fill(cli_texts::kModelGiven.In(language), {names});
    if (card.models.size() == 1) return Fill(cli_texts::kModelInferred.In(language), {names});
    return Fill(cli_texts::kModelAmbiguous.In(language), {names});
}

// A file that cannot be shown is left to ReportUnreadable; one not on the card is a result.
void PrintFile(const CardSettingsFile& file, bool showSecrets, int language, std::ostream& out)
{
    if (file.Absent()) {
        out << Fill(cli_texts::kFileProblem.In(language), {file.name, cli_texts::kFileMissing.In(language)}) << '\n';
        return;
    }
    if (!file.Shown()) return;
    out << Fill(cli_texts::kFileShown.In(language), {file.name, std::to_string(file.plain.size())}) << '\n';
    // Chinese labels take the full-width colon with no space, and every other language gets ": ".
    const std::string_view separator = language == kChinese ? "：" : ": ";
    for (const MergedSetting& setting : SettingsOf(file, language)) {
        out << "  " << setting.variants.front().name << separator << SettingLine(setting, showSecrets, language) << '\n';
    }
}

// The files that could not be read are errors: said on `err` in either output form.
void ReportUnreadable(const Card& card, int language, std::ostream& err)
{
    // Absent files are skipped here because PrintFile or PrintJsonFile already gave them as a
    // normal result.
    for (const CardSettingsFile* file : {&card.menu, &card.send}) {
        if (!file->Absent() && !file->Shown())
            err << Fill(cli_texts::kFileProblem.In(language), {file->name, file->problem}) << '\n';
    }
}

std::string JsonNames(const std::vector<const CameraModel*>& models)
{
    std::string json = "[";
    for (const CameraModel* model : models) {
        // A size above 1 means something follows the opening bracket, so every name but the first
        // gets a separator. An empty list gives "[]".
        if (json.size() > 1) json += ", ";
        json += JsonString(model->name);
    }
    return json + "]";
}

std::string JsonVariant(const SettingVariant& variant, bool showSecrets)
{
    std::string json = "\"name\": " + JsonString(variant.name) + ", \"value\": " + JsonString(PrintedValue(variant, showSecrets));
    // The "secret" member appears only for passwords. The value is already masked unless secrets
    // are shown, and an empty password stays "".
    if (variant.secret) json += ", \"secret\": true";
    return json;
}

void PrintJsonFile(const CardSettingsFile& file, bool showSecrets, int language, std::ostream& out)
{
    out << "    {\"file\": " << JsonString(file.name) << ", ";
    if (file.Absent()) {
        out << "\"status\": \"absent\"}";
        return;
    }
    if (!file.Shown()) {
        out << "\"status\": \"error\", \"reason\": " << JsonString(file.problem) << "}";
        return;
    }
    out << "\"status\": \"shown\", \"size\": " << file.plain.size() << ", \"settings\": [";
    bool first = true;
    for (const MergedSetting& setting : SettingsOf(file, language)) {
        // The comma goes before every setting after the first, so the array never has a trailing
        // comma. With no settings it closes as "[\n    ]}".
        out << (first ? "\n" : ",\n") << "      {\"key\": " << JsonString(setting.key) << ", ";
        first = false;
        if (setting.settled) {
            out << JsonVariant(setting.variants.front(), showSecrets) << "}";
            continue;
        }
        // When models differ, "value" is null and by_model holds one object per variant with its
        // model names, name and value.
        out << "\"name\": " << JsonString(setting.variants.front().name) << ", \"value\": null, \"by_model\": [";
        for (std::size_t i = 0; i < setting.variants.size(); ++i) {
            const SettingVariant& variant = setting.variants[i];
            out << (i == 0 ? "" : ", ") << "{\"models\": " << JsonNames(variant.models) << ", "
                << JsonVariant(variant, showSecrets) << "}";
        }
        out << "]}";
    }
    out << "\n    ]}";
}

void PrintJson(const Card& card, bool showSecrets, int language, std::ostream& out)
{
    // A model name is written only for exactly one candidate. With none or several it is null and
    // the candidates list carries them.
    const bool settled = card.models.size() == 1;
    out << "{\n  \"card\": " << JsonString(card.folder) << ",\n";
    out << "  \"model\": {\"name\": " << (settled ? JsonString(card.models.front()->name) : "null")
        << ", \"given\": " << (card.modelGiven ? "true" : "false") << ", \"candidates\": " << JsonNames(card.models)
        << ", \"files_disagree\": " << (card.filesDisagree ? "true" : "false") << "},\n";
    out << "  \"files\": [\n";
    // PrintJsonFile writes no trailing newline, so the ",\n" here and the closing text keep the
    // two file entries well formed.
    PrintJsonFile(card.menu, showSecrets, language, out);
    out << ",\n";
    PrintJsonFile(card.send, showSecrets, language, out);
    out << "\n  ]\n}\n";
}

}  // namespace

int ShowCommand(const Arguments& arguments, std::span<const CameraModel> models, std::ostream& out, std::ostream& err)
{
    const int language = arguments.language;
    // Only the first path is used, and the model looked up from the arguments is handed to
    // ReadCard.
    const Card card = ReadCard(arguments.paths.front(), models, FindModel(models, arguments.model), language);
    if (!card.folderProblem.empty()) {
        err << Fill(cli_texts::kCardFolderProblem.In(language), {platform::TerminalSafe(card.folder), card.folderProblem})
            << '\n';
        return kExitUnreadable;
    }
    if (arguments.json) {
        PrintJson(card, arguments.showSecrets, language, out);
    } else {
        out << Fill(cli_texts::kCardLine.In(language), {platform::TerminalSafe(card.folder)}) << '\n';
        out << ModelLine(card, language) << '\n';
        PrintFile(card.menu, arguments.showSecrets, language, out);
        PrintFile(card.send, arguments.showSecrets, language, out);
    }
    // Runs after either output form so that unreadable files reach `err` without mixing into the
    // JSON on `out`.
    ReportUnreadable(card, language, err);
    const bool anyShown = card.menu.Shown() || card.send.Shown();
    // One file with a problem makes the run kExitFailed even when the other file was shown.
    const bool anyFailed = !card.menu.problem.empty() || !card.send.problem.empty();
    return anyShown && !anyFailed ? kExitOk : kExitFailed;
}
