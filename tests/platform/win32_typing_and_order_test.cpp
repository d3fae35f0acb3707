#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/win32/reading_order.h"
#include "platform/win32/typing_rule.h"

// The rules the Windows back end applies to typing and to the stacking of a page's windows.
namespace {

using platform::Rect;
using platform::win32::PlacedControl;
using platform::win32::StackingOrder;
using platform::win32::TypingAllowed;

TEST(TypingRuleTest, LimitCountsStoredBytesAndDigitsOnlyRefusesNewNonDigits)
{
    struct Case {
        const char* before;
        const char* after;
        int limit;
        bool digitsOnly;
        bool allowed;
    };
    const Case cases[] = {
        {"abc", "abcd", 4, false, true},
        {"abcd", "abcde", 4, false, false},
        {"ab", "ab\u00e9", 4, false, true},          // two bytes: four in all
        {"abc", "abc\u00e9", 4, false, false},       // five bytes
        {"a", "a\u4e2d", 3, false, false},           // a Chinese character is three bytes
        {"too long already", "too long alread", 4, false, true},  // deleting is always allowed
        {"too long already", "too long already!", 4, false, false},
        {"too long already", "too long alreadx", 4, false, true},  // replacing keeps the length
        {"abc", "abcdef", 0, false, true},           // no limit
        {"12", "123", 0, true, true},
        {"12", "12a", 0, true, false},
        {"1a", "1a2", 0, true, true},                // a non-digit the page set stays
        {"same", "same", 1, true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypingAllowed(c.before, c.after, c.limit, c.digitsOnly), c.allowed) << c.before << " -> " << c.after;
}

PlacedControl Field(Rect rect) { return {rect, false, false, true, ""}; }
PlacedControl Label(Rect rect, const char* text) { return {rect, false, true, false, text}; }
PlacedControl Group(Rect rect, const char* text) { return {rect, true, false, false, text}; }

TEST(StackingOrderTest, EachLabelStandsJustBeforeTheFieldItNames)
{
    // Rows of label and field, a label over a field, and a group box holding a list; a unit
    // after a field and a clock's ":" name nothing and stay where they read.
    const std::vector<PlacedControl> page{
        Field({60, 40, 50, 20}),             // 0: second row's field
        Label({10, 42, 40, 16}, "Year"),     // 1
        Field({60, 10, 50, 20}),             // 2: first row's field
        Label({10, 12, 40, 16}, "Name"),     // 3
        Label({112, 12, 20, 16}, "MB"),      // 4: after field 2
        Group({10, 130, 100, 60}, "Model"),  // 5
        Field({20, 150, 80, 20}),            // 6: in the group, no label of its own
        Label({112, 42, 6, 16}, ":"),        // 7
        Field({120, 40, 30, 20}),            // 8: after ":", the Year label is field 0's
        Label({10, 80, 60, 16}, "Size"),     // 9: over the field below it
        Field({10, 98, 60, 20}),             // 10
    };
    const auto stacking = StackingOrder(page);
    EXPECT_EQ(stacking.order, (std::vector<std::size_t>{3, 2, 4, 1, 0, 7, 8, 9, 10, 5, 6}));
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    EXPECT_EQ(stacking.labelOf, (std::vector<std::size_t>{1, none, 3, none, none, none, none, none, none, none, 9}));
}

}  // namespace
