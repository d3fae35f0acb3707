/*
 * Turns a merged setting's values into terminal text. PrintedValue decides masking, and
 * SettingLine prints a single value when every model agrees, or otherwise every model group's
 * value with its model names.
 */
#include "cli/setting_text.h"

#include "cli/cli_texts.h"
#include "platform/terminal_text.h"

namespace {

constexpr std::string_view kMask = "********";

}  // namespace

std::string PrintedValue(const SettingVariant& variant, bool showSecrets)
{
    if (variant.secret && !showSecrets && !variant.value.empty()) return std::string(kMask);
    return variant.value;
}

std::string SettingLine(const MergedSetting& setting, bool showSecrets, int language)
{
    const auto shown = [&](const SettingVariant& variant) {
        const std::string value = PrintedValue(variant, showSecrets);
        return value.empty() ? std::string(cli_texts::kEmpty.In(language)) : platform::TerminalSafe(value);
    };
    if (setting.settled) return shown(setting.variants.front());
    std::string line;
    for (const SettingVariant& variant : setting.variants) {
        if (!line.empty()) line += "; ";
        // A variant's own label is prefixed only when it differs from the first variant's label,
        // which PrintFile has already printed before the line.
        if (variant.name != setting.variants.front().name) line += variant.name + ": ";
        line += shown(variant) + " [" + ModelNames(variant.models) + "]";
    }
    return line;
}
