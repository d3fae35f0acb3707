/*
 * Replaces numbered placeholders in a text pattern with given values; every "{1}" to "{9}" in the
 * command texts passes through here.
 */
#include "cli/cli_texts.h"

namespace cli_texts {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // Only a single digit 1 to 9 in braces counts. "{0}" and "{10}" are copied unchanged, and
        // so is "{4}" when only three values are given.
        const bool placeholder = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                                 pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        if (placeholder && index < values.size()) {
            text += values.begin()[index];
            i += 2;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace cli_texts
