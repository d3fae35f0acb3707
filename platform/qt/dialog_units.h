#pragma once

#include <QFont>
#include <QRect>

#include "platform/dialog_template.h"

namespace platform::qt {

// The dialog font's measures that a dialog unit is defined by.
struct DialogUnits {
    int averageCharWidth = 0;  // a horizontal dialog unit is a quarter of it
    int charHeight = 0;        // a vertical dialog unit is an eighth of it
};

// The template's font, or the application's own family at the template's size
// when the template names a family this machine does not have.
QFont DialogFont(const DialogTemplate& dialogTemplate);
DialogUnits MeasureDialogUnits(const QFont& font);

int HorizontalPixels(int dialogUnits, DialogUnits units);
int VerticalPixels(int dialogUnits, DialogUnits units);
QRect PixelRect(const Rect& dialogUnits, DialogUnits units);

}  // namespace platform::qt
