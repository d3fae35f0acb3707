#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "platform/dialog_template.h"

namespace platform::win32 {

// A control as the eye and a screen reader meet it: where it stands (pixels), whether it
// is a shown group box that holds what lies inside it, and, for a label, its text.
struct PlacedControl {
    Rect rect;
    bool container = false;
    bool label = false;
    bool wantsLabel = false;  // a field, or a control without a text of its own
    std::string text;
};

// Whether two rectangles stand on one row: the middle of either lies within the other's height.
bool SameRow(const Rect& a, const Rect& b);

// The order in which a reader takes in a page: row by row, top to bottom and left to right
// within a row, all that a group box holds read at once where the box stands, the box
// itself first. Windows takes the keyboard's Tab order and a screen reader's labels from
// the windows' z-order, so the page's controls are stacked in this order.
std::vector<std::size_t> ReadingOrder(std::span<const PlacedControl> controls);

// How a page's windows are stacked: in reading order, except that each label stands just
// before the one control it names (the leftmost of those it could name), where a screen
// reader looks for it. `labelOf` gives, for each control, the label stacked before it to
// name it, or npos.
struct Stacking {
    std::vector<std::size_t> order;
    std::vector<std::size_t> labelOf;
};
Stacking StackingOrder(std::span<const PlacedControl> controls);

// The label that names a control without a text of its own: the nearest label to its left
// on the same row within the same group box, else a label standing right over it; none
// (npos) when there is none. Labels without a letter or digit (":" and "/" between clock
// fields) name nothing.
std::size_t NamingLabel(std::span<const PlacedControl> controls, std::size_t control);

// The smallest container around a rectangle's centre, bigger than it; npos when none.
std::size_t EnclosingContainer(std::span<const PlacedControl> controls, const Rect& rect);

}  // namespace platform::win32
