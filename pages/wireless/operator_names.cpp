/*
 * Holds the country and operator name tables in both languages, both indexed by the same country
 * position, and answers lookups with an empty pair for any index out of range. The operator rows
 * are built at compile time by Row and PairUp, which pair each slot's Chinese and English names
 * and put empty strings in the slots a row leaves out. OfferedOperatorCount limits how many of a
 * row's names the page lists, with a model-dependent exception for France. ParameterOptionEntry
 * picks the text of the second parameter option from the model's wireless capability.
 */
#include "pages/wireless/operator_names.h"

#include <array>
#include <utility>

#include "core/catalogue.h"

namespace operator_names {

namespace {

// Lookups return references, so the empty pair lives for the whole program rather than as a
// temporary that would dangle.
constexpr TextPair kNoText{"", ""};
// Position of France in kCountries; it must follow the table order, as must the same constant in
// operator_section.cpp.
constexpr int kFrance = 20;
// SFR, France's third operator, is offered only on the models with the GPS mailbox.
constexpr int kFranceOfferedOnExtendedModels = 3;
constexpr std::uint8_t kWifi = 1;

// The position of each country is the stored byOperatorCountry and also the row in kOperators, so
// inserting or reordering a country shifts every stored index.
constexpr std::array<TextPair, kCountryCount> kCountries{{
    {"中国", "China"},           {"美国", "United States"},   {"德国", "Deutschland"},
    {"英国", "United Kingdom"},  {"加拿大", "Canada"},        {"瑞典", "Sweden"},
    {"斯洛文尼亚", "Slovenia"},  {"葡萄牙", "Portugal"},      {"土耳其", "Turkey"},
    {"瑞士", "Schweiz"},         {"西班牙", "Spain"},         {"斯洛伐克", "Slovakia"},
    {"俄罗斯", "Russia"},        {"罗马尼亚", "Romania"},     {"波兰", "Poland"},
    {"荷兰", "Netherlands"},     {"意大利", "Italy"},         {"爱尔兰", "Ireland"},
    {"匈牙利", "Hungary"},       {"希腊", "Greece"},          {"法国", "France"},
    {"澳大利亚", "Australia"},   {"奥地利", "Oesterreich"},   {"巴西", "Brazil"},
    {"保加利亚", "Bulgaria"},    {"克罗地亚", "Croatia"},     {"捷克", "Ceska republika"},
    {"丹麦", "Denmark"},         {"芬兰", "Finland"},         {"新西兰", "New Zealand"},
    {"挪威", "Norway"},          {"南非", "South Africa"},    {"埃及", "Egypt"},
    {"乌克兰", "Ukraine"},       {"立陶宛", "Lithuania"},     {"印度", "India"},
    {"拉脱维亚", "Latvia"},      {"纳米比亚", "Namibia"},     {"爱沙尼亚", "Estonia"},
    {"比利时", "Belgium"},       {"塞浦路斯", "Cyprus"},      {"智利", "Chile"},
    {"韩国", "Korea"},
}};

using NameSlots = std::array<const char*, kOperatorSlots>;

// A row names more operators than it offers when the extra ones are wanted on some models only, or
// are only kept.
struct OperatorRow {
    int count;  // operators offered; names past it are kept but never shown
    std::array<TextPair, kOperatorSlots> names;
};

// Expands once for each slot from 0 to kOperatorSlots - 1; a slot that a row's brace list left out
// is a null pointer in NameSlots.
template <std::size_t... Slot>
consteval std::array<TextPair, kOperatorSlots> PairUp(const NameSlots& chinese, const NameSlots& english,
                                                      std::index_sequence<Slot...>)
{
    // Null slots become empty strings, so OperatorName never hands out a null text.
    return {TextPair{chinese[Slot] ? chinese[Slot] : "", english[Slot] ? english[Slot] : ""}...};
}

// Because this is consteval, a row that does not fit NameSlots stops the build instead of failing
// at run time.
consteval OperatorRow Row(int count, const NameSlots& chinese, const NameSlots& english)
{
    return {count, PairUp(chinese, english, std::make_index_sequence<kOperatorSlots>{})};
}

// Operators go by the same names in both languages, except China's.
consteval OperatorRow Row(int count, const NameSlots& names) { return Row(count, names, names); }

// Rows follow the kCountries order. For example, row 20 (France) offers 2 of its 3 names, and
// Lithuania's row offers 2 of 4, so its last two are never listed.
constexpr std::array<OperatorRow, kCountryCount> kOperators{{
    Row(3, {"中国联通", "中国移动", "中国电信"}, {"China Unicom", "China Mobile", "China Telecom"}),
    Row(2, {"T-Mobile", "AT&T"}),
    Row(4, {"Vodafone", "T-Mobile", "E-Plus", "O2"}),
    Row(7, {"Vodafone", "O2 Payandgo", "Orange", "3", "Virgin", "Vodafone Prepay", "ASDA Mobile"}),
    Row(4, {"Fido", "Rogers", "Telus", "Bell"}),
    Row(3, {"Telenor", "Telia", "Tele2 "}),
    Row(5, {"Mobitel", "Izi Mobil", "Si Mobil", "Bob", "Telemach"}),
    Row(2, {"Optimus", "Vodafone"}),
    Row(2, {"Avea", "Turkcell"}),
    Row(3, {"Orange", "Sunrise", "Swisscom"}),
    Row(4, {"Orange", "Vodafone", "Telstra", "Movistar"}),
    Row(3, {"T-Mobile", "Orange", "O2"}),
    Row(10, {"A Mobile", "Beeline", "Megafon", "MTS", "Tele2", "Yota", "Rostelecom", "Motiv", "letai", "Velcom"}),
    Row(2, {"Telekom", "Vodafone"}),
    Row(1, {"ERA"}),
    Row(2, {"T-Mobile", "Vodafone"}),
    Row(2, {"TIM", "Vodafone"}),
    Row(2, {"Meteor", "Vodafone"}),
    Row(2, {"T-Mobile", "Vodafone"}),
    Row(2, {"T-Cosmote", "Vodafone"}),
    Row(2, {"Bouygues", "Orange", "SFR"}),
    Row(5, {"Optus", "Telstra", "Vodafone", "Three", "AldiMobile"}),
    Row(2, {"A1", "T-Mobile"}),
    Row(2, {"Brazil Telecom", "Claro"}),
    Row(3, {"Telenor", "M-tel", "Vivacom"}),
    Row(5, {"VIPNet", "T-mobile", "Tele2", "Tomato", "Bonbon"}),
    Row(4, {"Eurotel", "O2", "T-Mobile", "Vodafone"}),
    Row(2, {"TDC", "Telia"}),
    Row(3, {"DNA", "Sonera", "Elisa"}),
    Row(1, {"Vodafone"}),
    Row(4, {"Teila N", "Telenor", "Tele2", "NetworkNorway"}),
    Row(3, {"Cell C", "Vodacom", "MTN"}),
    Row(2, {"MobilNil", "Vodafone"}),
    Row(5, {"KiyvStar", "MTS", "LIFE", "Beeline UA", "UMC Ukraine"}),
    Row(2, {"Omnitel", "Omnitel Ezio", "Tele2 Pildyk", "Bite"}),
    Row(4, {"Idea", "BPL", "Airtel", "VodaFone"}),
    Row(1, {"LMT"}),
    Row(1, {"MTC"}),
    Row(3, {"EMT", "ELISA", "TELE2"}),
    Row(3, {"Proximus", "Mobistar", "Base"}),
    Row(1, {"Cyta"}),
    Row(2, {"Telefonica", "Entel"}),
    Row(3, {"SKT", "LG U+", "KTF"}),
}};

// This is the bounds check for both tables; -1 from a list with nothing selected falls outside it.
constexpr bool IsCountry(int country) { return country >= 0 && country < kCountryCount; }

}  // namespace

const TextPair& CountryName(int country) { return IsCountry(country) ? kCountries[country] : kNoText; }

const TextPair& OperatorName(int country, int slot)
{
    // Slots are checked against kOperatorSlots, not the row's count, so a kept but unoffered name
    // is still returned, as in OperatorName(20, 2).
    if (!IsCountry(country) || slot < 0 || slot >= kOperatorSlots) return kNoText;
    return kOperators[country].names[slot];
}

int OfferedOperatorCount(int country, std::uint16_t modelCode)
{
    if (!IsCountry(country)) return 0;
    // On an extended-record model France offers 3 instead of its row's 2.
    if (country == kFrance && catalogue::IsExtendedRecordModel(modelCode)) return kFranceOfferedOnExtendedModels;
    return kOperators[country].count;
}

const TextPair& ParameterOptionEntry(int index, std::uint8_t camWirelessFunc)
{
    // Every index other than 0 gives the second entry. For example, (1, 1) gives kNoOperator and
    // (1, 0) gives kManualInput.
    if (index == 0) return kSelectOperator;
    return camWirelessFunc == kWifi ? kNoOperator : kManualInput;
}

}  // namespace operator_names
