#pragma once

#include <QImage>

// The program icon at `size` x `size` pixels, transparent outside the rounded square.
QImage RenderAppIcon(int size);
