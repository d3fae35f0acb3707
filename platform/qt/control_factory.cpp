#include "platform/qt/control_factory.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/qt/drop_down.h"
#include "platform/qt/group_box.h"

namespace platform::qt {
namespace {

QLabel* CreateLabel(const ControlTemplate& control, const QRect& pixels, QWidget& parent)
{
    auto* label = new QLabel(&parent);
    label->setTextFormat(Qt::PlainText);
    // One-line labels centre vertically, so that a CJK fallback font with taller
    // line spacing than the dialog font is not cut at the bottom.
    const bool roomForTwoLines = pixels.height() >= 2 * QFontMetrics(parent.font()).height();
    label->setWordWrap(roomForTwoLines);
    const Qt::Alignment vertical = roomForTwoLines ? Qt::AlignTop : Qt::AlignVCenter;
    const Qt::Alignment horizontal = (control.style & kCentred) ? Qt::AlignHCenter : Qt::AlignLeft;
    label->setAlignment(vertical | horizontal);
    label->setText(DisplayText(control.text));
    return label;
}

QLineEdit* CreateEdit(const ControlTemplate& control, QWidget& parent)
{
    auto* edit = new QLineEdit(&parent);
    SetMasked(*edit, (control.style & kPassword) != 0);
    if (control.style & kCentred) edit->setAlignment(Qt::AlignCenter);
    // Still focusable and selectable, so that the text can be copied.
    edit->setReadOnly((control.style & kReadOnly) != 0);
    edit->setText(DisplayText(control.text));
    return edit;
}

DropDown* CreateDropDown(bool editable, QWidget& parent)
{
    auto* comboBox = new DropDown(&parent);
    comboBox->setEditable(editable);
    if (editable) {
        // Typing must not add entries nor complete them, and typed text that matches an
        // entry must not select it when the user presses Enter or leaves the box: only a
        // pick from the list is a selection.
        comboBox->setInsertPolicy(QComboBox::NoInsert);
        comboBox->setCompleter(nullptr);
        QObject::disconnect(comboBox->lineEdit(), &QLineEdit::returnPressed, comboBox, nullptr);
        QObject::disconnect(comboBox->lineEdit(), &QLineEdit::editingFinished, comboBox, nullptr);
    }
    return comboBox;
}

QWidget* CreateWidget(const ControlTemplate& control, const QRect& pixels, QWidget& parent)
{
    const QString text = DisplayText(control.text);
    switch (control.kind) {
    case ControlKind::GroupBox:
        return new TitledFrame(text, &parent);
    case ControlKind::Label:
        return CreateLabel(control, pixels, parent);
    case ControlKind::Edit:
        return CreateEdit(control, parent);
    case ControlKind::DropDown:
        return CreateDropDown(false, parent);
    case ControlKind::EditableDropDown:
        return CreateDropDown(true, parent);
    case ControlKind::Button: {
        auto* button = new QPushButton(text, &parent);
        // Enter presses the template's default button and nothing else: a dialog would
        // otherwise make its first button the default one.
        button->setAutoDefault(false);
        button->setDefault((control.style & kDefaultButton) != 0);
        return button;
    }
    case ControlKind::CheckBox:
        return new QCheckBox(text, &parent);
    case ControlKind::RadioButton: {
        // Ticks set by the page must not untick other radio buttons; the
        // dialog unticks them itself when the user picks one.
        auto* radio = new QRadioButton(text, &parent);
        radio->setAutoExclusive(false);
        return radio;
    }
    case ControlKind::EtchedFrame: {
        auto* frame = new QFrame(&parent);
        frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        return frame;
    }
    case ControlKind::Picture: {
        auto* picture = new QLabel(&parent);
        picture->setAlignment((control.style & kCentred) ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop);
        return picture;
    }
    }
    return new QWidget(&parent);
}

bool IsDecoration(ControlKind kind)
{
    return kind == ControlKind::GroupBox || kind == ControlKind::EtchedFrame ||
           kind == ControlKind::Picture;
}

}  // namespace

QString DisplayText(std::string_view utf8)
{
    QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A carriage return alone breaks the line as well, as some of the messages have it.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void SetMasked(QLineEdit& edit, bool masked)
{
    // The mask is "*", as the cameras' users know it, not the style's dot.
    edit.setStyleSheet(masked ? QStringLiteral("QLineEdit { lineedit-password-character: 42; }")
                              : QString());
    edit.setEchoMode(masked ? QLineEdit::Password : QLineEdit::Normal);
}

QWidget* CreateControl(const ControlTemplate& control, DialogUnits units, QWidget& parent)
{
    const QRect pixels = (control.style & kPixels)
                             ? QRect(control.rect.x, control.rect.y, control.rect.width,
                                     control.rect.height)
                             : PixelRect(control.rect, units);
    QWidget* widget = CreateWidget(control, pixels, parent);
    widget->setObjectName(QString::number(control.id));
    if (IsDecoration(control.kind)) {
        // Frames and group boxes are siblings of the controls they surround;
        // they must never catch the clicks meant for those controls.
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    PlaceControl(*widget, pixels);
    if (control.style & kDisabled) widget->setEnabled(false);
    if (control.style & kHidden) widget->setHidden(true);
    return widget;
}

void PlaceControl(QWidget& widget, const QRect& pixels)
{
    QRect placed = pixels;
    if (qobject_cast<QComboBox*>(&widget)) placed.setHeight(widget.sizeHint().height());
    widget.setGeometry(placed);
}

}  // namespace platform::qt
