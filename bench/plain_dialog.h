#pragma once

#include <QDialog>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"

// What an opened page shows, control by control, so that a plain QDialog can be built with
// the same widgets in the same places holding the same texts: the yardstick of what Qt
// itself needs for a page.
struct ControlSnapshot {
    platform::ControlKind kind = platform::ControlKind::Label;
    std::uint32_t style = platform::kStyleNone;
    QRect rect;
    QString text;
    QStringList entries;
    int selected = -1;
    bool shown = true;
    bool enabled = true;
    bool ticked = false;
    QPixmap picture;
};

struct PageSnapshot {
    QFont font;
    QSize size;
    QString caption;
    std::vector<ControlSnapshot> controls;
};

// Where a control stands and which image it shows on the opened page.
struct SnapshotSource {
    std::function<QRect(const platform::ControlTemplate&)> rect;
    std::function<QPixmap(const platform::ControlTemplate&)> picture;
};

// Reads the opened page through the page's own interface; controls without an id keep
// their template text.
PageSnapshot TakeSnapshot(const platform::DialogTemplate& dialogTemplate, const platform::Dialog& opened,
                          const QFont& font, QSize size, const SnapshotSource& source);

// A QDialog with a plain Qt widget for each control of the snapshot, as a Qt programmer
// would write it by hand: no names, relations or fitting of our own.
std::unique_ptr<QDialog> BuildPlainDialog(const PageSnapshot& snapshot);
