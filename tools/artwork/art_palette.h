#pragma once

#include <QRgb>

// Shared colours, so the banner, the model pictures and the icon read as one set.
namespace ArtPalette {
constexpr QRgb ForestDeep = 0xff10241a;
constexpr QRgb ForestDark = 0xff1d3b29;
constexpr QRgb ForestMid = 0xff2f5a3c;
constexpr QRgb LeafLight = 0xff9cc48a;
constexpr QRgb PaperLight = 0xfff3f4ef;
constexpr QRgb PaperShade = 0xffdfe3d8;
constexpr QRgb TextOnDark = 0xfff1f5ec;
constexpr QRgb LensGlass = 0xff0e1a24;
constexpr QRgb LensRing = 0xff2a2d2f;
}  // namespace ArtPalette
