#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <span>

namespace platform::qt {

// A visible text on the page and where it stands (pixels, client area).
struct PlacedText {
    QRect rect;
    QString text;
    QWidget* widget = nullptr;
    // The smallest group box around it, where the caller has worked it out once for all.
    const PlacedText* group = nullptr;
};

// Whether two rectangles stand on one row: the middle of either lies within the other's height.
bool SameRow(const QRect& a, const QRect& b);

// The smallest group box around a rectangle's centre, if any.
const PlacedText* EnclosingGroup(const QRect& rect, std::span<const PlacedText> groupBoxes);

// A one-line label moved up or down so that its middle is level with the middle of the
// control beside it, where the control's own text sits; at least `minimumHeight` tall.
QRect CentredBeside(const QRect& label, const QRect& control, int minimumHeight);

}  // namespace platform::qt
