#pragma once

#include "model_catalogue.h"

#include <QRgb>

enum class FaceLayout { LedsAbove, LedsBeside };

// How one camera series looks: body size and shape, colours and the IR LED array.
struct CameraStyle {
  double bodyWidth;
  double bodyHeight;
  double cornerRadius;
  QRgb bodyColour;
  QRgb camoLight;
  QRgb camoDark;
  int ledColumns;
  int ledRows;
  FaceLayout layout;
  unsigned camoSeed;
};

CameraStyle StyleForSeries(CameraSeries series);
