#include <gtest/gtest.h>

#include "platform/host.h"
#include "platform/language_id.h"

TEST(LanguageIdTest, ChineseVariantsKeepTheirOwnIdsAndEverythingElseIsEnglish)
{
    struct Case {
        const char* locale;
        std::uint16_t id;
    };
    for (const Case& c : {Case{"zh_CN.UTF-8", 0x0804}, Case{"zh_CN", 0x0804}, Case{"zh_TW.UTF-8", 0x0404},
                          Case{"zh_HK", 0x0C04}, Case{"en_GB.UTF-8", platform::kLanguageIdEnglishUs},
                          Case{"C", platform::kLanguageIdEnglishUs}, Case{"", platform::kLanguageIdEnglishUs}}) {
        EXPECT_EQ(platform::LanguageIdFromLocale(c.locale), c.id) << c.locale;
    }
}
