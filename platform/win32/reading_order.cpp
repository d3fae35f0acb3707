/*
 * Works out how a page's controls are read and stacked from their rectangles alone. Each control's
 * parent is the smallest shown group box around its centre (EnclosingContainer). ReadingOrder
 * walks that tree from the top level, sorting each set of siblings into rows and descending into
 * each container right after it. NamingLabel picks a label in the same box, one to the left on the
 * row or else one just above. StackingOrder keeps each label before only the leftmost control it
 * names and moves it there from its own reading position.
 */
#include "platform/win32/reading_order.h"

#include <windows.h>

#include <algorithm>
#include <optional>

#include "platform/win32/wide_text.h"

namespace platform::win32 {
namespace {

// The npos the header speaks of: "no container" and "no label" both come back as this value.
constexpr std::size_t kNone = static_cast<std::size_t>(-1);

// Widened to long long so that width times height cannot overflow int for large rectangles.
long long Area(const Rect& rect) { return static_cast<long long>(rect.width) * rect.height; }
int CentreX(const Rect& rect) { return rect.x + rect.width / 2; }
int CentreY(const Rect& rect) { return rect.y + rect.height / 2; }
int Right(const Rect& rect) { return rect.x + rect.width; }
int Bottom(const Rect& rect) { return rect.y + rect.height; }

// Half-open: a point on the right or bottom edge is outside, so a point on a shared edge falls in
// only one of two touching rectangles.
bool Contains(const Rect& rect, int x, int y)
{
    return x >= rect.x && x < Right(rect) && y >= rect.y && y < Bottom(rect);
}

// Some letter or digit, in any script.
bool Names(const std::string& text)
{
    // Widened first so that IsCharAlphaNumericW judges letters of any script; a text of only ":"
    // or "/" has none and so names nothing.
    const std::wstring wide = Widen(text);
    return std::any_of(wide.begin(), wide.end(), [](wchar_t c) { return IsCharAlphaNumericW(c) != FALSE; });
}

// A label over a control: it overlaps the control's columns and ends at most one label
// height above it, so that nothing else fits between the two.
bool StandsOver(const Rect& label, const Rect& control)
{
    // Example: a label at y 10 with height 14 ends at 24. A control at y 30 leaves a gap of 6 and
    // is stood over; one at y 40 leaves 16, more than the label's height, and is not.
    const int gap = control.y - Bottom(label);
    return gap >= 0 && gap <= label.height && label.x < Right(control) && Right(label) > control.x;
}

// Rows top to bottom: an item joins the row of the first item above it that it stands level with.
void SortIntoRows(std::vector<std::size_t>& siblings, std::span<const PlacedControl> controls)
{
    // Stable, so controls with equal tops keep their template order; each unplaced item in turn
    // anchors a row that gathers every later item level with the anchor (not with the row's other
    // members).
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return controls[a].rect.y < controls[b].rect.y; });
    std::vector<std::size_t> ordered;
    std::vector<bool> placed(siblings.size(), false);
    for (std::size_t first = 0; first < siblings.size(); ++first) {
        if (placed[first]) continue;
        const Rect& anchor = controls[siblings[first]].rect;
        std::vector<std::size_t> row;
        for (std::size_t i = first; i < siblings.size(); ++i) {
            // Example: anchor y 0, height 20, centre 10. An item at y 8, height 20 holds that
            // centre and joins. An item at y 25 holds neither centre and starts a later row.
            if (placed[i] || !SameRow(anchor, controls[siblings[i]].rect)) continue;
            placed[i] = true;
            row.push_back(siblings[i]);
        }
        // Within a row, left to right; stable again, so equal left edges keep their order from the
        // sort by top.
        std::stable_sort(row.begin(), row.end(),
                         [&](std::size_t a, std::size_t b) { return controls[a].rect.x < controls[b].rect.x; });
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    siblings = std::move(ordered);
}

void Flatten(std::span<const PlacedControl> controls, const std::vector<std::size_t>& parents, std::size_t parent,
             std::vector<std::size_t>& order)
{
    // Siblings are the controls whose parent is `parent` (kNone for the top level). A parent is
    // always strictly larger in area than its child, so the parent links form no cycle and the
    // recursion ends.
    std::vector<std::size_t> siblings;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (parents[i] == parent) siblings.push_back(i);
    }
    SortIntoRows(siblings, controls);
    for (std::size_t i : siblings) {
        order.push_back(i);
        // A container is followed at once by everything it holds, before its next sibling.
        if (controls[i].container) Flatten(controls, parents, i, order);
    }
}

}  // namespace

