/*
 * Checks how locale strings and locale environment variables become numeric language ids. Each
 * Chinese region keeps its own id, and every other locale, including "C" and the empty string,
 * gives English. The environment test builds a fixed table of the four variables, then has
 * LanguageIdFromEnvironment read them through a lookup callback.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/language_id.h"

TEST(LanguageIdTest, ChineseVariantsKeepTheirOwnIdsAndEverythingElseIsEnglish)
{
    struct Case {
        const char* locale;
        std::uint16_t id;
    };
    // Pairs a locale string with the id it must give. The suffix after the dot plays no part:
    // "zh_CN" and "zh_CN.UTF-8" give the same id.
    for (const Case& c : {Case{"zh_CN.UTF-8", 0x0804}, Case{"zh_CN", 0x0804}, Case{"zh_TW.UTF-8", 0x0404},
                          Case{"zh_HK", 0x0C04}, Case{"en_GB.UTF-8", platform::kLanguageIdEnglishUs},
                          Case{"C", platform::kLanguageIdEnglishUs}, Case{"", platform::kLanguageIdEnglishUs}}) {
        EXPECT_EQ(platform::LanguageIdFromLocale(c.locale), c.id) << c.locale;
    }
}

TEST(LanguageIdTest, TheEnvironmentChoosesAsGettextDoes)
{
    struct Case {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        std::optional<std::uint16_t> id;
    };
    // A non-empty LC_ALL beats LC_MESSAGES, which beats LANG, and an empty LC_ALL counts as unset.
    // LANGUAGE is read only once a locale other than C is set, and its first entry wins. With no
    // locale at all the result is nullopt, even when LANGUAGE is set.
    const Case cases[] = {
        {nullptr, "zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", 0x0804},
        {nullptr, "", "zh_CN.UTF-8", "en_GB.UTF-8", 0x0804},
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", 0x0404},
        {nullptr, nullptr, "en_US.UTF-8", "zh_CN.UTF-8", platform::kLanguageIdEnglishUs},
        {"zh_CN:en", nullptr, nullptr, "en_US.UTF-8", 0x0804},
        {"en_GB:zh_CN", "zh_CN.UTF-8", nullptr, nullptr, platform::kLanguageIdEnglishUs},
        {"zh_CN", nullptr, nullptr, "C", platform::kLanguageIdEnglishUs},  // a C locale ignores LANGUAGE
        {"zh_CN", nullptr, nullptr, "C.UTF-8", platform::kLanguageIdEnglishUs},
        {"zh_CN", nullptr, nullptr, nullptr, std::nullopt},
        {nullptr, nullptr, nullptr, nullptr, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::map<std::string, const char*> environment = {
            {"LANGUAGE", c.language}, {"LC_ALL", c.all}, {"LC_MESSAGES", c.messages}, {"LANG", c.lang}};
        // environment.at throws std::out_of_range for any other name, so the function under test
        // may ask only for these four variables.
        const auto lookup = [&](const char* name) { return environment.at(name); };
        EXPECT_EQ(platform::LanguageIdFromEnvironment(lookup), c.id)
            << (c.language ? c.language : "-") << ' ' << (c.lang ? c.lang : "-");
    }
}
