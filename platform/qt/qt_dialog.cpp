#include "platform/qt/qt_dialog.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "platform/qt/accessible_name.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/drop_down.h"
#include "platform/qt/readable_colour.h"
#include "platform/qt/reading_order.h"
#include "platform/qt/typing_validator.h"

namespace platform::qt {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool IsDropDown(ControlKind kind)
{
    return kind == ControlKind::DropDown || kind == ControlKind::EditableDropDown;
}

bool IsTickable(ControlKind kind)
{
    return kind == ControlKind::CheckBox || kind == ControlKind::RadioButton;
}

// Kinds a user types into or picks from.
bool TakesInput(ControlKind kind)
{
    return kind == ControlKind::Edit || IsDropDown(kind);
}

// Frames, group boxes and pictures surround or show; they hold no value.
bool IsDecoration(ControlKind kind)
{
    return kind == ControlKind::GroupBox || kind == ControlKind::EtchedFrame || kind == ControlKind::Picture;
}

// Room kept between a widened drop-down's row and the edge of its box.
constexpr int kFitMarginDialogUnits = 3;

// Kinds whose own text names them to a screen reader (Qt announces it by itself).
bool NamesItself(ControlKind kind)
{
    return kind == ControlKind::Label || kind == ControlKind::GroupBox ||
           kind == ControlKind::Button || IsTickable(kind);
}

QLineEdit* LineEditOf(ControlKind kind, QWidget* widget)
{
    if (kind == ControlKind::Edit) return static_cast<QLineEdit*>(widget);
    if (kind == ControlKind::EditableDropDown) return static_cast<QComboBox*>(widget)->lineEdit();
    return nullptr;
}

QString ShownText(ControlKind kind, const QWidget& widget)
{
    switch (kind) {
    case ControlKind::Label:
        return static_cast<const QLabel&>(widget).text();
    case ControlKind::GroupBox:
        return static_cast<const QGroupBox&>(widget).title();
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        return static_cast<const QAbstractButton&>(widget).text();
    case ControlKind::Edit:
        return static_cast<const QLineEdit&>(widget).text();
    case ControlKind::DropDown:
    case ControlKind::EditableDropDown:
        return static_cast<const QComboBox&>(widget).currentText();
    case ControlKind::EtchedFrame:
    case ControlKind::Picture:
        break;
    }
    return {};
}

}  // namespace

QtDialog::QtDialog(const DialogTemplate& dialogTemplate, Page& page, PageResources& resources)
    : templateId_(dialogTemplate.id), page_(page), resources_(resources)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    const PageResources::PageFont pageFont = resources_.FontOf(dialogTemplate);
    setFont(pageFont.font);
    units_ = pageFont.units;
    content_ = CreateContent(QSize(HorizontalPixels(dialogTemplate.width, units_),
                                   VerticalPixels(dialogTemplate.height, units_)));

    controls_.reserve(dialogTemplate.controls.size());
    for (const ControlTemplate& controlTemplate : dialogTemplate.controls) AddControl(controlTemplate);
    // Surrounding decoration goes beneath whatever it surrounds, whatever the template order.
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::GroupBox || control.kind == ControlKind::EtchedFrame)
            control.widget->lower();
    }
    CentreLabelsOnTheirControls();
}

// The room the window manager's title bar and borders take around a page.
QSize QtDialog::FrameAllowance() const
{
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    return {2 * border, style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this) + 2 * border};
}

// A page taller or wider than the screen's free area scrolls, so that every control can be
// reached; one that fits is the window itself, with nothing around it.
QWidget* QtDialog::CreateContent(QSize pageSize)
{
    const QSize room = QGuiApplication::primaryScreen()->availableGeometry().size() - FrameAllowance();
    if (pageSize.width() <= room.width() && pageSize.height() <= room.height()) {
        setFixedSize(pageSize);
        return this;
    }
    auto* content = new QWidget;
    content->setFixedSize(pageSize);
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // Tab goes from control to control; the area only follows the focus.
    scrollArea->setFocusPolicy(Qt::NoFocus);
    scrollArea->setWidget(content);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    QSize window = pageSize.boundedTo(room);
    if (pageSize.height() > room.height()) window.setWidth(std::min(pageSize.width() + bar, room.width()));
    if (window.width() < pageSize.width()) window.setHeight(std::min(pageSize.height() + bar, room.height()));
    setFixedSize(window);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);
    return content;
}

