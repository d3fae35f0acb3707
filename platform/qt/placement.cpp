/*
 * Rectangle tests for pairing labels with controls: whether two share a row, which group box is
 * innermost, and where a label sits level with its control.
 */
#include "platform/qt/placement.h"

#include <algorithm>

namespace platform::qt {

bool SameRow(const QRect& a, const QRect& b)
{
    const int centre = a.center().y();
    const int otherCentre = b.center().y();
    return (centre >= b.top() && centre <= b.bottom()) || (otherCentre >= a.top() && otherCentre <= a.bottom());
}

const PlacedText* EnclosingGroup(const QRect& rect, std::span<const PlacedText> groupBoxes)
{
    // Areas are computed in 64 bits because width times height can pass the range of int. On equal
    // areas, the first group listed wins.
    const auto area = [](const QRect& r) { return qint64{r.width()} * r.height(); };
    const PlacedText* smallest = nullptr;
    for (const PlacedText& group : groupBoxes) {
        if (!group.rect.contains(rect.center())) continue;
        if (!smallest || area(group.rect) < area(smallest->rect)) smallest = &group;
    }
    return smallest;
}

QRect CentredBeside(const QRect& label, const QRect& control, int minimumHeight)
{
    const int height = std::max(label.height(), minimumHeight);
    // Twice the middles, so that odd heights round the same way for both.
    const int top = (2 * control.y() + control.height() - height) / 2;
    return {label.x(), top, label.width(), height};
}

}  // namespace platform::qt
