/*
 * Draws a front view of a trail camera inside a given body rectangle, using only CameraStyle
 * values and the link type. PaintTrailCamera paints back to front. The antennas and strap come
 * first so the body hides their inner parts, then the camouflaged body, then the face with LED
 * grids, lens, light sensor and motion sensor, and finally the latch. The helpers change pen,
 * brush and clip freely, and PaintTrailCamera's save/restore returns the caller's painter state.
 * The camouflage is seeded from style.camoSeed, so one style draws the same pattern on every
 * render.
 */
#include "trail_camera_painter.h"

#include "art_palette.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <algorithm>

namespace {

void PaintStrap(QPainter& painter, const QRectF& body) {
  // The strap reaches 12 px past each side and is 11 px tall, with its top at 42% of the body
  // height. It is drawn before the body, so only its two ends stay visible.
  const QRectF strap(body.left() - 12, body.top() + body.height() * 0.42, body.width() + 24, 11);
  QLinearGradient shade(strap.topLeft(), strap.bottomLeft());
  shade.setColorAt(0, QColor(0x4a, 0x47, 0x3e));
  shade.setColorAt(1, QColor(0x2c, 0x2a, 0x25));
  painter.setPen(Qt::NoPen);
  painter.setBrush(shade);
  painter.drawRoundedRect(strap, 2, 2);
  painter.setPen(QPen(QColor(0x6e, 0x6a, 0x5c), 0.8, Qt::DashLine));
  // Dashed stitching runs 2.5 px inside the strap's top and bottom edges.
  painter.drawLine(QPointF(strap.left() + 2, strap.top() + 2.5), QPointF(strap.right() - 2, strap.top() + 2.5));
  painter.drawLine(QPointF(strap.left() + 2, strap.bottom() - 2.5),
                   QPointF(strap.right() - 2, strap.bottom() - 2.5));
}

void PaintCamouflage(QPainter& painter, const QPainterPath& bodyPath, const CameraStyle& style) {
  const QRectF area = bodyPath.boundingRect();
  // The seeded generator makes the pattern repeatable. The order of the bounded() calls (x, y,
  // width, height, rotation) fixes each blob, so adding or reordering calls changes every camera's
  // camouflage.
  QRandomGenerator random(style.camoSeed);
  painter.save();
  // Blob centres can fall anywhere in the bounding rectangle, and rotation swings their ends
  // further. The clip keeps them inside the rounded body outline.
  painter.setClipPath(bodyPath);
  painter.setPen(Qt::NoPen);
  for (int blob = 0; blob < 34; ++blob) {
    const QPointF centre(area.left() + random.bounded(area.width()), area.top() + random.bounded(area.height()));
    // Width falls in [10, 26) and height in [5, 13). A corner radius of half the height gives each
    // blob capsule ends.
    const double width = 10 + random.bounded(16.0);
    const double height = 5 + random.bounded(8.0);
    // Even blobs take the light colour and odd blobs the dark one, so the 34 blobs split 17 and
    // 17.
    QColor colour(blob % 2 == 0 ? style.camoLight : style.camoDark);
    colour.setAlpha(225);
    painter.save();
    painter.translate(centre);
    painter.rotate(random.bounded(180.0));
    painter.setBrush(colour);
    painter.drawRoundedRect(QRectF(-width / 2, -height / 2, width, height), height / 2, height / 2);
    painter.restore();
  }
  // A left-to-right shading goes from a faint white highlight to clear at 45%, then darkens toward
  // the right edge. It is still clipped to the body.
  QLinearGradient relief(area.topLeft(), area.topRight());
  relief.setColorAt(0, QColor(255, 255, 255, 55));
  relief.setColorAt(0.45, QColor(255, 255, 255, 0));
  relief.setColorAt(1, QColor(0, 0, 0, 70));
  painter.setBrush(relief);
  painter.drawRect(area);
  painter.restore();
}

void PaintBody(QPainter& painter, const QRectF& body, const CameraStyle& style) {
  QPainterPath bodyPath;
  bodyPath.addRoundedRect(body, style.cornerRadius, style.cornerRadius);
  painter.setPen(Qt::NoPen);
  // The base colour shows through wherever no blob lands.
  painter.setBrush(QColor(style.bodyColour));
  painter.drawPath(bodyPath);
  PaintCamouflage(painter, bodyPath, style);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(QColor(255, 255, 255, 70), 1));
  // The inner highlight is inset 1.5 px, and its corner radius shrinks by the same 1.5 px so it
  // stays concentric with the outline.
  painter.drawRoundedRect(body.adjusted(1.5, 1.5, -1.5, -1.5), style.cornerRadius - 1.5, style.cornerRadius - 1.5);
  // The outline is drawn after the clip is gone, covering the blob edges cut off by the clip.
  painter.setPen(QPen(QColor(style.camoDark).darker(160), 1.2));
  painter.drawPath(bodyPath);
}