QtDialog::~QtDialog()
{
    // Nothing reaches the page from here on, not even a focus change while the controls go.
    ended_ = true;
    for (const Control& control : controls_) {
        delete control.nameLabel;
        delete control.widget;
    }
}

void QtDialog::AddControl(const ControlTemplate& controlTemplate)
{
    Control control;
    control.id = controlTemplate.id;
    control.kind = controlTemplate.kind;
    control.widget = CreateControl(controlTemplate, units_, *content_);
    if (QLineEdit* edit = LineEditOf(control.kind, control.widget)) {
        auto* validator = new TypingValidator((controlTemplate.style & kDigitsOnly) != 0, edit);
        validator->Remember(edit->text());
        connect(edit, &QLineEdit::textChanged, validator,
                [validator, edit] { validator->Remember(edit->text()); });
        edit->setValidator(validator);
        control.validator = validator;
    }
    if (control.id != 0) WireNotifications(control);
    controls_.push_back(control);
}

void QtDialog::WireNotifications(const Control& control)
{
    const int id = control.id;
    switch (control.kind) {
    case ControlKind::Edit:
        connect(static_cast<QLineEdit*>(control.widget), &QLineEdit::textChanged, this,
                [this, id] { Deliver(id, Notify::TextChanged); });
        control.widget->installEventFilter(this);
        break;
    case ControlKind::DropDown:
    case ControlKind::EditableDropDown:
        connect(static_cast<QComboBox*>(control.widget), &QComboBox::activated, this,
                [this, id] { Deliver(id, Notify::SelectionChanged); });
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
        connect(static_cast<QAbstractButton*>(control.widget), &QAbstractButton::clicked, this,
                [this, id] { Deliver(id, Notify::Clicked); });
        break;
    case ControlKind::RadioButton: {
        QWidget* radio = control.widget;
        connect(static_cast<QAbstractButton*>(radio), &QAbstractButton::clicked, this,
                [this, id, radio] {
                    PickRadio(*radio);
                    Deliver(id, Notify::Clicked);
                });
        break;
    }
    case ControlKind::GroupBox:
    case ControlKind::Label:
    case ControlKind::EtchedFrame:
    case ControlKind::Picture:
        break;
    }
}

void QtDialog::Deliver(int id, Notify notify)
{
    if (!ended_) page_.OnCommand(*this, id, notify);
}

// The user's pick of a radio button unticks the page's other radio buttons.
void QtDialog::PickRadio(QWidget& picked)
{
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::RadioButton)
            static_cast<QAbstractButton*>(control.widget)->setChecked(control.widget == &picked);
    }
}

// Names each control without a text of its own after the label beside it, and makes
// that label the buddy of the nearest control it names. The buddy gives screen readers
// the labelled-by relation; over AT-SPI a drop-down is otherwise announced by its value.
void QtDialog::RelateLabelsToControls()
{
    std::vector<PlacedText> labels;
    std::vector<PlacedText> groupBoxes;
    for (const Control& control : controls_) {
        if (control.widget->isHidden()) continue;
        const PlacedText placed{control.widget->geometry(), ShownText(control.kind, *control.widget), control.widget};
        if (control.kind == ControlKind::Label) labels.push_back(placed);
        if (control.kind == ControlKind::GroupBox) groupBoxes.push_back(placed);
    }
    for (PlacedText& label : labels) label.group = EnclosingGroup(label.rect, groupBoxes);
    // A control the page named itself keeps that name; a label beside it (a unit after
    // the previous field, a column heading) would name it wrongly.
    std::vector<QWidget*> buddies(labels.size(), nullptr);
    for (const Control& control : controls_) {
        if (control.namedByPage) continue;
        const QRect rect = control.widget->geometry();
        QString name;
        if (!NamesItself(control.kind) || ShownText(control.kind, *control.widget).isEmpty())
            name = DerivedAccessibleName(rect, labels, groupBoxes);
        if (control.widget->accessibleName() != name) control.widget->setAccessibleName(name);
        if (!TakesInput(control.kind) || control.widget->isHidden()) continue;
        if (const PlacedText* label = NamingLabel(rect, labels, groupBoxes)) {
            QWidget*& buddy = buddies[static_cast<std::size_t>(label - labels.data())];
            if (!buddy || rect.left() < buddy->geometry().left()) buddy = control.widget;
        }
    }
    for (const Control& control : controls_) {
        if (control.kind != ControlKind::Label) continue;
        const auto shown = std::find_if(labels.begin(), labels.end(),
                                        [&control](const PlacedText& label) { return label.widget == control.widget; });
        QWidget* buddy = shown == labels.end() ? nullptr : buddies[static_cast<std::size_t>(shown - labels.begin())];
        auto* label = static_cast<QLabel*>(control.widget);
        if (label->buddy() != buddy) label->setBuddy(buddy);
    }
    // A field named by the page, by a group box's title or by a label it is not the buddy
    // of (one label over two fields) is labelled by a label of its own that is never shown.
    for (Control& control : controls_) {
        if (!TakesInput(control.kind)) continue;
        const bool labelledByShownLabel =
            !control.namedByPage && std::find(buddies.begin(), buddies.end(), control.widget) != buddies.end();
        NameByHiddenLabel(control, labelledByShownLabel ? QString() : control.widget->accessibleName());
    }
}

