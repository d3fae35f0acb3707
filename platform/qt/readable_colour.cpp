/*
 * Measures contrast as WCAG does, from sRGB channels decoded to linear light and weighted into
 * relative luminance. It uses that measure to pick a text colour that stands out from the
 * palette's window colour.
 */
#include "platform/qt/readable_colour.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {
namespace {

double Linear(double channel)
{
    // Undoes the sRGB transfer curve: a short linear part near black, a 2.4 power above it.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double Luminance(const QColor& colour)
{
    return 0.2126 * Linear(colour.redF()) + 0.7152 * Linear(colour.greenF()) + 0.0722 * Linear(colour.blueF());
}

QColor Mix(const QColor& from, const QColor& to, double share)
{
    const auto channel = [share](float a, float b) { return a + (b - a) * share; };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()));
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double lighter = std::max(Luminance(a), Luminance(b));
    const double darker = std::min(Luminance(a), Luminance(b));
    // The 0.05 keeps the ratio finite for black: white on black gives 1.05 / 0.05 = 21.
    return (lighter + 0.05) / (darker + 0.05);
}

QColor ReadableTextColour(const QColor& wanted, const QPalette& palette)
{
    const QColor background = palette.color(QPalette::Window);
    if (ContrastRatio(wanted, background) >= kReadableContrast) return wanted;
    const QColor link = palette.color(QPalette::Link);
    if (ContrastRatio(link, background) >= kReadableContrast) return link;
    const QColor text = palette.color(QPalette::WindowText);
    constexpr int kSteps = 20;
    for (int step = 1; step < kSteps; ++step) {
        // Mixes in sRGB values with shares 0.05 to 0.95 in steps of 0.05. Should none read well,
        // the plain text colour is returned unchecked.
        const QColor mixed = Mix(wanted, text, static_cast<double>(step) / kSteps);
        if (ContrastRatio(mixed, background) >= kReadableContrast) return mixed;
    }
    return text;
}

}  // namespace platform::qt
