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

}  // namespace

QString DerivedAccessibleName(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes)
{
    const PlacedText* nearestLabel = nullptr;
    for (const PlacedText& label : labels) {
        if (!Names(label.text) || label.rect.center().x() >= control.left() ||
            !SameRow(label.rect, control))
            continue;
        if (!nearestLabel || label.rect.right() > nearestLabel->rect.right()) nearestLabel = &label;
    }
    if (nearestLabel) return nearestLabel->text.simplified();

    const PlacedText* smallestGroup = nullptr;
    for (const PlacedText& group : groupBoxes) {
        if (!Names(group.text) || !group.rect.contains(control.center())) continue;
        const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
        if (!smallestGroup || area(group.rect) < area(smallestGroup->rect)) smallestGroup = &group;
    }
    return smallestGroup ? smallestGroup->text.simplified() : QString();
}

}  // namespace platform::qt