// An empty name takes the hidden label away.
void QtDialog::NameByHiddenLabel(Control& control, const QString& name)
{
    if (name.isEmpty()) {
        if (control.nameLabel) control.nameLabel->setBuddy(nullptr);
        return;
    }
    if (!control.nameLabel) {
        control.nameLabel = new QLabel(content_);
        control.nameLabel->hide();
    }
    if (control.nameLabel->text() != name) control.nameLabel->setText(name);
    if (control.nameLabel->buddy() != control.widget) control.nameLabel->setBuddy(control.widget);
}

// Tab follows the page as it reads, whatever the template's order and wherever the page
// has moved its controls; Qt itself passes over what is hidden or disabled.
void QtDialog::OrderTabStops()
{
    std::vector<QRect> groupBoxes;
    std::vector<QRect> rects;
    std::vector<QWidget*> stops;
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::GroupBox && !control.widget->isHidden())
            groupBoxes.push_back(control.widget->geometry());
        if (control.widget->focusPolicy() & Qt::TabFocus) {
            rects.push_back(control.widget->geometry());
            stops.push_back(control.widget);
        }
    }
    QWidget* previous = nullptr;
    for (std::size_t index : ReadingOrder(rects, groupBoxes)) {
        if (previous) setTabOrder(previous, stops[index]);
        previous = stops[index];
    }
}

// A one-line label stands level with the text of the control beside it, whatever the
// font's line height makes of the template's rectangles.
void QtDialog::CentreLabelsOnTheirControls()
{
    std::vector<PlacedText> groupBoxes;
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::GroupBox) groupBoxes.push_back({control.widget->geometry(), {}});
    }
    const int lineHeight = QFontMetrics(font()).height();
    for (const Control& control : controls_) {
        if (control.kind != ControlKind::Label || static_cast<QLabel*>(control.widget)->wordWrap()) continue;
        const QRect label = control.widget->geometry();
        const PlacedText* group = EnclosingGroup(label, groupBoxes);
        const QWidget* nearest = nullptr;
        int nearestGap = 0;
        for (const Control& other : controls_) {
            const QRect rect = other.widget->geometry();
            if (!TakesInput(other.kind) || !SameRow(label, rect) || EnclosingGroup(rect, groupBoxes) != group)
                continue;
            const int gap = std::max(rect.left() - label.right(), label.left() - rect.right());
            if (!nearest || gap < nearestGap) {
                nearest = other.widget;
                nearestGap = gap;
            }
        }
        if (nearest) control.widget->setGeometry(CentredBeside(label, nearest->geometry(), lineHeight));
    }
}

