#include "cli/setting_text.h"

#include <cstdio>

#include "cli/cli_texts.h"

namespace {

constexpr std::string_view kMask = "********";

// A card's text fields can hold any bytes; control characters would steer the terminal
// instead of being shown, so they are written out as \xNN.
std::string Printable(std::string_view text)
{
    std::string printable;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
            printable += escaped;
        } else {
            printable += c;
        }
    }
    return printable;
}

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
        return value.empty() ? std::string(cli_texts::kEmpty.In(language)) : Printable(value);
    };
    if (setting.settled) return shown(setting.variants.front());
    std::string line;
    for (const SettingVariant& variant : setting.variants) {
        if (!line.empty()) line += "; ";
        if (variant.name != setting.variants.front().name) line += variant.name + ": ";
        line += shown(variant) + " [" + ModelNames(variant.models) + "]";
    }
    return line;
}
