#pragma once

#include <QRect>
#include <span>
#include <vector>

namespace platform::qt {

// The order in which a reader takes in controls: the boxes of a page (its shown group
// boxes) row by row, top to bottom and left to right within a row, and all that a group
// box holds read at once where the box stands. Returns indices into `controls`.
std::vector<std::size_t> ReadingOrder(std::span<const QRect> controls, std::span<const QRect> groupBoxes);

}  // namespace platform::qt