bool SameRow(const Rect& a, const Rect& b)
{
    // Symmetric: either rectangle's vertical centre lying within the other's height is enough, so
    // a tall control and a short one beside it still share a row.
    return (CentreY(a) >= b.y && CentreY(a) < Bottom(b)) || (CentreY(b) >= a.y && CentreY(b) < Bottom(a));
}

std::size_t EnclosingContainer(std::span<const PlacedControl> controls, const Rect& rect)
{
    std::size_t found = kNone;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const Rect& box = controls[i].rect;
        // Skips controls that are not containers, the rectangle itself, boxes no bigger than it
        // and boxes that do not hold its centre.
        if (!controls[i].container || box == rect || Area(box) <= Area(rect) ||
            !Contains(box, CentreX(rect), CentreY(rect)))
            continue;
        // The smallest qualifying box wins; among boxes of equal area the lowest index is kept.
        if (found == kNone || Area(box) < Area(controls[found].rect)) found = i;
    }
    return found;
}

std::vector<std::size_t> ReadingOrder(std::span<const PlacedControl> controls)
{
    std::vector<std::size_t> parents(controls.size());
    // Parents are found once for all controls, so each EnclosingContainer scan over all controls
    // happens once per control.
    for (std::size_t i = 0; i < controls.size(); ++i) parents[i] = EnclosingContainer(controls, controls[i].rect);
    std::vector<std::size_t> order;
    order.reserve(controls.size());
    Flatten(controls, parents, kNone, order);
    return order;
}

std::size_t NamingLabel(std::span<const PlacedControl> controls, std::size_t control)
{
    const Rect& rect = controls[control].rect;
    // Only labels in the same group box as the control can name it, so a label outside a box never
    // names a field inside it.
    const std::size_t group = EnclosingContainer(controls, rect);
    std::size_t left = kNone;
    std::size_t over = kNone;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const PlacedControl& label = controls[i];
        if (!label.label || !Names(label.text) || EnclosingContainer(controls, label.rect) != group) continue;
        // A left candidate has its centre left of the control's left edge and shares its row; the
        // one whose right edge lies furthest right, the nearest, wins.
        if (CentreX(label.rect) < rect.x && SameRow(label.rect, rect)) {
            if (left == kNone || Right(label.rect) > Right(controls[left].rect)) left = i;
        } else if (StandsOver(label.rect, rect)) {
            // Among labels standing over the control, the one whose bottom is lowest, the closest
            // above, wins.
            if (over == kNone || Bottom(label.rect) > Bottom(controls[over].rect)) over = i;
        }
    }
    // A label to the left beats one above, however close the one above stands.
    return left != kNone ? left : over;
}

}  // namespace platform::win32

namespace platform::win32 {

Stacking StackingOrder(std::span<const PlacedControl> controls)
{
    // labelOf starts as kNone for every control; namedControl maps a label's index to the control
    // it ends up naming.
    Stacking stacking{{}, std::vector<std::size_t>(controls.size(), kNone)};
    std::vector<std::size_t> namedControl(controls.size(), kNone);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (!controls[i].wantsLabel) continue;
        const std::size_t label = NamingLabel(controls, i);
        if (label == kNone) continue;
        std::size_t& named = namedControl[label];
        // When one label could name several controls, the one with the smallest x keeps it (ties
        // keep the lower index). Example: a label over two fields side by side names only the left
        // one; the right one gets no labelOf entry.
        if (named == kNone || controls[i].rect.x < controls[named].rect.x) named = i;
    }
    for (std::size_t label = 0; label < controls.size(); ++label) {
        if (namedControl[label] != kNone) stacking.labelOf[namedControl[label]] = label;
    }
    stacking.order.reserve(controls.size());
    for (std::size_t i : ReadingOrder(controls)) {
        // A label that names a control is skipped at its own reading position and emitted just
        // before that control, so it appears once. Labels that name nothing stay where they read.
        if (controls[i].label && namedControl[i] != kNone) continue;
        if (stacking.labelOf[i] != kNone) stacking.order.push_back(stacking.labelOf[i]);
        stacking.order.push_back(i);
    }
    return stacking;
}

}  // namespace platform::win32
