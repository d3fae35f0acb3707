/*
 * Converts template dialog units to pixels, measured from the dialog's font: a quarter of the
 * average letter width across, and an eighth of the line height down.
 */
#include "platform/qt/dialog_units.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QString>
#include <cmath>

namespace platform::qt {

QFont DialogFont(const DialogTemplate& dialogTemplate)
{
    QFont font = QApplication::font();
    const QString family = QString::fromUtf8(dialogTemplate.font.data(),
                                             static_cast<qsizetype>(dialogTemplate.font.size()));
    if (QFontDatabase::hasFamily(family)) font.setFamily(family);
    if (dialogTemplate.pointSize > 0) font.setPointSize(dialogTemplate.pointSize);
    return font;
}

DialogUnits MeasureDialogUnits(const QFont& font)
{
    const QFontMetrics metrics(font);
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    // The mean advance over all 52 ASCII letters; for example, 364 pixels gives 7.
    const double average = metrics.horizontalAdvance(alphabet) / 52.0;
    return {static_cast<int>(std::lround(average)), metrics.height()};
}

int HorizontalPixels(int dialogUnits, DialogUnits units)
{
    // With averageCharWidth 7, 50 units are 87.5, rounded to 88 pixels.
    return static_cast<int>(std::lround(dialogUnits * units.averageCharWidth / 4.0));
}

int VerticalPixels(int dialogUnits, DialogUnits units)
{
    // With charHeight 16, 14 units are 28 pixels.
    return static_cast<int>(std::lround(dialogUnits * units.charHeight / 8.0));
}

QRect PixelRect(const Rect& dialogUnits, DialogUnits units)
{
    return {HorizontalPixels(dialogUnits.x, units), VerticalPixels(dialogUnits.y, units),
            HorizontalPixels(dialogUnits.width, units), VerticalPixels(dialogUnits.height, units)};
}

}  // namespace platform::qt
