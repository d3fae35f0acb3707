// The input checks from outside: any text typed or pasted into a filtered box, a range
// check on any text and any limits, and the e-mail shape of any text.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "pages/checks.h"
#include "pages/texts.h"
#include "platform/headless/headless_host.h"
#include "platform/utf8.h"
#include "tests/fuzz/properties.h"

namespace {

constexpr int kBox = 50;
constexpr std::array<platform::ControlTemplate, 1> kControls{{{kBox, platform::ControlKind::Edit, {0, 0, 40, 12}}}};
constexpr platform::DialogTemplate kTemplate{901, 60, 20, "Ms Shell Dlg", 8, kControls};
constexpr std::string_view kPhoneCharacters = "0123456789+";

// Filters on every text change, as the pages do, and counts how deep the notifications nest.
class FilteringPage final : public platform::Page {
public:
    // Keeps a view only: the allowed set must outlive the page, as the string constants here do.
    explicit FilteringPage(std::string_view allowed) : allowed_(allowed) {}
    void OnInit(platform::Dialog&) override {}
    // Only text changes count; when FilterChars edits the box it can raise another change inside
    // this call, and depth_ records how deep such re-entered notifications nest.
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override
    {
        if (notify != platform::Notify::TextChanged) return;
        ++passes;
        deepest = std::max(deepest, ++depth_);
        FilterChars(dialog, id, allowed_);
        --depth_;
    }
    void OnClose(platform::Dialog& dialog) override { dialog.End(0); }

    int passes = 0;
    int deepest = 0;

private:
    std::string_view allowed_;
    int depth_ = 0;
};

bool OnlyFrom(std::string_view text, std::string_view allowed)
{
    return text.find_first_not_of(allowed) == std::string_view::npos;
}

// The allowed sets are plain ASCII, which no multi-byte character contains, so the
// filtered text is the allowed bytes of the typed one in their order.
std::string AllowedBytes(std::string_view text, std::string_view allowed)
{
    std::string kept;
    std::ranges::copy_if(text, std::back_inserter(kept), [allowed](char c) { return allowed.find(c) != allowed.npos; });
    return kept;
}

// Types the text, then requires exactly the allowed bytes kept, at most two notification passes,
// the caret at the first removed character, and a second filter on the clean text changing
// nothing.
std::string CheckFilter(std::string_view typed, std::string_view allowed)
{
    platform::HeadlessHost host;
    FilteringPage page(allowed);
    const auto dialog = host.Open(kTemplate, page);
    dialog->TypeText(kBox, typed);

    const std::string text = dialog->Text(kBox);
    if (text != AllowedBytes(typed, allowed)) return "the filter kept other bytes than the allowed ones";
    if (page.deepest > 2 || page.passes > 2) return "the filter ran more than one pass";
    if (text != typed) {
        // Length of the common prefix: typed "12a3" kept as "123" gives 2, where the caret must
        // stand.
        const std::size_t same = std::ranges::mismatch(text, typed).in1 - text.begin();
        if (dialog->ControlState(kBox).caret != platform::Utf8Length(text.substr(0, same))) {
            return "the caret is not where the first removed character was";
        }
    }
    const int passes = page.passes;
    // Called directly; a clean text must not be edited, so no new notification may arrive.
    FilterChars(*dialog, kBox, allowed);
    if (dialog->Text(kBox) != text || page.passes != passes) return "a second filter changed a clean text";
    return {};
}

// Compares a text of digits with a number without parsing it the way the check does.
int CompareDigits(std::string_view digits, unsigned number)
{
    // Strips leading zeros but keeps the last digit, so "007" becomes "7" and "000" becomes "0";
    // comparing lengths first then decides without overflow, so "123456789012" is above 65535.
    if (!digits.empty()) digits.remove_prefix(std::min(digits.find_first_not_of('0'), digits.size() - 1));
    const std::string other = std::to_string(number);
    if (digits.size() != other.size()) return digits.size() < other.size() ? -1 : 1;
    return digits.compare(other);
}

std::string CheckRangeOn(std::string_view text, RangeCheck range)
{
    platform::HeadlessHost host;
    FilteringPage page(kDigits);
    const auto dialog = host.Open(kTemplate, page);
    // SetText goes through the digit filter, so the box holds only digits before the check.
    dialog->SetText(kBox, text);
    const std::string digits = dialog->Text(kBox);
    // Judged before CheckRange, which may change the text.
    const bool tooHigh = !digits.empty() && CompareDigits(digits, range.maximum) > 0;

    CheckRange(*dialog, host, kBox, range, kEnglish);

    const std::string result = dialog->Text(kBox);
    if (!OnlyFrom(result, kDigits)) return "the range check left other characters than digits";
    // An empty result is in range only when the minimum is 0.
    if (result.empty() ? range.minimum != 0
                       : CompareDigits(result, range.minimum) < 0 || CompareDigits(result, range.maximum) > 0) {
        return "the range check left a value out of range";
    }
    // Exactly one warning when warnings are asked for and the entered digits were above the
    // maximum, none otherwise.
    const std::size_t warnings = range.warnAboveMaximum && tooHigh ? 1 : 0;
    if (host.Messages().size() != warnings) return "the range check warned wrongly";
    return {};
}

// Only the first length bytes count, with length held to 0..size and cut at the first NUL; the
// result must be 3 exactly when a '.' follows an '@', 0 exactly when neither sign appears, and
// never outside 0..3.
std::string CheckEmail(std::string_view text, int length)
{
    const int result = CheckEmailShape(text, length);
    std::string_view examined = text.substr(0, static_cast<std::size_t>(std::clamp(length, 0, static_cast<int>(text.size()))));
    examined = examined.substr(0, examined.find('\0'));
    const std::size_t at = examined.find('@');
    const bool shaped = at != examined.npos && examined.find('.', at) != examined.npos;
    if ((result == 3) != shaped) return "the e-mail shape is judged wrongly";
    if (result < 0 || result > 3) return "the e-mail shape is out of its values";
    if ((result == 0) != (examined.find_first_of("@.") == examined.npos)) return "the e-mail shape missed a sign";
    return {};
}

}  // namespace

std::string TextCheckProperties(std::span<const std::uint8_t> input)
{
    // A selector byte and five parameter bytes come before the text.
    constexpr std::size_t kHeader = 6;
    if (input.size() < kHeader) return {};
    const std::string_view text(reinterpret_cast<const char*>(input.data()) + kHeader, input.size() - kHeader);
    switch (input[0] % 4) {
    case 0: return CheckFilter(text, kDigits);
    case 1: return CheckFilter(text, kPhoneCharacters);
    case 2: {
        // Little-endian limits: bytes 0x10 and 0x27 give 10000.
        const auto minimum = static_cast<std::uint16_t>(input[1] | input[2] << 8);
        const auto maximum = static_cast<std::uint16_t>(input[3] | input[4] << 8);
        if (minimum > maximum) return {};
        return CheckRangeOn(text, {minimum, maximum, (input[5] & 1) != 0});
    }
    // The signed byte moves the length from 128 below the text's size to 127 above it, so negative
    // and overlong lengths reach CheckEmailShape.
    default: return CheckEmail(text, static_cast<int>(text.size()) + static_cast<std::int8_t>(input[1]));
    }
}
