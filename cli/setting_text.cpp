#include "cli/setting_text.h"

#include <algorithm>
#include <cstdio>

#include "cli/cli_texts.h"
#include "cli/utf8.h"

namespace {

constexpr std::string_view kMask = "********";

// A card's text fields can hold any bytes. Control characters (C0, DEL and the C1 ones
// from U+0080) would steer the terminal instead of being shown, and broken UTF-8 would
// garble it, so each of their bytes is written out as \xNN.
std::string Printable(std::string_view text)
{
    std::string printable;
    while (!text.empty()) {
        std::size_t length = Utf8SequenceLength(text);
        const auto lead = static_cast<unsigned char>(text[0]);
        const bool control = lead < 0x20 || lead == 0x7F || IsC1Control(text.substr(0, length));
        if (length != 0 && !control) {
            printable += text.substr(0, length);
        } else {
            length = std::max<std::size_t>(length, 1);
            for (std::size_t i = 0; i < length; ++i) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[i]));
                printable += escaped;
            }
        }
        text.remove_prefix(length);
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
