#pragma once

#include <QComboBox>

namespace platform::qt {

// A page's drop-down. Its entries are measured only when the page fits its width to them,
// not as each is added, and an entry in a script the page font lacks is measured only
// when it might not fit: measuring it loads a whole fallback font.
class DropDown final : public QComboBox {
    Q_OBJECT
public:
    explicit DropDown(QWidget* parent);

    // The width that shows its widest entry whole, or at most `width` when every entry
    // shows whole in `width` pixels.
    int WidthForEntries(int width) const;

private:
    int WidthForText(int textWidth) const;
};

}  // namespace platform::qt
