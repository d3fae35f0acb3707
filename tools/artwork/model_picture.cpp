/*
 * Renders the catalogue picture of one camera model into a fixed-size opaque image.
 * RenderModelPicture paints back to front: paper backdrop, a soft ground shadow, the camera
 * through PaintTrailCamera, a Wi-Fi symbol for Wi-Fi models, and the name label last. The camera
 * body is centred horizontally with its bottom edge on CameraBaseline. Its size comes from the
 * CameraStyle of the model's series.
 */
#include "model_picture.h"

#include "art_palette.h"
#include "camera_style.h"
#include "trail_camera_painter.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

constexpr int PictureWidth = 167;
constexpr int PictureHeight = 155;
// Y of the camera body's bottom edge. The shadow is centred 3 px below it, and the label starts at
// 126, leaving a 10 px gap.
constexpr double CameraBaseline = 116;

void PaintBackdrop(QPainter& painter) {
  QLinearGradient paper(0, 0, 0, PictureHeight);
  paper.setColorAt(0, QColor(ArtPalette::PaperLight));
  paper.setColorAt(1, QColor(ArtPalette::PaperShade));
  painter.fillRect(QRect(0, 0, PictureWidth, PictureHeight), paper);
  painter.setPen(QColor(0xc9, 0xce, 0xc1));
  painter.setBrush(Qt::NoBrush);
  // The 0.5 offset and the width and height less 1 put the 1 px pen on pixel centres, so the
  // border is a crisp line inside the image.
  painter.drawRect(QRectF(0.5, 0.5, PictureWidth - 1, PictureHeight - 1));
}

void PaintGroundShadow(QPainter& painter, double width) {
  const QPointF centre(PictureWidth / 2.0, CameraBaseline + 3);
  QRadialGradient shadow(centre, width * 0.7);
  shadow.setColorAt(0, QColor(0, 0, 0, 70));
  shadow.setColorAt(1, QColor(0, 0, 0, 0));
  painter.save();
  // Scaling about the centre squashes the circle into a flat ellipse centred on the same point.
  // For example, a body width of 100 gives radii of 70 across and 8.4 down. restore() undoes the
  // transform.
  painter.translate(centre);
  painter.scale(1, 0.12);
  painter.translate(-centre);
  painter.setPen(Qt::NoPen);
  painter.setBrush(shadow);
  painter.drawEllipse(centre, width * 0.7, width * 0.7);
  painter.restore();
}

void PaintWifiSymbol(QPainter& painter, const QPointF& base) {
  const QColor ink(ArtPalette::ForestMid);
  painter.setPen(Qt::NoPen);
  painter.setBrush(ink);
  painter.drawEllipse(base, 2.2, 2.2);
  painter.setBrush(Qt::NoBrush);
  for (int arc = 1; arc <= 3; ++arc) {
    // The arc radii are 7, 11.5 and 16. Angles are in sixteenths of a degree, so each arc runs
    // from 45° to 135° and forms the upper quarter above the base dot.
    const double radius = 2.5 + arc * 4.5;
    painter.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawArc(QRectF(base.x() - radius, base.y() - radius, 2 * radius, 2 * radius), 45 * 16, 90 * 16);
  }
}

void PaintNameLabel(QPainter& painter, const QString& name) {
  // A 10 px margin on each side. The label spans y 126 to 148 of the 155 px height.
  const QRectF label(10, 126, PictureWidth - 20, 22);
  QLinearGradient fill(label.topLeft(), label.bottomLeft());
  fill.setColorAt(0, QColor(ArtPalette::ForestMid));
  fill.setColorAt(1, QColor(ArtPalette::ForestDark));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawRoundedRect(label, 6, 6);

  QFont font("DejaVu Sans");
  font.setPixelSize(13);
  font.setBold(true);
  font.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
  painter.setFont(font);
  painter.setPen(QColor(ArtPalette::TextOnDark));
  painter.drawText(label, Qt::AlignCenter, name);
}

}  // namespace

QImage RenderModelPicture(const ModelArt& model) {
  // The image starts uninitialised. PaintBackdrop's fillRect covers every pixel before anything
  // else is drawn.
  QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  PaintBackdrop(painter);

  const CameraStyle style = StyleForSeries(model.series);
  PaintGroundShadow(painter, style.bodyWidth);
  const QRectF body(PictureWidth / 2.0 - style.bodyWidth / 2, CameraBaseline - style.bodyHeight, style.bodyWidth,
                    style.bodyHeight);
  PaintTrailCamera(painter, body, style, model.link);
  if (model.link == CameraLink::Wifi) {
    // The base dot sits 22 px right of the body and 16 px below its top. The largest arc therefore
    // reaches about level with the body's top edge.
    PaintWifiSymbol(painter, QPointF(body.right() + 22, body.top() + 16));
  }
  // Painted last, so the label covers anything drawn low enough to reach it.
  PaintNameLabel(painter, model.name);
  return image;
}
