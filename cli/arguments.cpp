/*
 * Parses the command line in two passes. The first looks only at --lang, so the language is
 * settled before anything else is judged. The second collects the command, its options and the
 * paths. Parsing stops at the first error, which is a filled text in that language, and after a
 * bare "--" everything is a command or a path.
 */
#include "cli/arguments.h"

#include <optional>
#include <string_view>

#include "cli/cli_texts.h"
#include "platform/terminal_text.h"

namespace {

using cli_texts::Fill;

// "--name value" or "--name=value": the value, and advances `i` past it.
std::optional<std::string> OptionValue(const std::vector<std::string>& arguments, std::size_t& i, std::string_view name)
{
    const std::string& argument = arguments[i];
    // The joined form needs '=' right after the name, so "--language=x" is not taken for "--lang".
    if (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 && argument[name.size()] == '=')
        return argument.substr(name.size() + 1);
    // A bare name as the last argument has no value: nullopt, and i is not advanced.
    if (argument != name || i + 1 >= arguments.size()) return std::nullopt;
    return arguments[++i];
}

bool IsOption(const std::string& argument, std::string_view name)
{
    return argument == name || (argument.size() > name.size() && argument.compare(0, name.size(), name) == 0 &&
                                argument[name.size()] == '=');
}

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& arguments, int language)
{
    Arguments parsed;
    parsed.language = language;
    // The language first, so that every complaint about the others is in it.
    std::string unknownLanguage;
    bool languageWithoutValue = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == "--") break;
        if (!IsOption(arguments[i], "--lang")) continue;
        const std::optional<std::string> value = OptionValue(arguments, i, "--lang");
        // A later valid value overrides the language, but a missing or unknown value anywhere
        // still ends in an error.
        if (!value) languageWithoutValue = true;
        else if (*value == "zh") parsed.language = kChinese;
        else if (*value == "en") parsed.language = kEnglish;
        else unknownLanguage = *value;
    }
    // From here on complaints use the chosen language, not the environment's.
    language = parsed.language;
    if (languageWithoutValue) {
        parsed.error = Fill(cli_texts::kOptionNeedsValue.In(language), {"--lang"});
        return parsed;
    }
    if (!unknownLanguage.empty()) {
        parsed.error = Fill(cli_texts::kUnknownLanguage.In(language), {platform::TerminalSafe(unknownLanguage)});
        return parsed;
    }

    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && IsOption(argument, "--lang")) {
            // Already handled in the first pass: only skipped here, together with its value.
            OptionValue(arguments, i, "--lang");
        } else if (!optionsEnded && (argument == "--help" || argument == "-h")) {
            parsed.help = true;
        } else if (!optionsEnded && argument == "--version") {
            parsed.version = true;
        } else if (!optionsEnded && argument == "--all" && parsed.command == "diff") {
            parsed.all = true;
        } else if (!optionsEnded && argument == "--json" && parsed.command == "show") {
            parsed.json = true;
        } else if (!optionsEnded && argument == "--show-secrets" && (parsed.command == "show" || parsed.command == "diff")) {
            parsed.showSecrets = true;
        } else if (!optionsEnded && IsOption(argument, "--model") && (parsed.command == "show" || parsed.command == "diff")) {
            const std::optional<std::string> value = OptionValue(arguments, i, "--model");
            if (!value || value->empty()) {
                parsed.error = Fill(cli_texts::kOptionNeedsValue.In(language), {"--model"});
                return parsed;
            }
            parsed.model = *value;
        } else if (!optionsEnded && argument.size() > 1 && argument[0] == '-') {
            parsed.error = Fill(cli_texts::kUnknownOption.In(language), {platform::TerminalSafe(argument)});
            return parsed;
        } else if (parsed.command.empty()) {
            parsed.command = argument;
        } else {
            parsed.paths.push_back(argument);
        }
    }
    return parsed;
}