// A drop-down narrower than its longest entry in the page's font grows, as far as its row
// has room: what stands to its right on the row moves along, up to the edge of its group
// box or of the page.
void QtDialog::FitDropDownsToEntries()
{
    fitScheduled_ = false;
    std::vector<PlacedText> groupBoxes;
    for (const Control& control : controls_) {
        if (control.kind == ControlKind::GroupBox) groupBoxes.push_back({control.widget->geometry(), {}});
    }
    const int margin = HorizontalPixels(kFitMarginDialogUnits, units_);
    for (const Control& control : controls_) {
        if (!IsDropDown(control.kind)) continue;
        auto* list = static_cast<DropDown*>(control.widget);
        QRect rect = list->geometry();
        if (list->count() == 0) continue;
        const int needed = list->WidthForEntries(rect.width());
        if (needed <= rect.width()) continue;
        const PlacedText* group = EnclosingGroup(rect, groupBoxes);
        const int limit = (group ? group->rect.right() : content_->width() - 1) - margin;
        std::vector<QWidget*> following;
        int rightmost = rect.right();
        for (const Control& other : controls_) {
            const QRect otherRect = other.widget->geometry();
            if (other.widget == list || IsDecoration(other.kind) || otherRect.left() <= rect.left() ||
                !SameRow(otherRect, rect) || EnclosingGroup(otherRect, groupBoxes) != group)
                continue;
            following.push_back(other.widget);
            rightmost = std::max(rightmost, otherRect.right());
        }
        const int growth = std::min(needed - rect.width(), limit - rightmost);
        if (growth <= 0) continue;
        rect.setWidth(rect.width() + growth);
        list->setGeometry(rect);
        for (QWidget* widget : following) widget->move(widget->x() + growth, widget->y());
    }
    RelateLabelsToControls();
    OrderTabStops();
}

void QtDialog::PlacesChanged(bool tabOrderToo)
{
    // Run() works both out before it shows the page.
    if (!isVisible()) return;
    RelateLabelsToControls();
    if (tabOrderToo) OrderTabStops();
}

void QtDialog::ScheduleFit()
{
    if (fitScheduled_) return;
    fitScheduled_ = true;
    QTimer::singleShot(0, this, [this] { FitDropDownsToEntries(); });
}

QtDialog::Control* QtDialog::Find(int id)
{
    if (id == 0) return nullptr;
    for (Control& control : controls_) {
        if (control.id == id) return &control;
    }
    return nullptr;
}

const QtDialog::Control* QtDialog::Find(int id) const
{
    return const_cast<QtDialog*>(this)->Find(id);
}

int QtDialog::Run()
{
    // The window with its frame in the middle of the screen's free area, so that a page
    // sized to that area is seen whole.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize framed = size() + FrameAllowance();
    move(screen.center() - QPoint(framed.width() / 2, framed.height() / 2));
    if (ended_) return result_;
    for (Control& control : controls_) AddPendingEntries(control);
    FitDropDownsToEntries();
    show();
    QEventLoop loop;
    loop_ = &loop;
    // A handler may have ended the page while it was being shown.
    if (!ended_) loop.exec(QEventLoop::DialogExec);
    loop_ = nullptr;
    return result_;
}

void QtDialog::End(int result)
{
    result_ = result;
    ended_ = true;
    for (const auto& [timerId, timer] : timers_) timer->stop();
    hide();
    if (loop_) loop_->exit();
}

void QtDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
    if (!ended_) page_.OnClose(*this);
}

