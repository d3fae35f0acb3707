#include "platform/qt/accessible_name.h"

#include <algorithm>

namespace platform::qt {
namespace {

bool Names(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

bool SameRow(const QRect& a, const QRect& b)
{
    const int centre = a.center().y();
    const int otherCentre = b.center().y();
    return (centre >= b.top() && centre <= b.bottom()) ||
           (otherCentre >= a.top() && otherCentre <= a.bottom());
}

// The smallest group box around a rectangle's centre, if any.
const PlacedText* EnclosingGroup(const QRect& rect, std::span<const PlacedText> groupBoxes)
{
    const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
    const PlacedText* smallest = nullptr;
    for (const PlacedText& group : groupBoxes) {
        if (!group.rect.contains(rect.center())) continue;
        if (!smallest || area(group.rect) < area(smallest->rect)) smallest = &group;
    }
    return smallest;
}

}  // namespace

QString DerivedAccessibleName(const QRect& control, std::span<const PlacedText> labels,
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
    if (nearestLabel) return nearestLabel->text.simplified();
    return group && Names(group->text) ? group->text.simplified() : QString();
}

}  // namespace platform::qt
