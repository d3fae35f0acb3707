#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// The numeric language id of a locale name such as "zh_CN.UTF-8"; English for anything unknown.
std::uint16_t LanguageIdFromLocale(std::string_view localeName);

// Looks an environment variable up; null when it is not set.
using EnvironmentLookup = std::function<const char*(const char*)>;

// The language id of the messages locale, as the C library and gettext choose it:
// LC_ALL, else LC_MESSAGES, else LANG; LANGUAGE's first entry goes before them unless
// that locale is "C" or "POSIX". Nothing when none of them is set.
std::optional<std::uint16_t> LanguageIdFromEnvironment(const EnvironmentLookup& lookup);
std::optional<std::uint16_t> LanguageIdFromEnvironment();

}  // namespace platform