void PaintFacePlate(QPainter& painter, const QRectF& face, double radius) {
  QLinearGradient gloss(face.topLeft(), face.bottomLeft());
  gloss.setColorAt(0, QColor(0x34, 0x37, 0x33));
  gloss.setColorAt(1, QColor(0x17, 0x19, 0x17));
  painter.setPen(QPen(QColor(0x0c, 0x0d, 0x0c), 1));
  painter.setBrush(gloss);
  painter.drawRoundedRect(face, radius, radius);
}

void PaintLedGrid(QPainter& painter, const QPointF& topLeft, int columns, int rows, double pitch) {
  // The backing panel adds a 2 px margin around a grid of square cells of size pitch. Each LED has
  // a radius of 0.34 × pitch, so a pitch of 7 gives LEDs 4.76 px wide with 2.24 px between them.
  // The glow centre is offset up-left for a lit-from-above look.
  const QRectF panel(topLeft.x() - 2, topLeft.y() - 2, columns * pitch + 4, rows * pitch + 4);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x24, 0x22, 0x26));
  painter.drawRoundedRect(panel, 3, 3);
  const double radius = pitch * 0.34;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const QPointF centre(topLeft.x() + (column + 0.5) * pitch, topLeft.y() + (row + 0.5) * pitch);
      QRadialGradient glow(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
      glow.setColorAt(0, QColor(0xb0, 0x6a, 0x78));
      glow.setColorAt(0.45, QColor(0x5a, 0x2a, 0x36));
      glow.setColorAt(1, QColor(0x1a, 0x12, 0x15));
      painter.setBrush(glow);
      painter.drawEllipse(centre, radius, radius);
    }
  }
}

void PaintLens(QPainter& painter, const QPointF& centre, double radius) {
  QRadialGradient ring(centre, radius);
  // The ring stays flat LensRing out to 70% of the radius, then darkens toward the rim.
  ring.setColorAt(0.7, QColor(ArtPalette::LensRing));
  ring.setColorAt(0.9, QColor(0x5b, 0x60, 0x62));
  ring.setColorAt(1, QColor(0x1c, 0x1e, 0x1f));
  painter.setPen(Qt::NoPen);
  painter.setBrush(ring);
  painter.drawEllipse(centre, radius, radius);

  // The glass covers 66% of the radius. Its gradient centre is shifted down-right, and two
  // highlights follow: a bright one upper-left and a fainter, smaller one lower-right.
  const double glassRadius = radius * 0.66;
  QRadialGradient glass(centre + QPointF(glassRadius * 0.3, glassRadius * 0.3), glassRadius * 1.2);
  glass.setColorAt(0, QColor(0x2c, 0x4a, 0x66));
  glass.setColorAt(0.6, QColor(ArtPalette::LensGlass));
  glass.setColorAt(1, QColor(0x05, 0x08, 0x0b));
  painter.setBrush(glass);
  painter.drawEllipse(centre, glassRadius, glassRadius);

  painter.setBrush(QColor(255, 255, 255, 200));
  painter.drawEllipse(centre + QPointF(-glassRadius * 0.38, -glassRadius * 0.38), glassRadius * 0.22, glassRadius * 0.22);
  painter.setBrush(QColor(255, 255, 255, 90));
  painter.drawEllipse(centre + QPointF(glassRadius * 0.35, glassRadius * 0.4), glassRadius * 0.1, glassRadius * 0.1);
}

