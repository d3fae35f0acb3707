/*
 * Decides whether what a keystroke or paste would leave may replace an edit's text, by comparing
 * the two texts' non-digit counts and UTF-8 byte lengths.
 */
#include "platform/win32/typing_rule.h"

#include <algorithm>

namespace platform::win32 {
namespace {

std::size_t NonDigitCount(std::string_view text)
{
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return c < '0' || c > '9'; }));
}

}  // namespace

bool TypingAllowed(std::string_view before, std::string_view after, int byteLimit, bool digitsOnly)
{
    if (after == before) return true;
    // Counting non-digits rather than rejecting any non-digit lets separators the page set stay,
    // while typing cannot add one.
    if (digitsOnly && NonDigitCount(after) > NonDigitCount(before)) return false;
    const auto limit = static_cast<std::size_t>(byteLimit);
    // Example: limit 4 and a page-set "12345". Deleting to "1234" passes; typing to "123456" is
    // longer than both the limit and the old text, so it fails.
    return byteLimit <= 0 || after.size() <= limit || after.size() <= before.size();
}

}  // namespace platform::win32
