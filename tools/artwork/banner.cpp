/*
 * Paints the 360 × 52 header strip in back-to-front layers: the sky gradient, two rows of pines at
 * the right end, the grass band along the bottom, the camera glyph at the left, and the title. The
 * trees and the grass come from fixed-seed generators, so every run paints the same picture.
 */
#include "banner.h"

#include "art_palette.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRandomGenerator>

namespace {

constexpr int BannerWidth = 360;
constexpr int BannerHeight = 52;

void PaintSky(QPainter& painter) {
  QLinearGradient depth(0, 0, 0, BannerHeight);
  depth.setColorAt(0, QColor(ArtPalette::ForestDark));
  depth.setColorAt(1, QColor(ArtPalette::ForestDeep));
  painter.fillRect(QRect(0, 0, BannerWidth, BannerHeight), depth);
  // A faint white sheen that grows toward the right and then fades slightly at the edge.
  QLinearGradient glow(0, 0, BannerWidth, 0);
  glow.setColorAt(0, QColor(255, 255, 255, 0));
  glow.setColorAt(0.75, QColor(255, 255, 255, 14));
  glow.setColorAt(1, QColor(255, 255, 255, 4));
  painter.fillRect(QRect(0, 0, BannerWidth, BannerHeight), glow);
}

// Three stacked triangles, each lower and wider, plus a trunk. For height 20: the top tier runs
// from baseline−20 to baseline−11 with half-width 3.2, the lowest from baseline−10 to baseline−1
// with half-width 5.6, and the trunk is 1.2 wide and 4 high.
QPainterPath PineTree(double x, double baseline, double height) {
  QPainterPath tree;
  constexpr int Tiers = 3;
  for (int tier = 0; tier < Tiers; ++tier) {
    const double top = baseline - height + tier * height * 0.25;
    const double bottom = top + height * 0.45;
    const double halfWidth = height * (0.16 + tier * 0.06);
    tree.moveTo(x, top);
    tree.lineTo(x + halfWidth, bottom);
    tree.lineTo(x - halfWidth, bottom);
    tree.closeSubpath();
  }
  tree.addRect(QRectF(x - height * 0.03, baseline - height * 0.2, height * 0.06, height * 0.2));
  return tree;
}

void PaintTreeLine(QPainter& painter) {
  // A fixed seed gives the same tree line on every run.
  QRandomGenerator random(2024);
  const double baseline = BannerHeight - 3;
  painter.setPen(Qt::NoPen);
  QPainterPath far;
  // Trees start at x 268 and run 8 units past the right edge, so the last ones are cut off by the
  // frame. They are spaced 9 to 15 apart and are 14 to 24 high.
  for (double x = 268; x < BannerWidth + 8; x += 9 + random.bounded(6.0)) {
    far.addPath(PineTree(x, baseline, 14 + random.bounded(10.0)));
  }
  painter.setBrush(QColor(0x2a, 0x4c, 0x35));
  // The default odd-even fill would leave overlaps between triangles unfilled; `simplified` merges
  // the triangles into one outline first.
  painter.drawPath(far.simplified());
  QPainterPath near;
  // The nearer row is drawn after the far one, in a darker colour, with taller trees (22 to 36)
  // set one unit lower.
  for (double x = 276; x < BannerWidth + 8; x += 15 + random.bounded(12.0)) {
    near.addPath(PineTree(x, baseline + 1, 22 + random.bounded(14.0)));
  }
  painter.setBrush(QColor(0x0c, 0x1d, 0x14));
  painter.drawPath(near.simplified());
}

void PaintGrass(QPainter& painter) {
  // A separate seed keeps the grass the same even if the tree loop draws a different count of
  // numbers.
  QRandomGenerator random(77);
  const double ground = BannerHeight - 3;
  painter.fillRect(QRectF(0, ground, BannerWidth, 3), QColor(0x0c, 0x1d, 0x14));
  painter.setPen(QPen(QColor(0x0c, 0x1d, 0x14), 1.1, Qt::SolidLine, Qt::RoundCap));
  // Blades every 2 to 5 units; each leans −1.5 to 1.5 and rises 1.5 to 5 above the ground.
  for (double x = 1; x < BannerWidth; x += 2 + random.bounded(3.0)) {
    const double lean = random.bounded(3.0) - 1.5;
    painter.drawLine(QPointF(x, ground + 0.5), QPointF(x + lean, ground - 1.5 - random.bounded(3.5)));
  }
  painter.setPen(QPen(QColor(ArtPalette::LeafLight), 1));
  painter.setOpacity(0.55);
  // y 51.5 is the centre of the last pixel row, so the 1-wide line fills exactly that row.
  painter.drawLine(QPointF(0, BannerHeight - 0.5), QPointF(BannerWidth, BannerHeight - 0.5));
  painter.setOpacity(1);
}

void PaintCameraGlyph(QPainter& painter) {
  const QRectF body(16, 9, 23, 31);
  const QColor line(0xcf, 0xe3, 0xc3);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x0c, 0x1d, 0x14));
  // A strap band behind the body, 4 wider on each side, drawn first so the body covers its middle.
  painter.drawRoundedRect(QRectF(body.left() - 4, body.top() + 13, body.width() + 8, 5), 1.5, 1.5);
  QLinearGradient fill(body.topLeft(), body.bottomRight());
  fill.setColorAt(0, QColor(0x5d, 0x73, 0x4a));
  fill.setColorAt(1, QColor(0x36, 0x4a, 0x2e));
  painter.setPen(QPen(line, 1.2));
  painter.setBrush(fill);
  painter.drawRoundedRect(body, 5, 5);

  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x14, 0x18, 0x14));
  // The dark front face, inset 3.5 on three sides and 6 at the bottom.
  painter.drawRoundedRect(body.adjusted(3.5, 3.5, -3.5, -6), 3, 3);
  painter.setBrush(QColor(0xa0, 0x5c, 0x6a));
  for (int column = 0; column < 3; ++column) {
    // Three LEDs centred on the body, 4.5 apart.
    painter.drawEllipse(QPointF(body.center().x() - 4.5 + column * 4.5, body.top() + 7.5), 1.2, 1.2);
  }
  const QPointF lens(body.center().x(), body.top() + 16);
  painter.setBrush(line);
  painter.drawEllipse(lens, 5, 5);
  painter.setBrush(QColor(ArtPalette::LensGlass));
  painter.drawEllipse(lens, 3.4, 3.4);
  painter.setBrush(QColor(255, 255, 255, 210));
  painter.drawEllipse(lens - QPointF(1.2, 1.2), 0.9, 0.9);
  painter.setBrush(QColor(0xe8, 0xe6, 0xdc));
  // A light bar below the lens, with fully rounded ends (radius equal to half its height).
  painter.drawRoundedRect(QRectF(body.center().x() - 5, body.top() + 22.5, 10, 3.5), 1.75, 1.75);
}

void PaintTitle(QPainter& painter) {
  QFont font("DejaVu Sans");
  font.setPixelSize(19);
  font.setBold(true);
  painter.setFont(font);
  // Starts at x 50, clear of the glyph and its strap, which end at x 43; 4 units are kept off the
  // bottom for the grass.
  const QRectF area(50, 0, 220, BannerHeight - 4);
  painter.setPen(QColor(0, 0, 0, 90));
  // A shadow one pixel lower, drawn first, so the light text on top stands off the sky.
  painter.drawText(area.translated(0, 1), Qt::AlignLeft | Qt::AlignVCenter, "Trail Camera Setup");
  painter.setPen(QColor(ArtPalette::TextOnDark));
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter, "Trail Camera Setup");
}

}  // namespace

QImage RenderBanner() {
  // No fill is needed because `PaintSky` covers every pixel of the opaque format.
  QImage image(BannerWidth, BannerHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintSky(painter);
  PaintTreeLine(painter);
  PaintGrass(painter);
  PaintCameraGlyph(painter);
  PaintTitle(painter);
  return image;
}
