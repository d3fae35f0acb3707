#pragma once

#include <QString>
#include <vector>

enum class CameraSeries { NanoA, NanoB, Tc460, Tc580, Tc590, Tc570 };

enum class CameraLink { None, Cellular4G, Cellular5G, Wifi };

// One model picture: the bitmap id it is stored under and what it shows.
struct ModelArt {
  int pictureId;
  QString name;
  CameraSeries series;
  CameraLink link;
};

std::vector<ModelArt> ModelArtCatalogue();