void PaintMotionSensor(QPainter& painter, const QRectF& dome) {
  QRadialGradient frost(dome.center() - QPointF(dome.width() * 0.15, dome.height() * 0.25), dome.width() * 0.6);
  frost.setColorAt(0, QColor(0xf6, 0xf5, 0xee));
  frost.setColorAt(0.7, QColor(0xcf, 0xcd, 0xc2));
  frost.setColorAt(1, QColor(0x9c, 0x9a, 0x90));
  painter.setPen(QPen(QColor(0x0c, 0x0d, 0x0c), 0.8));
  painter.setBrush(frost);
  painter.drawRoundedRect(dome, dome.height() / 2, dome.height() / 2);
  painter.setPen(QPen(QColor(0x8a, 0x88, 0x7e, 150), 0.7));
  // Ridges are spaced 3.5 px apart and start and stop half the dome height from each end, so they
  // stay out of the rounded caps.
  for (double x = dome.left() + dome.height() / 2; x < dome.right() - dome.height() / 2; x += 3.5) {
    painter.drawLine(QPointF(x, dome.top() + 1.5), QPointF(x, dome.bottom() - 1.5));
  }
}

void PaintLightSensor(QPainter& painter, const QPointF& centre) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0x55, 0x5a, 0x5c));
  painter.drawEllipse(centre, 1.8, 1.8);
  painter.setBrush(QColor(0xd8, 0xe4, 0xea));
  painter.drawEllipse(centre - QPointF(0.4, 0.4), 0.7, 0.7);
}

void PaintFace(QPainter& painter, const QRectF& body, const CameraStyle& style) {
  // The larger 14 px bottom inset leaves room below the face for the latch.
  const QRectF face = body.adjusted(8, 7, -8, -14);
  // The face corners are 5 px tighter than the body's, but never below 3.
  PaintFacePlate(painter, face, std::max(3.0, style.cornerRadius - 5));

  const double pirHeight = 8;
  if (style.layout == FaceLayout::LedsAbove) {
    // For the LEDs-above layout, pitch is the smallest of 80% of face width per column, 36% of
    // face height per row, and 7. For example, a 60×80 face with 4 columns and 3 rows gives
    // min(12, 9.6, 7) = 7.
    const double pitch = std::min({face.width() * 0.8 / style.ledColumns, face.height() * 0.36 / style.ledRows, 7.0});
    const double lensRadius = std::min(face.width() * 0.2, 10.0);
    const double content = style.ledRows * pitch + 2 * lensRadius + pirHeight;
    // Four equal gaps sit above the LEDs, between the LEDs and lens, between the lens and motion
    // sensor, and below it. In the example, lensRadius is 10, content is 21 + 20 + 8 = 49, and the
    // gap is (80 − 49) / 4 = 7.75.
    const double gap = (face.height() - content) / 4;
    const QPointF ledTopLeft(face.center().x() - style.ledColumns * pitch / 2, face.top() + gap);
    PaintLedGrid(painter, ledTopLeft, style.ledColumns, style.ledRows, pitch);
    const QPointF lensCentre(face.center().x(), ledTopLeft.y() + style.ledRows * pitch + gap + lensRadius);
    PaintLens(painter, lensCentre, lensRadius);
    // The light sensor sits 5 px right of the lens rim and half a radius above its centre.
    PaintLightSensor(painter, lensCentre + QPointF(lensRadius + 5, -lensRadius * 0.5));
    const double pirWidth = face.width() * 0.55;
    PaintMotionSensor(painter, QRectF(face.center().x() - pirWidth / 2, lensCentre.y() + lensRadius + gap,
                                      pirWidth, pirHeight));
    return;
  }

  const double lensRadius = std::min(face.width() * 0.15, 11.0);
  // In the side-by-side layout, two LED grids flank the lens. The width left after the lens
  // diameter and 16 px is shared by both grids. For example, an 80 px face gives lensRadius 11 and
  // pitch min((80 − 22 − 16) / 6, 7) = 7.
  const double pitch = std::min((face.width() - 2 * lensRadius - 16) / (2 * style.ledColumns), 7.0);
  const double ledHeight = style.ledRows * pitch;
  // Three equal gaps sit above the grids, between the grids and the motion sensor, and below it.
  // The lens is centred on the grid band, so it takes no vertical space of its own.
  const double gap = (face.height() - ledHeight - pirHeight) / 3;
  const double ledTop = face.top() + gap;
  PaintLedGrid(painter, QPointF(face.left() + 5, ledTop), style.ledColumns, style.ledRows, pitch);
  // The right grid is mirrored, set 5 px in from the face's right edge, like the left one.
  PaintLedGrid(painter, QPointF(face.right() - 5 - style.ledColumns * pitch, ledTop), style.ledColumns,
               style.ledRows, pitch);
  const QPointF lensCentre(face.center().x(), ledTop + ledHeight / 2);
  PaintLens(painter, lensCentre, lensRadius);
  PaintLightSensor(painter, QPointF(face.center().x(), ledTop + 1));
  const double pirWidth = face.width() * 0.5;
  PaintMotionSensor(painter, QRectF(face.center().x() - pirWidth / 2, ledTop + ledHeight + gap, pirWidth, pirHeight));
}

