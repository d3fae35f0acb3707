#pragma once

#include "camera_style.h"
#include "model_catalogue.h"

#include <QPainter>
#include <QRectF>

// Paints a trail camera seen from the front, its body filling `body`. Straps reach
// 12 px past the sides and a cellular antenna rises up to 20 px above the top.
void PaintTrailCamera(QPainter& painter, const QRectF& body, const CameraStyle& style,
                      CameraLink link);
