/*
 * Maps each camera series to its look; the values follow the field order of `CameraStyle`: body
 * width and height, corner radius, body colour, light and dark camo, LED columns and rows, LED
 * layout, and camo seed.
 */
#include "camera_style.h"

CameraStyle StyleForSeries(CameraSeries series) {
  switch (series) {
    case CameraSeries::NanoA:
      return {56, 76, 13, 0xff6b6a3c, 0xff959160, 0xff3e3c24, 3, 3, FaceLayout::LedsAbove, 7};
    case CameraSeries::NanoB:
      return {56, 76, 13, 0xff735a3e, 0xffa4875f, 0xff42311f, 3, 3, FaceLayout::LedsAbove, 11};
    case CameraSeries::Tc460:
      return {62, 86, 9, 0xff5f6a3d, 0xff8e9860, 0xff343d20, 5, 3, FaceLayout::LedsAbove, 23};
    case CameraSeries::Tc580:
      return {66, 90, 11, 0xff7a6a48, 0xffab9769, 0xff463a28, 6, 4, FaceLayout::LedsAbove, 31};
    case CameraSeries::Tc590:
      // The only square body and the only layout with the LEDs beside the lens.
      return {84, 84, 11, 0xff4f5a3a, 0xff7f8a60, 0xff2c3320, 3, 5, FaceLayout::LedsBeside, 43};
    case CameraSeries::Tc570:
      return {66, 88, 18, 0xff4a4f42, 0xff777d69, 0xff2a2e26, 5, 4, FaceLayout::LedsAbove, 59};
  }
  // Reached only for a value outside the enumerators; the call ends because Tc460 is handled in
  // the switch.
  return StyleForSeries(CameraSeries::Tc460);
}
