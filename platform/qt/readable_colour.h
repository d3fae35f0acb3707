#pragma once

#include <QColor>
#include <QPalette>

namespace platform::qt {

// The least contrast of normal text with its background that reads well.
inline constexpr double kReadableContrast = 4.5;

// The contrast ratio of two colours, 1 (alike) to 21 (black on white), by their relative
// luminance.
double ContrastRatio(const QColor& a, const QColor& b);

// A text colour the page asked for, made readable on the palette's window colour: the
// colour itself where it reads well (a light theme), else the palette's link colour, else
// the colour moved toward the palette's text colour until it reads well.
QColor ReadableTextColour(const QColor& wanted, const QPalette& palette);

}  // namespace platform::qt
