/*
 * Repairs edit-box text in place. Characters outside an allowed set are removed in a single
 * write-back, and a numeric box is then read the same way the range checks read it and clamped
 * into its range, with an optional warning. CheckRange filters the box before reading it again, so
 * it always parses text that holds only digits. CheckEmailShape classifies a string by where its
 * at sign and full stops fall.
 */
#include "pages/checks.h"

#include <string>

#include "pages/message_box.h"
#include "platform/utf8.h"

namespace {

// UTF-8 continuation bytes have 10 as their top two bits; they are skipped so a removed character
// goes as a whole.
bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// Copies the untouched prefix before the first disallowed byte in one step, then scans the rest.
// Example with kDigits: "12a3" keeps "123" and puts the caret at 2. Empty text or an empty allowed
// set returns without writing.
void FilterChars(platform::Dialog& dialog, int editId, std::string_view allowed)
{
    const std::string text = dialog.Text(editId);
    if (text.empty() || allowed.empty()) return;
    const std::size_t firstRemoved = text.find_first_not_of(allowed);
    if (firstRemoved == std::string::npos) return;
    std::string kept(text, 0, firstRemoved);
    for (std::size_t i = firstRemoved; i < text.size();) {
        if (allowed.find(text[i]) != std::string_view::npos) {
            kept += text[i++];
            continue;
        }
        // A multi-byte character goes as a whole: half of one is no text a box can show.
        ++i;
        while (i < text.size() && IsContinuationByte(text[i])) ++i;
    }
    // One write-back, so one text-change notification, whatever a paste brought in.
    dialog.SetText(editId, kept);
    // The caret position is counted in characters, so the kept prefix is measured with Utf8Length
    // rather than in bytes.
    dialog.SetCaret(editId, platform::Utf8Length(std::string_view(kept).substr(0, firstRemoved)));
}

// Example: " -42x" gives -42; "abc" and "" give 0.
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

// An empty box is set to the minimum and returns without a trace. Example with range {1, 59}: "0"
// becomes "1"; "75" becomes "59", with a warning only if warnAboveMaximum is set. A value already
// in range returns without any write.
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
    // Reached only after a correction.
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
