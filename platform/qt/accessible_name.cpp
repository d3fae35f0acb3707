#include "platform/qt/accessible_name.h"

#include <algorithm>

namespace platform::qt {
namespace {

bool Names(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A label over a control: it overlaps the control's columns and ends at most one label
// height above it, so that nothing else fits between the two.
bool StandsOver(const QRect& label, const QRect& control)
{
    const int gap = control.top() - label.bottom();
    return gap >= 0 && gap <= label.height() && label.left() <= control.right() &&
           label.right() >= control.left();
}

}  // namespace

const PlacedText* NamingLabel(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes)
{
    // A label in another group box describes something else.
    const PlacedText* group = EnclosingGroup(control, groupBoxes);
    const PlacedText* leftLabel = nullptr;
    const PlacedText* labelOver = nullptr;
    for (const PlacedText& label : labels) {
        if (label.group != group || !Names(label.text)) continue;
        if (label.rect.center().x() < control.left() && SameRow(label.rect, control)) {
            if (!leftLabel || label.rect.right() > leftLabel->rect.right()) leftLabel = &label;
        } else if (StandsOver(label.rect, control)) {
            if (!labelOver || label.rect.bottom() > labelOver->rect.bottom()) labelOver = &label;
        }
    }
    return leftLabel ? leftLabel : labelOver;
}

QString DerivedAccessibleName(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes)
{
    if (const PlacedText* label = NamingLabel(control, labels, groupBoxes)) return label->text.simplified();
    const PlacedText* group = EnclosingGroup(control, groupBoxes);
    return group && Names(group->text) ? group->text.simplified() : QString();
}

}  // namespace platform::qt
