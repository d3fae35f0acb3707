#include "platform/qt/group_box.h"

#include <QPainter>
#include <QStyle>

namespace platform::qt {
namespace {

constexpr int kTitleIndent = 6;   // pixels from the frame's left edge to the title's gap
constexpr int kTitlePadding = 2;  // the gap around the title on the frame line

}  // namespace

TitledFrame::TitledFrame(const QString& title, QWidget* parent) : QGroupBox(title, parent) {}

void TitledFrame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // The frame's top line runs through the middle of the title's line.
    const int top = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(rect().adjusted(0, top, -1, -1));
    if (title().isEmpty()) return;
    const int textWidth = metrics.horizontalAdvance(title());
    const QRect titleRect(kTitleIndent + kTitlePadding, 0, textWidth, metrics.height());
    painter.fillRect(titleRect.adjusted(-kTitlePadding, 0, kTitlePadding, 0), palette().brush(QPalette::Window));
    style()->drawItemText(&painter, titleRect, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), title(),
                          QPalette::WindowText);
}

}  // namespace platform::qt
