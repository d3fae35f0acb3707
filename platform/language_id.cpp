/*
 * Maps POSIX locale names to numeric language ids and picks the locale that governs messages from
 * the environment. Chinese regions are recognised by name prefix, and every other name maps to
 * English. The environment lookup is passed in, and the overload without one reads the process
 * environment through getenv.
 */
#include "platform/language_id.h"

#include <array>
#include <cstdlib>
#include <string>
#include <utility>

#include "platform/host.h"

namespace platform {

std::uint16_t LanguageIdFromLocale(std::string_view localeName)
{
    static constexpr std::array<std::pair<std::string_view, std::uint16_t>, 5> kChinese{{
        {"zh_CN", kLanguageIdChineseSimplified},
        {"zh_TW", kLanguageIdChineseTaiwan},
        {"zh_HK", kLanguageIdChineseHongKong},
        {"zh_SG", 0x1004},
        {"zh_MO", 0x1404},
    }};
    for (const auto& [prefix, id] : kChinese) {
        // A prefix match, so "zh_TW.Big5" gives kLanguageIdChineseTaiwan, while a bare "zh" falls
        // through to English.
        if (localeName.starts_with(prefix)) return id;
    }
    return kLanguageIdEnglishUs;
}

std::optional<std::uint16_t> LanguageIdFromEnvironment(const EnvironmentLookup& lookup)
{
    const auto value = [&](const char* name) -> std::string_view {
        const char* found = lookup(name);
        return found ? found : "";
    };
    std::string_view locale;
    // The first non-empty variable wins; a variable set to an empty string counts as unset.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = value(name);
        if (!locale.empty()) break;
    }
    const bool plainC = locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX";
    const std::string_view languages = value("LANGUAGE");
    // "zh_TW:en" gives "zh_TW"; with no colon, find returns npos and substr keeps the whole value.
    const std::string_view preferred = languages.substr(0, languages.find(':'));
    if (!plainC && !preferred.empty()) return LanguageIdFromLocale(preferred);
    // LANGUAGE alone never decides, since an empty locale counts as plain C.
    if (locale.empty()) return std::nullopt;
    return LanguageIdFromLocale(locale);
}

std::optional<std::uint16_t> LanguageIdFromEnvironment()
{
    return LanguageIdFromEnvironment([](const char* name) -> const char* { return std::getenv(name); });
}

}  // namespace platform
