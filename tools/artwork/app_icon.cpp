/*
 * Paints the program icon into a square ARGB image. `RenderAppIcon` scales a 32-unit grid to the
 * requested pixel size, then paints in this order: the rounded tile, then the sensor row (only at
 * 24 pixels and above), then the lens on top. The lens moves and shrinks when the sensor row is
 * present so that the two do not overlap.
 */
#include "app_icon.h"

#include "art_palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// Drawn on a 32-unit grid and scaled; details too fine for small sizes are left out.
constexpr double Grid = 32;

void PaintTile(QPainter& painter) {
  // Vertical gradient from a lighter green at the top to the palette's dark green at the bottom.
  QLinearGradient fill(0, 0, 0, Grid);
  fill.setColorAt(0, QColor(0x3f, 0x7a, 0x4f));
  fill.setColorAt(1, QColor(ArtPalette::ForestDark));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(QRectF(0, 0, Grid, Grid), 6.5, 6.5);
}

void PaintSensorRow(QPainter& painter) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x10, 0x1c, 0x14));
  painter.drawRoundedRect(QRectF(8, 3.5, 16, 5), 2.5, 2.5);
  painter.setBrush(QColor(0xc0, 0x78, 0x86));
  // Four LED centres at 10.75, 14.25, 17.75 and 21.25, evenly spaced inside the bar that spans x 8
  // to 24.
  for (int led = 0; led < 4; ++led) {
    painter.drawEllipse(QPointF(10.75 + led * 3.5, 6), 1.1, 1.1);
  }
}

void PaintLens(QPainter& painter, bool detailed) {
  // With the sensor row (y 3.5 to 8.5) above it, the lens sits lower and smaller, with a radius of
  // 9.5 at y 18.5. Without the row it is nearly centred, with a radius of 11.
  const QPointF centre(16, detailed ? 18.5 : 16.5);
  const double outer = detailed ? 9.5 : 11;
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0xe6, 0xee, 0xe0));
  painter.drawEllipse(centre, outer, outer);
  const double glassRadius = outer * 0.7;
  // The gradient centre is shifted down and right, opposite the highlight drawn up and left below.
  QRadialGradient glass(centre + QPointF(glassRadius * 0.3, glassRadius * 0.3), glassRadius * 1.3);
  glass.setColorAt(0, QColor(0x2c, 0x4a, 0x66));
  glass.setColorAt(0.6, QColor(ArtPalette::LensGlass));
  glass.setColorAt(1, QColor(0x04, 0x07, 0x0a));
  painter.setBrush(glass);
  painter.drawEllipse(centre, glassRadius, glassRadius);
  painter.setBrush(QColor(255, 255, 255, 220));
  painter.drawEllipse(centre - QPointF(glassRadius * 0.4, glassRadius * 0.4), glassRadius * 0.26,
                      glassRadius * 0.26);
}

}  // namespace

QImage RenderAppIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  // One grid unit becomes size/32 pixels, for example 0.5 at 16 pixels and 4 at 128.
  painter.scale(size / Grid, size / Grid);
  // At 16 pixels the four LEDs would be about one pixel each, so the sensor row is dropped.
  const bool detailed = size >= 24;
  PaintTile(painter);
  if (detailed) {
    PaintSensorRow(painter);
  }
  PaintLens(painter, detailed);
  return image;
}
