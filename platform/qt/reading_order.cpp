/*
 * Puts controls into reading order by nesting them in group boxes. Every item, box or control,
 * gets as parent the smallest box that is bigger than it and holds its centre. The tree is then
 * walked from the top level, each level sorted into rows, with a box's contents read out in its
 * place. Boxes come first among the items, and only controls reach the result.
 */
#include "platform/qt/reading_order.h"

#include <algorithm>
#include <optional>

#include "platform/qt/placement.h"

namespace platform::qt {
namespace {

struct Item {
    QRect rect;
    std::optional<std::size_t> control;  // nothing for a group box
    std::optional<std::size_t> parent;   // the group box (index into items) around it
};

qint64 Area(const QRect& rect) { return qint64{rect.width()} * rect.height(); }

// The smallest group box, bigger than the item, around the item's centre.
std::optional<std::size_t> Parent(const std::vector<Item>& items, std::size_t groupCount, const QRect& rect)
{
    std::optional<std::size_t> parent;
    for (std::size_t i = 0; i < groupCount; ++i) {
        const QRect& group = items[i].rect;
        // A box never parents an item of its own rectangle or of equal or greater area, so every
        // parent is strictly bigger and the tree holds no cycle. Of two boxes of equal area, the
        // earlier one is kept.
        if (group == rect || Area(group) <= Area(rect) || !group.contains(rect.center())) continue;
        if (!parent || Area(group) < Area(items[*parent].rect)) parent = i;
    }
    return parent;
}

// Rows top to bottom: an item joins the row of the first item above it that it stands level with.
void SortIntoRows(std::vector<std::size_t>& siblings, const std::vector<Item>& items)
{
    std::stable_sort(siblings.begin(), siblings.end(),
                     [&](std::size_t a, std::size_t b) { return items[a].rect.top() < items[b].rect.top(); });
    std::vector<std::size_t> ordered;
    std::vector<bool> placed(siblings.size(), false);
    for (std::size_t first = 0; first < siblings.size(); ++first) {
        if (placed[first]) continue;
        // Each row is anchored by its topmost unplaced item, and later items are matched against
        // that anchor, not against each other.
        const QRect& anchor = items[siblings[first]].rect;
        std::vector<std::size_t> row;
        for (std::size_t i = first; i < siblings.size(); ++i) {
            if (placed[i] || !SameRow(anchor, items[siblings[i]].rect)) continue;
            placed[i] = true;
            row.push_back(siblings[i]);
        }
        std::stable_sort(row.begin(), row.end(),
                         [&](std::size_t a, std::size_t b) { return items[a].rect.left() < items[b].rect.left(); });
        ordered.insert(ordered.end(), row.begin(), row.end());
    }
    siblings = std::move(ordered);
}

void Flatten(const std::vector<Item>& items, std::optional<std::size_t> parent, std::vector<std::size_t>& order)
{
    std::vector<std::size_t> siblings;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].parent == parent) siblings.push_back(i);
    }
    SortIntoRows(siblings, items);
    for (std::size_t i : siblings) {
        if (items[i].control)
            order.push_back(*items[i].control);
        else
            Flatten(items, i, order);
    }
}

}  // namespace

std::vector<std::size_t> ReadingOrder(std::span<const QRect> controls, std::span<const QRect> groupBoxes)
{
    std::vector<Item> items;
    items.reserve(groupBoxes.size() + controls.size());
    for (const QRect& group : groupBoxes) items.push_back({group, std::nullopt, std::nullopt});
    for (std::size_t i = 0; i < controls.size(); ++i) items.push_back({controls[i], i, std::nullopt});
    for (Item& item : items) item.parent = Parent(items, groupBoxes.size(), item.rect);
    std::vector<std::size_t> order;
    order.reserve(controls.size());
    Flatten(items, std::nullopt, order);
    return order;
}

}  // namespace platform::qt
