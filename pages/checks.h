#pragma once

#include <cstdint>
#include <string_view>

#include "platform/dialog.h"
#include "platform/host.h"

// Input checks shared by the pages. They repair an edit box in place; the pages call them
// from the box's notifications.

inline constexpr std::string_view kDigits = "0123456789";

// Removes every character whose first byte is not in `allowed`, in one pass, and puts the
// caret where the first of them was. The one write-back raises one text-change
// notification, on which a second call finds nothing left to remove.
void FilterChars(platform::Dialog& dialog, int editId, std::string_view allowed);

struct RangeCheck {
    std::uint16_t minimum = 0;
    std::uint16_t maximum = 0;
    bool warnAboveMaximum = false;
};

// Forces a numeric box into [minimum, maximum]; an empty box gets the minimum.
void CheckRange(platform::Dialog& dialog, platform::Host& host, int editId, const RangeCheck& range, int uiLanguage);

// 3 when a full stop follows an at sign within the first `length` characters; callers
// accept an address only then.
int CheckEmailShape(std::string_view text, int length);

// The value of a box's text the way the checks read it: leading blanks and a sign, then
// digits up to the first other character; 0 when there are none.
long ParseLeadingNumber(std::string_view text);
