#pragma once

#include <QImage>

// The 360 x 52 opaque header strip of the main page.
QImage RenderBanner();
