/*
 * Accepts or refuses each change to an edit by comparing it with the last text Remember recorded.
 */
#include "platform/qt/typing_validator.h"

#include <algorithm>

namespace platform::qt {
namespace {

qsizetype ByteCount(const QString& text)
{
    return text.toUtf8().size();
}

qsizetype NonDigitCount(const QString& text)
{
    return std::count_if(text.cbegin(), text.cend(),
                         [](QChar c) { return c < u'0' || c > u'9'; });
}

}  // namespace

TypingValidator::TypingValidator(bool digitsOnly, QObject* parent)
    : QValidator(parent), digitsOnly_(digitsOnly)
{
}

void TypingValidator::SetLimitBytes(std::optional<int> bytes)
{
    limit_ = bytes;
}

void TypingValidator::Remember(const QString& shownText)
{
    shown_ = shownText;
}

QValidator::State TypingValidator::validate(QString& input, int& /*position*/) const
{
    if (input == shown_) return Acceptable;
    // Only new non-digits count: going from shown "12a" to input "12ab" raises the count from one
    // to two, so the change is refused.
    if (digitsOnly_ && NonDigitCount(input) > NonDigitCount(shown_)) return Invalid;
    if (limit_) {
        const qsizetype length = ByteCount(input);
        // Text over the limit is refused only if it also grows: with limit 4 and shown "héllo" (6
        // bytes), "héll" (5 bytes) is accepted.
        if (length > *limit_ && length > ByteCount(shown_)) return Invalid;
    }
    return Acceptable;
}

}  // namespace platform::qt
