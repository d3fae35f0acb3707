#include "platform/qt/typing_validator.h"

#include <algorithm>

namespace platform::qt {
namespace {

qsizetype CharacterCount(const QString& text)
{
    return text.toUcs4().size();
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

void TypingValidator::SetLimit(std::optional<int> characters)
{
    limit_ = characters;
}

void TypingValidator::Remember(const QString& shownText)
{
    shown_ = shownText;
}

QValidator::State TypingValidator::validate(QString& input, int& /*position*/) const
{
    if (input == shown_) return Acceptable;
    if (digitsOnly_ && NonDigitCount(input) > NonDigitCount(shown_)) return Invalid;
    if (limit_) {
        const qsizetype length = CharacterCount(input);
        if (length > *limit_ && length > CharacterCount(shown_)) return Invalid;
    }
    return Acceptable;
}

}  // namespace platform::qt
