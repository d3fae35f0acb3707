/*
 * Tests the operator name tables: country names and per-country operator names in Chinese and
 * English, how many operator slots a country offers for a model, and the first two entries of the
 * parameter list for each modem capability. Indexes outside the tables give empty text and a count
 * of 0.
 */
#include "pages/wireless/operator_names.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

#include "core/model_codes.h"
#include "core/ui_language.h"

namespace {

using namespace operator_names;

// Country table indexes and capability bytes as the functions under test take them.
constexpr int kFrance = 20;
constexpr int kLithuania = 34;
constexpr std::uint8_t kWifi = 1;
constexpr std::uint8_t k4G = 4;

TEST(OperatorNames, FranceOffersSfrOnlyOnTheModelsWithTheGpsMailbox)
{
    struct Case {
        std::uint16_t modelCode;
        int offered;
    };
    // France offers 3 operators on kTc5804G and kTc5805G and 2 on the other models, so its third
    // slot appears only on those two.
    const Case cases[] = {{model::kTc5804G, 3}, {model::kTc5805G, 3}, {model::kTc580, 2},
                          {model::kTc4604G, 2}, {model::kTc5904G, 2}, {model::kNanoAWifi, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "model 0x" << std::hex << c.modelCode);
        EXPECT_EQ(OfferedOperatorCount(kFrance, c.modelCode), c.offered);
    }
    // Slot 2 is the third entry, offered only where the count is 3.
    EXPECT_EQ(OperatorName(kFrance, 2).In(kEnglish), "SFR");
    // The rule is France's alone: another country keeps its row's count on TC-580-4G.
    EXPECT_EQ(OfferedOperatorCount(kLithuania, model::kTc5804G), 2);
}

TEST(OperatorNames, LithuaniaOffersTwoOfItsFourNames)
{
    const std::string_view names[] = {"Omnitel", "Omnitel Ezio", "Tele2 Pildyk", "Bite"};
    // All four slots have names even though only the first two are offered.
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(OperatorName(kLithuania, slot).In(kEnglish), names[slot]);
    EXPECT_EQ(OfferedOperatorCount(kLithuania, model::kTc4604G), 2);
}

TEST(OperatorNames, NamesAreShownAsStoredInBothLanguages)
{
    struct Case {
        int country;
        int slot;
        std::string_view chinese;
        std::string_view english;
    };
    // Names come back exactly as stored, including the trailing space in country 5's slot 2, and a
    // name can be the same in both languages.
    const Case cases[] = {
        {0, 0, "中国联通", "China Unicom"}, {0, 1, "中国移动", "China Mobile"}, {0, 2, "中国电信", "China Telecom"},
        {5, 2, "Tele2 ", "Tele2 "},         {1, 1, "AT&T", "AT&T"},         {42, 2, "KTF", "KTF"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "country " << c.country << " slot " << c.slot);
        EXPECT_EQ(OperatorName(c.country, c.slot).In(kChinese), c.chinese);
        EXPECT_EQ(OperatorName(c.country, c.slot).In(kEnglish), c.english);
    }
}

TEST(OperatorNames, EveryOfferedOperatorAndEveryCountryHasANameInBothLanguages)
{
    // For every country on kTc5804G, at least one slot is offered, and every offered slot and the
    // country itself have text in both languages.
    for (int country = 0; country < kCountryCount; ++country) {
        SCOPED_TRACE(testing::Message() << "country " << country);
        EXPECT_FALSE(CountryName(country).In(kChinese).empty());
        EXPECT_FALSE(CountryName(country).In(kEnglish).empty());
        const int offered = OfferedOperatorCount(country, model::kTc5804G);
        EXPECT_GE(offered, 1);
        for (int slot = 0; slot < offered; ++slot) {
            EXPECT_FALSE(OperatorName(country, slot).In(kChinese).empty()) << "slot " << slot;
            EXPECT_FALSE(OperatorName(country, slot).In(kEnglish).empty()) << "slot " << slot;
        }
    }
}

TEST(OperatorNames, CountriesKeepTheirIndexes)
{
    struct Case {
        int country;
        std::string_view chinese;
        std::string_view english;
    };
    const Case cases[] = {{0, "中国", "China"},           {1, "美国", "United States"}, {2, "德国", "Deutschland"},
                          {22, "奥地利", "Oesterreich"},  {26, "捷克", "Ceska republika"}, {42, "韩国", "Korea"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CountryName(c.country).In(kChinese), c.chinese);
        EXPECT_EQ(CountryName(c.country).In(kEnglish), c.english);
    }
}

TEST(OperatorNames, IndexesOutsideTheListsGiveNothing)
{
    // Both bounds are checked: -1 and kCountryCount for countries, and -1 and kOperatorSlots for
    // slots.
    EXPECT_EQ(CountryName(-1).In(kEnglish), "");
    EXPECT_EQ(CountryName(kCountryCount).In(kEnglish), "");
    EXPECT_EQ(OperatorName(kCountryCount, 0).In(kEnglish), "");
    EXPECT_EQ(OperatorName(0, kOperatorSlots).In(kChinese), "");
    EXPECT_EQ(OperatorName(0, -1).In(kChinese), "");
    EXPECT_EQ(OfferedOperatorCount(kCountryCount, model::kTc5804G), 0);
}

TEST(OperatorNames, TheWifiModelHasNoManualInputButNo)
{
    // Entry 0 is the same prompt for both capabilities. Entry 1 is manual input for 4G but "No"
    // for Wi-Fi.
    EXPECT_EQ(ParameterOptionEntry(0, k4G).In(kEnglish), "Select Operator");
    EXPECT_EQ(ParameterOptionEntry(1, k4G).In(kEnglish), "Manual Input");
    EXPECT_EQ(ParameterOptionEntry(1, k4G).In(kChinese), "手动输入");
    EXPECT_EQ(ParameterOptionEntry(0, kWifi).In(kChinese), "选择运营商参数");
    EXPECT_EQ(ParameterOptionEntry(1, kWifi).In(kEnglish), "No");
    EXPECT_EQ(ParameterOptionEntry(1, kWifi).In(kChinese), "无");
}

}  // namespace
