#include "platform/qt/accessible_name.h"

#include <algorithm>

namespace platform::qt {
namespace {

bool Names(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

}  // namespace

const PlacedText* NamingLabel(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes)
{
    // A label in another group box describes something else.
    const PlacedText* group = EnclosingGroup(control, groupBoxes);
    const PlacedText* nearestLabel = nullptr;
    for (const PlacedText& label : labels) {
        if (!Names(label.text) || label.rect.center().x() >= control.left() ||
            !SameRow(label.rect, control) || EnclosingGroup(label.rect, groupBoxes) != group)
            continue;
        if (!nearestLabel || label.rect.right() > nearestLabel->rect.right()) nearestLabel = &label;
    }
    return nearestLabel;
}

QString DerivedAccessibleName(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes)
{
    if (const PlacedText* label = NamingLabel(control, labels, groupBoxes)) return label->text.simplified();
    const PlacedText* group = EnclosingGroup(control, groupBoxes);
    return group && Names(group->text) ? group->text.simplified() : QString();
}

}  // namespace platform::qt
