#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The numeric language id of a locale name such as "zh_CN.UTF-8"; English for anything unknown.
std::uint16_t LanguageIdFromLocale(std::string_view localeName);

}  // namespace platform
