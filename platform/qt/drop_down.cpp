#include "platform/qt/drop_down.h"

#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <algorithm>
#include <array>
#include <cmath>

namespace platform::qt {
namespace {

// Latin script and its marks: in the page font, and measured one by one from its table.
bool PageFontScript(QChar c)
{
    return c.unicode() < 0x0250;
}

// The measures an entry's width is bounded by, taken once for all entries.
struct BoundMeasures {
    int inkOverhang = 0;     // how far a glyph's ink may reach past its advance
    int otherScript = 0;     // room for one character of a script the page font lacks
    std::array<int, 0x250> advances;  // the page font's, as they are first needed; -1 before
};

// At least the width `text` takes, without shaping it and without loading a fallback font:
// the advances of its characters one by one and room for the ink that reaches past them; a
// character of another script (Chinese above all, set on one em) takes less than two lines'
// height.
int WidthBound(const QString& text, const QFontMetrics& metrics, BoundMeasures& measures)
{
    int width = measures.inkOverhang;
    for (const QChar c : text) {
        if (!PageFontScript(c)) {
            width += measures.otherScript;
            continue;
        }
        int& advance = measures.advances[c.unicode()];
        if (advance < 0) advance = metrics.horizontalAdvance(c);
        width += advance;
    }
    return width;
}

}  // namespace

DropDown::DropDown(QWidget* parent) : QComboBox(parent)
{
    // Measuring every entry as it is added costs more than the page's whole opening;
    // the page fits the width itself once it is filled.
    setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
}

int DropDown::WidthForEntries(int width) const
{
    // A drop-down's frame and arrow take the same room at any width past the smallest.
    constexpr int kWideText = 1000;
    const int textRoom = width - (WidthForText(kWideText) - kWideText);
    const QFontMetrics metrics = fontMetrics();
    BoundMeasures measures;
    measures.inkOverhang = metrics.height() / 4;
    measures.otherScript = 2 * metrics.height();
    measures.advances.fill(-1);
    int widest = 0;
    for (int i = 0; i < count(); ++i) {
        const QString text = itemText(i);
        // Only an entry that may not fit is shaped and measured exactly.
        if (WidthBound(text, metrics, measures) > textRoom)
            widest = std::max(widest, metrics.boundingRect(text).width());
    }
    return WidthForText(widest);
}

// As Qt sizes a drop-down around its contents.
int DropDown::WidthForText(int textWidth) const
{
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QSize contents(textWidth, std::max(static_cast<int>(std::ceil(QFontMetricsF(font()).height())), 14) + 2);
    return style()->sizeFromContents(QStyle::CT_ComboBox, &option, contents, this).width();
}

}  // namespace platform::qt