bool QtDialog::eventFilter(QObject* watched, QEvent* event)
{
    // A context menu of the edit takes the focus only for a moment.
    if (event->type() == QEvent::FocusOut &&
        static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason) {
        for (const Control& control : controls_) {
            if (control.widget == watched) Deliver(control.id, Notify::FocusLost);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void QtDialog::StartTimer(int timerId, int periodMs)
{
    QTimer*& timer = timers_[timerId];
    if (!timer) {
        timer = new QTimer(this);
        connect(timer, &QTimer::timeout, this, [this, timerId] {
            if (!ended_) page_.OnTimer(*this, timerId);
        });
    }
    timer->start(periodMs);
}

void QtDialog::StopTimer(int timerId)
{
    // Stopped, not deleted: the page may stop a timer from inside its own tick.
    if (auto found = timers_.find(timerId); found != timers_.end()) found->second->stop();
}

bool QtDialog::HasControl(int id) const
{
    return Find(id) != nullptr;
}

void QtDialog::SetCaption(std::string_view text)
{
    setWindowTitle(FromUtf8(text));
}

std::string QtDialog::Caption() const
{
    return windowTitle().toStdString();
}

void QtDialog::SetText(int id, std::string_view text)
{
    Control* control = Find(id);
    if (!control) return;
    switch (control->kind) {
    case ControlKind::Label:
        static_cast<QLabel*>(control->widget)->setText(DisplayText(text));
        break;
    case ControlKind::GroupBox:
        static_cast<QGroupBox*>(control->widget)->setTitle(DisplayText(text));
        break;
    case ControlKind::Button:
    case ControlKind::CheckBox:
    case ControlKind::RadioButton:
        static_cast<QAbstractButton*>(control->widget)->setText(DisplayText(text));
        break;
    case ControlKind::Edit:
    case ControlKind::EditableDropDown: {
        AddPendingEntries(*control);
        // Told first, so that the validator lets the page's text through whole.
        const QString shown = FromUtf8(text);
        control->validator->Remember(shown);
        LineEditOf(control->kind, control->widget)->setText(shown);
        return;
    }
    case ControlKind::DropDown:
    case ControlKind::EtchedFrame:
    case ControlKind::Picture:
        return;
    }
    PlacesChanged(false);
}

std::string QtDialog::Text(int id) const
{
    const Control* control = Find(id);
    return control ? ShownText(control->kind, *control->widget).toStdString() : std::string();
}

void QtDialog::SetTextLimitBytes(int id, int bytes)
{
    Control* control = Find(id);
    if (control && control->validator)
        control->validator->SetLimitBytes(bytes > 0 ? std::optional<int>(bytes) : std::nullopt);
}

void QtDialog::SetPasswordMask(int id, bool masked)
{
    Control* control = Find(id);
    if (control && control->kind == ControlKind::Edit)
        SetMasked(*static_cast<QLineEdit*>(control->widget), masked);
}

void QtDialog::SetCaret(int id, int position)
{
    Control* control = Find(id);
    if (!control) return;
    if (QLineEdit* edit = LineEditOf(control->kind, control->widget)) {
        // The page counts characters; Qt counts UTF-16 units, two for a character past U+FFFF.
        const QString text = edit->text();
        int units = 0;
        for (int character = 0; character < position && units < text.size(); ++character)
            units += text.at(units).isHighSurrogate() ? 2 : 1;
        edit->deselect();
        edit->setCursorPosition(units);
    }
}

void QtDialog::SelectText(int id)
{
    Control* control = Find(id);
    if (!control) return;
    if (QLineEdit* edit = LineEditOf(control->kind, control->widget)) edit->selectAll();
}

void QtDialog::SetTextColour(int id, std::uint32_t rgb)
{
    Control* control = Find(id);
    if (!control) return;
    QPalette palette = control->widget->palette();
    const QColor colour = ReadableTextColour(QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF), palette);
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::Text, colour);
    control->widget->setPalette(palette);
}

void QtDialog::SetAccessibleName(int id, std::string_view name)
{
    Control* control = Find(id);
    if (!control) return;
    control->namedByPage = true;
    control->widget->setAccessibleName(FromUtf8(name));
    // Over AT-SPI a drop-down's name is its value; a reader takes its name from the
    // label that it is the buddy of.
    if (TakesInput(control->kind)) NameByHiddenLabel(*control, control->widget->accessibleName());
}

void QtDialog::Enable(int id, bool enabled)
{
    if (Control* control = Find(id)) control->widget->setEnabled(enabled);
}

bool QtDialog::IsEnabled(int id) const
{
    const Control* control = Find(id);
    return control && control->widget->isEnabledTo(this);
}

void QtDialog::Show(int id, bool shown)
{
    Control* control = Find(id);
    if (!control || control->widget->isHidden() == !shown) return;
    control->widget->setVisible(shown);
    PlacesChanged(control->kind == ControlKind::GroupBox);
}

bool QtDialog::IsShown(int id) const
{
    const Control* control = Find(id);
    return control && !control->widget->isHidden();
}

void QtDialog::ClearEntries(int id)
{
    Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    auto* comboBox = static_cast<QComboBox*>(control->widget);
    control->pendingEntries.clear();
    comboBox->clear();
    // Emptying a list empties its edit too, as the system's own combo boxes do.
    if (comboBox->isEditable()) comboBox->clearEditText();
}

void QtDialog::AddEntry(int id, std::string_view text)
{
    Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    control->pendingEntries.append(FromUtf8(text));
    // One insertion of all entries costs what one entry does.
    if (!isVisible()) return;
    ScheduleFit();
    AddPendingEntries(*control);
}

void QtDialog::AddPendingEntries(Control& control)
{
    if (control.pendingEntries.isEmpty()) return;
    auto* comboBox = static_cast<QComboBox*>(control.widget);
    const QStringList entries = std::exchange(control.pendingEntries, {});
    if (comboBox->count() > 0) {
        comboBox->addItems(entries);
        return;
    }
    // Qt selects the first entry added to an empty list; adding selects nothing
    // here, and an editable list keeps its typed text.
    const QString typed = comboBox->currentText();
    if (control.validator) control.validator->Remember(entries.first());
    comboBox->addItems(entries);
    comboBox->setCurrentIndex(-1);
    if (control.validator) {
        control.validator->Remember(typed);
        comboBox->setEditText(typed);
    }
}

void QtDialog::SelectEntry(int id, int index)
{
    Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return;
    AddPendingEntries(*control);
    auto* comboBox = static_cast<QComboBox*>(control->widget);
    const int selected = index >= 0 && index < comboBox->count() ? index : -1;
    if (control->validator) control->validator->Remember(comboBox->itemText(selected));
    comboBox->setCurrentIndex(selected);
}

int QtDialog::SelectedEntry(int id) const
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return -1;
    return static_cast<QComboBox*>(control->widget)->currentIndex();
}

