#pragma once

#include <cstdint>

#include "core/operator_presets.h"
#include "pages/texts.h"

// The country and operator lists of the wireless page, in both languages. Country
// indexes (0..42) and operator slots (0..9) are those stored in byOperatorCountry and
// byOperator, and index the operator presets.
namespace operator_names {

using presets::kCountryCount;
using presets::kOperatorSlots;

// The single entry of both lists while the operator parameters are typed by hand.
inline constexpr TextPair kOthers{"其他", "Others"};

// The parameter-option list: 0 use the presets, 1 type the parameters by hand (on the
// Wi-Fi model, which has no operator, "No").
inline constexpr TextPair kSelectOperator{"选择运营商参数", "Select Operator"};
inline constexpr TextPair kManualInput{"手动输入", "Manual Input"};
inline constexpr TextPair kNoOperator{"无", "No"};

// Empty texts for an index outside the lists.
const TextPair& CountryName(int country);
const TextPair& OperatorName(int country, int slot);

// The number of operators the list offers for a country: its row's count, except that
// France offers its third operator (SFR) only on TC-580-4G and TC-580-5G. 0 outside the
// country list.
int OfferedOperatorCount(int country, std::uint16_t modelCode);

// Entry 0 or 1 of the parameter-option list, for a model's wireless capability.
const TextPair& ParameterOptionEntry(int index, std::uint8_t camWirelessFunc);

}  // namespace operator_names
