#pragma once

#include <QGroupBox>

namespace platform::qt {

// A group box whose title sits on the frame's top line, as the templates are laid out for,
// in the page's own font. The controls it surrounds are its siblings, not its children.
class TitledFrame final : public QGroupBox {
    Q_OBJECT
public:
    TitledFrame(const QString& title, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace platform::qt