int QtDialog::EntryCount(int id) const
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return 0;
    return static_cast<int>(static_cast<QComboBox*>(control->widget)->count() + control->pendingEntries.size());
}

std::string QtDialog::EntryText(int id, int index) const
{
    const Control* control = Find(id);
    if (!control || !IsDropDown(control->kind)) return {};
    const auto* comboBox = static_cast<QComboBox*>(control->widget);
    if (index < comboBox->count()) return comboBox->itemText(index).toStdString();
    return control->pendingEntries.value(index - comboBox->count()).toStdString();
}

void QtDialog::SetTicked(int id, bool ticked)
{
    Control* control = Find(id);
    if (control && IsTickable(control->kind))
        static_cast<QAbstractButton*>(control->widget)->setChecked(ticked);
}

bool QtDialog::IsTicked(int id) const
{
    const Control* control = Find(id);
    return control && IsTickable(control->kind) &&
           static_cast<QAbstractButton*>(control->widget)->isChecked();
}

Rect QtDialog::Geometry(int id) const
{
    const Control* control = Find(id);
    if (!control) return {};
    const QRect geometry = control->widget->geometry();
    return {geometry.x(), geometry.y(), geometry.width(), geometry.height()};
}

void QtDialog::SetGeometry(int id, Rect pixels)
{
    Control* control = Find(id);
    if (!control) return;
    PlaceControl(*control->widget, QRect(pixels.x, pixels.y, pixels.width, pixels.height));
    PlacesChanged(true);
}

FontMeasures QtDialog::DialogFontMeasures() const { return {units_.averageCharWidth, units_.charHeight}; }

void QtDialog::SetSmallIcon(int iconGroupId)
{
    const QIcon& icon = resources_.Icon(iconGroupId);
    if (!icon.isNull()) setWindowIcon(icon);
}

void QtDialog::SetPicture(int id, int imageId)
{
    Control* control = Find(id);
    if (!control || control->kind != ControlKind::Picture) return;
    auto* picture = static_cast<QLabel*>(control->widget);
    QPixmap image;
    if (imageId != 0) image.load(QStringLiteral(":/images/bitmap_%1.png").arg(imageId));
    if (image.isNull())
        picture->clear();
    else
        picture->setPixmap(image);
}

void QtDialog::Repaint()
{
    for (const Control& control : controls_) control.widget->update();
    update();
}

}  // namespace platform::qt
