#pragma once

#include <QString>
#include <QValidator>
#include <optional>

namespace platform::qt {

// Judges what the user types or pastes into an edit: at most `limit` bytes of UTF-8, the
// bytes the record stores, and, for digits-only edits, no new non-digit. A change past the
// limit is refused whole, so nothing is cut inside a character. Text the page sets is
// shown whole, so the judgement compares against the text shown before the change: an
// edit may hold more than the limit (the user can still delete), but typing cannot grow it.
class TypingValidator final : public QValidator {
    Q_OBJECT
public:
    TypingValidator(bool digitsOnly, QObject* parent);

    void SetLimitBytes(std::optional<int> bytes);
    // Called with every text the edit shows, whoever set it.
    void Remember(const QString& shownText);

    State validate(QString& input, int& position) const override;

private:
    bool digitsOnly_;
    std::optional<int> limit_;
    QString shown_;
};

}  // namespace platform::qt
