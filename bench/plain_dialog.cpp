/*
 * Captures an opened page and builds a plain Qt dialog from the capture. TakeSnapshot walks the
 * template's controls in order, reading places and pictures through the caller's SnapshotSource
 * and everything else from the opened dialog. BuildPlainDialog then makes one widget per snapshot
 * entry, in the same order, each at its recorded rect. A snapshot taken once can be used to build
 * any number of dialogs.
 */
#include "bench/plain_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using platform::ControlKind;

QString FromUtf8(const std::string& text)
{
    // The explicit length makes the whole std::string convert, including any embedded zero bytes.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsDropDown(ControlKind kind)
{
    return kind == ControlKind::DropDown || kind == ControlKind::EditableDropDown;
}

QWidget* BuildWidget(const ControlSnapshot& control, QWidget& parent)
{
    switch (control.kind) {
    case ControlKind::GroupBox:
        return new QGroupBox(control.text, &parent);
    case ControlKind::Label: {
        auto* label = new QLabel(control.text, &parent);
        // Words wrap only when the text holds a line break; single-line labels do not wrap.
        label->setWordWrap(control.text.contains(QLatin1Char('\n')));
        return label;
    }
    case ControlKind::Edit: {
        auto* edit = new QLineEdit(control.text, &parent);
        if (control.style & platform::kPassword) edit->setEchoMode(QLineEdit::Password);
        return edit;
    }
    case ControlKind::DropDown:
    case ControlKind::EditableDropDown: {
        auto* list = new QComboBox(&parent);
        // Both drop-down kinds share this path; only the editable kind lets the user type text.
        list->setEditable(control.kind == ControlKind::EditableDropDown);
        list->addItems(control.entries);
        // A selected value of -1 leaves the list with no current entry.
        list->setCurrentIndex(control.selected);
        return list;
    }
    case ControlKind::Button: {
        auto* button = new QPushButton(control.text, &parent);
        button->setDefault((control.style & platform::kDefaultButton) != 0);
        return button;
    }
    case ControlKind::CheckBox: {
        auto* box = new QCheckBox(control.text, &parent);
        box->setChecked(control.ticked);
        return box;
    }
    case ControlKind::RadioButton: {
        auto* radio = new QRadioButton(control.text, &parent);
        // Auto-exclusion is off, so each radio keeps exactly the ticked state read from the page,
        // even when several in one parent are ticked, or none.
        radio->setAutoExclusive(false);
        radio->setChecked(control.ticked);
        return radio;
    }
    case ControlKind::EtchedFrame: {
        auto* frame = new QFrame(&parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&parent);
        if (!control.picture.isNull()) picture->setPixmap(control.picture);
        return picture;
    }
    }
    // Any kind not handled above still gets an empty QWidget, so each snapshot entry yields one
    // widget.
    return new QWidget(&parent);
}

}  // namespace

PageSnapshot TakeSnapshot(const platform::DialogTemplate& dialogTemplate, const platform::Dialog& opened,
                          const QFont& font, QSize size, const SnapshotSource& source)
{
    PageSnapshot snapshot{font, size, FromUtf8(opened.Caption()), {}};
    for (const platform::ControlTemplate& control : dialogTemplate.controls) {
        ControlSnapshot shot;
        shot.kind = control.kind;
        shot.style = control.style;
        shot.rect = source.rect(control);
        // Controls with id 0 are not read from the opened dialog. Their text comes from the
        // template, their shown and enabled flags come from its style bits, and ticked stays
        // false.
        if (control.id == 0) {
            shot.text = QString::fromUtf8(control.text.data(), static_cast<qsizetype>(control.text.size()));
            shot.shown = (control.style & platform::kHidden) == 0;
            shot.enabled = (control.style & platform::kDisabled) == 0;
        } else {
            shot.text = FromUtf8(opened.Text(control.id));
            shot.shown = opened.IsShown(control.id);
            shot.enabled = opened.IsEnabled(control.id);
            shot.ticked = opened.IsTicked(control.id);
            if (IsDropDown(control.kind)) {
                // Entries are read by index from 0 to EntryCount minus one; an empty list leaves
                // entries empty.
                for (int i = 0; i < opened.EntryCount(control.id); ++i)
                    shot.entries.push_back(FromUtf8(opened.EntryText(control.id, i)));
                shot.selected = opened.SelectedEntry(control.id);
            }
        }
        // Only Picture controls take an image from the source, whatever their id.
        if (control.kind == ControlKind::Picture) shot.picture = source.picture(control);
        snapshot.controls.push_back(std::move(shot));
    }
    return snapshot;
}

std::unique_ptr<QDialog> BuildPlainDialog(const PageSnapshot& snapshot)
{
    auto dialog = std::make_unique<QDialog>();
    dialog->setFont(snapshot.font);
    dialog->setWindowTitle(snapshot.caption);
    dialog->setFixedSize(snapshot.size);
    for (const ControlSnapshot& control : snapshot.controls) {
        QWidget* widget = BuildWidget(control, *dialog);
        widget->setGeometry(control.rect);
        // Enabled and shown are changed only when false, after the geometry is set, so other
        // widgets keep Qt's defaults.
        if (!control.enabled) widget->setEnabled(false);
        if (!control.shown) widget->setHidden(true);
    }
    return dialog;
}
