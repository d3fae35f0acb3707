/*
 * Dispatches the command line. Arguments are parsed first and may change the language. Then come,
 * in order, parse errors, the version, general help, the command lookup, per-command help, the
 * path count check and the model name check. Each problem ends in a usage message on err with
 * kExitUsage, before the command's run function is called with the known models.
 */
#include "cli/cli_texts.h"
#include "cli/commands.h"
#include "platform/terminal_text.h"

namespace {

using cli_texts::Fill;

// fewestPaths and mostPaths bound the path count inclusively; help refers to a text with static
// storage.
struct CommandSpec {
    std::string_view name;
    std::size_t fewestPaths;
    std::size_t mostPaths;
    TextPair paths;  // what the command needs, for the complaint
    const TextPair& help;
    int (*run)(const Arguments&, std::span<const CameraModel>, std::ostream&, std::ostream&);
};

// The largest size_t, so a command with this bound accepts any number of paths.
constexpr std::size_t kAny = static_cast<std::size_t>(-1);

const CommandSpec* FindCommand(std::string_view name)
{
    // Static, so the pointer returned to RunCli stays valid after the call.
    static constexpr std::array<CommandSpec, 3> kCommands{{
        {"show", 1, 1, {"一个卡文件夹", "one CARD_DIR"}, cli_texts::kShowHelp, ShowCommand},
        {"copy", 2, kAny, {"一个源文件夹和至少一个卡文件夹", "SOURCE_DIR and at least one CARD_DIR"}, cli_texts::kCopyHelp, CopyCommand},
        {"diff", 2, 2, {"两个文件夹", "DIR_A and DIR_B"}, cli_texts::kDiffHelp, DiffCommand},
    }};
    for (const CommandSpec& command : kCommands) {
        if (command.name == name) return &command;
    }
    return nullptr;
}

int Usage(const std::string& problem, int language, std::ostream& err)
{
    err << problem << ' ' << cli_texts::kSeeHelp.In(language) << '\n';
    return kExitUsage;
}

}  // namespace

int RunCli(const std::vector<std::string>& argumentList, std::ostream& out, std::ostream& err, int language)
{
    const Arguments arguments = ParseArguments(argumentList, language);
    // An explicit language option overrides the one chosen from the environment.
    language = arguments.language;
    if (!arguments.error.empty()) return Usage(arguments.error, language, err);
    if (arguments.version) {
        out << "trailcam-cli " << TRAILCAM_VERSION << '\n';
        return kExitOk;
    }
    if (arguments.command.empty()) {
        (arguments.help ? out : err) << cli_texts::kHelp.In(language);
        return arguments.help ? kExitOk : kExitUsage;
    }
    const CommandSpec* command = FindCommand(arguments.command);
    // The unknown name is passed through TerminalSafe before it is echoed.
    if (!command) return Usage(Fill(cli_texts::kUnknownCommand.In(language), {platform::TerminalSafe(arguments.command)}), language, err);
    if (arguments.help) {
        out << command->help.In(language);
        return kExitOk;
    }
    // Example: copy with one path fails 1 < 2, and show with two paths fails 2 > 1.
    if (arguments.paths.size() < command->fewestPaths || arguments.paths.size() > command->mostPaths) {
        return Usage(Fill(cli_texts::kWrongPathCount.In(language), {command->name, command->paths.In(language)}), language, err);
    }

    const std::vector<CameraModel> models = KnownModels();
    // An unknown model is rejected before any command runs, and the message lists every known
    // model name.
    if (!arguments.model.empty() && !FindModel(models, arguments.model)) {
        std::vector<const CameraModel*> all;
        for (const CameraModel& model : models) all.push_back(&model);
        return Usage(Fill(cli_texts::kUnknownModel.In(language), {platform::TerminalSafe(arguments.model), ModelNames(all)}), language, err);
    }
    return command->run(arguments, models, out, err);
}
