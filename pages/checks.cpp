#include "pages/checks.h"

#include <string>

#include "pages/message_box.h"
#include "platform/utf8.h"

void FilterChars(platform::Dialog& dialog, int editId, std::string_view allowed)
{
    std::string text = dialog.Text(editId);
    if (text.empty() || allowed.empty()) return;
    const std::size_t offending = text.find_first_not_of(allowed);
    if (offending == std::string::npos) return;
    // A multi-byte character goes as a whole: half of one is no text a box can show.
    std::size_t end = offending + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    text.erase(offending, end - offending);
    dialog.SetText(editId, text);
    dialog.SetCaret(editId, platform::Utf8Length(std::string_view(text).substr(0, offending)));
}

long ParseLeadingNumber(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Past a million the exact value no longer matters to any range, and it stays in a 32-bit long.
        if (value < 1'000'000L) value = value * 10 + (text[i] - '0');
    }
    return negative ? -value : value;
}

void CheckRange(platform::Dialog& dialog, platform::Host& host, int editId, const RangeCheck& range, int uiLanguage)
{
    if (dialog.Text(editId).empty()) {
        dialog.SetText(editId, std::to_string(range.minimum));
        return;
    }
    FilterChars(dialog, editId, kDigits);
    const long value = ParseLeadingNumber(dialog.Text(editId));
    if (value < range.minimum) {
        dialog.SetText(editId, std::to_string(range.minimum));
    } else if (value > range.maximum) {
        if (range.warnAboveMaximum) ShowWarning(host, dialog, texts::kOutOfRange, uiLanguage);
        dialog.SetText(editId, std::to_string(range.maximum));
    } else {
        return;
    }
    host.Trace("Input value error!\n");
}

int CheckEmailShape(std::string_view text, int length)
{
    if (length <= 0 || text.empty()) return 0;
    int result = 0;
    bool atSeen = false;
    for (int i = 0; i < length && i < static_cast<int>(text.size()) && text[i] != '\0'; ++i) {
        if (text[i] == '@') {
            result = 1;
            atSeen = true;
        } else if (text[i] == '.') {
            if (atSeen) return 3;
            result = 2;
        }
    }
    return result;
}
