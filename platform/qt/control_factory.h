#pragma once

#include <QLineEdit>
#include <QWidget>

#include "platform/dialog_template.h"
#include "platform/qt/dialog_units.h"

namespace platform::qt {

// Builds the Qt widget of one template control, placed, styled and holding the
// template's placeholder text; the caller wires its notifications.
QWidget* CreateControl(const ControlTemplate& control, DialogUnits units, QWidget& parent);

// Places a control at a rectangle in pixels; a closed drop-down keeps its natural
// height, since template rectangles of drop-downs include the opened list.
void PlaceControl(QWidget& widget, const QRect& pixels);

void SetMasked(QLineEdit& edit, bool masked);

// "\r\n" from the text tables becomes a line break.
QString DisplayText(std::string_view utf8);

}  // namespace platform::qt
