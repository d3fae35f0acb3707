#include "platform/language_id.h"

#include <array>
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
        if (localeName.starts_with(prefix)) return id;
    }
    return kLanguageIdEnglishUs;
}

}  // namespace platform
