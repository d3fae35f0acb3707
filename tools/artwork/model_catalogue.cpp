/*
 * Lists each model picture to render, with its bitmap id, the name shown, its body series and its
 * link type. Models of one series share a body style and differ only in link, for example the
 * three TC-580 entries. `main` writes each entry as "bitmap_<id>.png".
 */
#include "model_catalogue.h"

std::vector<ModelArt> ModelArtCatalogue() {
  // NANO-A and NANO-A-WIFI share picture 107, so it carries the plain name.
  return {
      {107, "NANO-A", CameraSeries::NanoA, CameraLink::None},
      {111, "NANO-B", CameraSeries::NanoB, CameraLink::None},
      {121, "TC-460", CameraSeries::Tc460, CameraLink::None},
      {119, "TC-460-4G", CameraSeries::Tc460, CameraLink::Cellular4G},
      {137, "TC-580", CameraSeries::Tc580, CameraLink::None},
      {123, "TC-580-4G", CameraSeries::Tc580, CameraLink::Cellular4G},
      {125, "TC-580-5G", CameraSeries::Tc580, CameraLink::Cellular5G},
      {127, "TC-590-4G", CameraSeries::Tc590, CameraLink::Cellular4G},
      {129, "TC-590-5G", CameraSeries::Tc590, CameraLink::Cellular5G},
      {132, "TC-570-4G", CameraSeries::Tc570, CameraLink::Cellular4G},
      {135, "TC-570-WIFI", CameraSeries::Tc570, CameraLink::Wifi},
  };
}
