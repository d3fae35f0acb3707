#pragma once

#include <QRect>
#include <QString>
#include <span>

#include "platform/qt/placement.h"

namespace platform::qt {

// The label that names a control: the nearest label to its left on the same row within
// the same group box, else a label standing right over it; nothing when there is none.
// Labels without a letter or digit (":" and "/" between clock fields) name nothing.
// Each label's `group` is its EnclosingGroup among `groupBoxes`.
const PlacedText* NamingLabel(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes);

// The name a screen reader should announce for a control without a text of its
// own: its naming label's text, else the title of the smallest group box around it,
// else nothing.
QString DerivedAccessibleName(const QRect& control, std::span<const PlacedText> labels,
                              std::span<const PlacedText> groupBoxes);

}  // namespace platform::qt