void PaintLatch(QPainter& painter, const QRectF& body) {
  // The latch is 16×5 and centred, with its bottom 3.5 px above the body's bottom, inside the
  // margin left below the face.
  const QRectF latch(body.center().x() - 8, body.bottom() - 8.5, 16, 5);
  painter.setPen(QPen(QColor(0x14, 0x15, 0x12), 0.8));
  painter.setBrush(QColor(0x3a, 0x3c, 0x36));
  painter.drawRoundedRect(latch, 2, 2);
}

void PaintAntennaRod(QPainter& painter, double axis, double top, double height) {
  const double width = 4.5;
  // The rod rises `height` px above `top`. The 9×5 foot cap starts 1 px above `top`.
  const QRectF rod(axis - width / 2, top - height, width, height);
  QLinearGradient shine(rod.topLeft(), rod.topRight());
  shine.setColorAt(0, QColor(0x50, 0x53, 0x50));
  shine.setColorAt(0.35, QColor(0x2a, 0x2c, 0x2a));
  shine.setColorAt(1, QColor(0x0e, 0x0f, 0x0e));
  painter.setPen(QPen(QColor(0x0a, 0x0a, 0x0a), 0.8));
  painter.setBrush(shine);
  painter.drawRoundedRect(rod, width / 2, width / 2);
  painter.setBrush(QColor(0x22, 0x24, 0x22));
  painter.drawRoundedRect(QRectF(axis - 4.5, top - 1, 9, 5), 1.5, 1.5);
}

// One rod for 4G, a pair for 5G, so the two read apart at a glance.
void PaintAntennas(QPainter& painter, const QRectF& body, CameraLink link) {
  // The main rod is 12 px in from the body's right edge and 20 px tall. Starting at top − 2, its
  // foot cap spans the body's top edge, and the body, painted later, hides the lower part.
  PaintAntennaRod(painter, body.right() - 12, body.top() - 2, 20);
  if (link == CameraLink::Cellular5G) {
    // The second, shorter rod stands 12 px further left.
    PaintAntennaRod(painter, body.right() - 24, body.top() - 2, 15);
  }
}

}  // namespace

void PaintTrailCamera(QPainter& painter, const QRectF& body, const CameraStyle& style, CameraLink link) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  // Wi-Fi and any other link types get no antennas.
  if (link == CameraLink::Cellular4G || link == CameraLink::Cellular5G) {
    PaintAntennas(painter, body, link);
  }
  PaintStrap(painter, body);
  PaintBody(painter, body, style);
  PaintFace(painter, body, style);
  PaintLatch(painter, body);
  painter.restore();
}
