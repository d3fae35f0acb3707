#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QTest>

#include <algorithm>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "tests/app/page_cases.h"
#include "tests/app/qt_walk.h"

// Every page as a keyboard user, a screen reader and the eye meet it: each model's camera
// page, the wireless pages of each kind of wireless model with each send method, the main
// and GPS mailbox pages, in both languages, and some of them with a large desktop font.
// Each visit leaves a screenshot. The suite runs on a desktop screen and again on a laptop
// screen, on which the taller pages scroll.
namespace {

using namespace page_cases;

bool SameRow(const QRect& a, const QRect& b)
{
    return (a.center().y() >= b.top() && a.center().y() <= b.bottom()) ||
           (b.center().y() >= a.top() && b.center().y() <= a.bottom());
}

bool ReadsBefore(const QRect& a, const QRect& b)
{
    return SameRow(a, b) ? a.left() < b.left() : a.center().y() < b.center().y();
}

// A control's place for reading: the shown group boxes around it, outermost first, then itself.
std::vector<QRect> ReadingPlace(const QWidget& control, const std::vector<QRect>& groups)
{
    std::vector<QRect> place;
    for (const QRect& group : groups) {
        if (group.contains(control.geometry().center())) place.push_back(group);
    }
    std::sort(place.begin(), place.end(),
              [](const QRect& a, const QRect& b) { return a.width() * a.height() > b.width() * b.height(); });
    place.push_back(control.geometry());
    return place;
}

// Reading order: the first group box (or control) where two places part decides.
bool Precedes(const std::vector<QRect>& a, const std::vector<QRect>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
        if (a[i] != b[i]) return ReadsBefore(a[i], b[i]);
    }
    return false;
}

// What holds a page's controls: the window, or what its scroll area shows.
QWidget& PageContent(QDialog& window)
{
    auto* scrollArea = window.findChild<QScrollArea*>();
    return scrollArea ? *scrollArea->widget() : window;
}

// The part of the window in which the page's controls can be seen.
QRect VisibleArea(QDialog& window)
{
    auto* scrollArea = window.findChild<QScrollArea*>();
    if (!scrollArea) return window.rect();
    QWidget* viewport = scrollArea->viewport();
    return QRect(viewport->mapTo(&window, QPoint(0, 0)), viewport->size());
}

QRect InWindow(QDialog& window, const QWidget& control)
{
    return QRect(control.mapTo(&window, QPoint(0, 0)), control.size());
}

std::string NameOf(const QWidget* widget)
{
    return widget ? widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")" : "none";
}

QWidget* FocusedControl(QDialog& window)
{
    QWidget* focused = QApplication::focusWidget();
    while (focused && focused->parentWidget() != &PageContent(window)) focused = focused->parentWidget();
    return focused;
}

// Each control that Tab reaches is brought into sight whole.
std::vector<QWidget*> Walk(QDialog& window, QWidget* start, std::size_t steps, bool backwards)
{
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walked;
    for (std::size_t i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* focused = FocusedControl(window);
        walked.push_back(focused);
        if (focused) {
            EXPECT_TRUE(VisibleArea(window).contains(InWindow(window, *focused)))
                << "Tab reaches " << NameOf(focused) << " out of sight";
        }
    }
    return walked;
}

// Tab reaches every shown, enabled input once, in reading order, and Shift+Tab walks it back.
void ExpectTabInReadingOrder(QDialog& window)
{
    std::vector<QRect> groups;
    std::vector<QWidget*> inputs;
    for (QWidget* child : PageContent(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        if (qobject_cast<QGroupBox*>(child)) groups.push_back(child->geometry());
        if (child->isEnabled() && (child->focusPolicy() & Qt::TabFocus)) inputs.push_back(child);
    }
    ASSERT_FALSE(inputs.empty());
    QWidget* first = *std::min_element(inputs.begin(), inputs.end(), [&](QWidget* a, QWidget* b) {
        return Precedes(ReadingPlace(*a, groups), ReadingPlace(*b, groups));
    });
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    std::vector<QWidget*> forwards = Walk(window, first, inputs.size(), false);
    ASSERT_EQ(forwards.back(), first) << "Tab does not come round to " << NameOf(first);
    std::rotate(forwards.rbegin(), forwards.rbegin() + 1, forwards.rend());
    for (QWidget* input : inputs)
        EXPECT_EQ(std::count(forwards.begin(), forwards.end(), input), 1) << NameOf(input) << " in the Tab order";
    for (std::size_t i = 0; i + 1 < forwards.size(); ++i) {
        const auto here = ReadingPlace(*forwards[i], groups);
        for (std::size_t j = i + 1; j < forwards.size(); ++j) {
            EXPECT_FALSE(Precedes(ReadingPlace(*forwards[j], groups), here))
                << "Tab reaches " << NameOf(forwards[i]) << " before " << NameOf(forwards[j]);
        }
    }
    std::vector<QWidget*> backwards = Walk(window, first, inputs.size(), true);
    std::reverse(backwards.begin(), backwards.end());
    EXPECT_EQ(backwards, forwards) << "Shift+Tab walks another way";
}

bool HasLetters(const QString& text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar c) { return c.isLetterOrNumber(); });
}

// A screen reader has a name for every enabled control, and a field is labelled by a label.
void ExpectNamedForScreenReaders(QDialog& window)
{
    for (QWidget* child : PageContent(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool field = qobject_cast<QLineEdit*>(child) || qobject_cast<QComboBox*>(child);
        if (!child->isVisible() || !child->isEnabled() || (!field && !qobject_cast<QAbstractButton*>(child)))
            continue;
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(child);
        EXPECT_TRUE(HasLetters(control->text(QAccessible::Name))) << NameOf(child) << " has no name";
        if (!field) continue;
        const auto labels = control->relations(QAccessible::Label);
        EXPECT_FALSE(labels.empty()) << NameOf(child) << " is labelled by nothing";
        for (const auto& [label, relation] : labels)
            EXPECT_TRUE(HasLetters(label->text(QAccessible::Name))) << NameOf(child) << " is labelled by an empty label";
    }
}

// The width in which Qt itself shows every entry of a list whole.
int WidthForEveryEntry(QComboBox& list)
{
    list.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list.sizeHint().width();
}

// Nothing shown is cut: one-line texts fit their width, wrapped ones their height, a list
// its widest entry; and no two controls lie on each other.
void ExpectNothingClipped(QDialog& window)
{
    std::vector<QWidget*> shown;
    std::vector<QRect> groups;
    QWidget& content = PageContent(window);
    for (QWidget* child : content.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        if (qobject_cast<QGroupBox*>(child)) groups.push_back(child->geometry());
        EXPECT_TRUE(content.rect().contains(child->geometry())) << NameOf(child) << " reaches out of the page";
        if (auto* label = qobject_cast<QLabel*>(child); label && label->pixmap().isNull()) {
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << NameOf(child);
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << NameOf(child);
                EXPECT_LE(label->fontMetrics().height(), label->height()) << NameOf(child);
            }
            if (!label->text().isEmpty()) shown.push_back(child);
        } else if (auto* button = qobject_cast<QAbstractButton*>(child)) {
            const int textWidth = button->fontMetrics().horizontalAdvance(button->text());
            const int room = qobject_cast<QPushButton*>(child)
                                 ? button->width() - 2 * button->style()->pixelMetric(QStyle::PM_ButtonMargin)
                                 : button->width() - (button->sizeHint().width() - textWidth);
            EXPECT_LE(textWidth, room) << NameOf(child);
            EXPECT_LE(button->fontMetrics().height(), button->height()) << NameOf(child);
            shown.push_back(child);
        } else if (auto* list = qobject_cast<QComboBox*>(child)) {
            EXPECT_LE(WidthForEveryEntry(*list), list->width()) << NameOf(child);
            shown.push_back(child);
        } else if (qobject_cast<QLineEdit*>(child)) {
            shown.push_back(child);
        }
    }
    // A one-line label stands level with the field right of it on its row, in its group box.
    const auto groupOf = [&groups](const QWidget* widget) {
        std::vector<QRect> place = ReadingPlace(*widget, groups);
        place.pop_back();
        return place;
    };
    for (QWidget* text : shown) {
        auto* label = qobject_cast<QLabel*>(text);
        if (!label || label->wordWrap()) continue;
        const QWidget* field = nullptr;
        for (QWidget* other : shown) {
            const bool takesInput = qobject_cast<QLineEdit*>(other) || qobject_cast<QComboBox*>(other);
            if (takesInput && other->x() > label->x() && SameRow(label->geometry(), other->geometry()) &&
                groupOf(other) == groupOf(label) &&
                (!field || other->x() < field->x()))
                field = other;
        }
        if (field) {
            EXPECT_NEAR(label->geometry().center().y(), field->geometry().center().y(), 1)
                << NameOf(label) << " beside " << NameOf(field);
        }
    }
    for (std::size_t i = 0; i < shown.size(); ++i) {
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                << NameOf(shown[i]) << " overlaps " << NameOf(shown[j]);
        }
    }
}

// The window fits the screen's free area, and every control shown can be scrolled into sight whole.
void ExpectEveryControlReachable(QDialog& window)
{
    const QRect available = window.screen()->availableGeometry();
    EXPECT_LE(window.frameGeometry().width(), available.width()) << "wider than the screen";
    EXPECT_LE(window.frameGeometry().height(), available.height()) << "taller than the screen";
    auto* scrollArea = window.findChild<QScrollArea*>();
    for (QWidget* child : PageContent(window).findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        if (scrollArea) scrollArea->ensureWidgetVisible(child, 0, 0);
        EXPECT_TRUE(VisibleArea(window).contains(InWindow(window, *child))) << NameOf(child) << " cannot be seen whole";
    }
}

// Every text on the page is in the page's font, whatever the desktop's font.
void ExpectPageFontEverywhere(QDialog& window)
{
    const QFontInfo pageFont(window.font());
    for (QWidget* child : PageContent(window).findChildren<QWidget*>()) {
        const QFontInfo font(child->font());
        EXPECT_EQ(font.pixelSize(), pageFont.pixelSize()) << NameOf(child);
        EXPECT_EQ(font.family(), pageFont.family()) << NameOf(child);
    }
}

// A group box's frame runs through the middle of its title's line, in the page's font,
// above every row it holds: its right edge is the first thing drawn below the box's top.
void ExpectFramesOnTheirTitleLine(QDialog& window)
{
    QWidget& content = PageContent(window);
    const QImage image = content.grab().toImage();
    const qreal scale = image.devicePixelRatio();  // image pixels for each of the page's
    const QColor background = content.palette().color(QPalette::Window);
    const int titleMiddle = QFontMetrics(window.font()).height() / 2;
    for (QGroupBox* box : content.findChildren<QGroupBox*>(Qt::FindDirectChildrenOnly)) {
        if (!box->isVisible()) continue;
        const int edge = static_cast<int>(box->geometry().right() * scale);
        const int top = static_cast<int>(box->y() * scale);
        int frameTop = top;
        while (frameTop < box->geometry().bottom() * scale && image.pixelColor(edge, frameTop) == background) ++frameTop;
        EXPECT_LE((frameTop - top) / scale, titleMiddle + 2) << NameOf(box) << "'s frame stands low";
    }
}

// A large desktop font for one case, and the usual one again after it.
class ApplicationFont {
public:
    explicit ApplicationFont(bool large) : previous_(QApplication::font())
    {
        if (!large) return;
        QFont font = previous_;
        font.setPointSize(16);
        QApplication::setFont(font);
    }
    ~ApplicationFont() { QApplication::setFont(previous_); }
    ApplicationFont(const ApplicationFont&) = delete;
    ApplicationFont& operator=(const ApplicationFont&) = delete;

private:
    QFont previous_;
};

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

class PageSweepTest : public QtWalkFixture<::testing::TestWithParam<PageCase>> {};

TEST_P(PageSweepTest, KeyboardScreenReaderAndLooks)
{
    const PageCase& page = GetParam();
    state.UiLanguage = page.language;
    state.FirstStart = false;  // else the main page takes the system's language over the case's
    SelectModel(state, page.modelSlot);
    const ApplicationFont applicationFont(page.largeFont);
    int visits = 0;
    host.onShown = [&](QDialog& window, platform::Dialog&) {
        ++visits;
        SaveScreenshot(window, "sweep_" + page.name + ".png");
        ExpectTabInReadingOrder(window);
        ExpectNamedForScreenReaders(window);
        ExpectNothingClipped(window);
        ExpectEveryControlReachable(window);
        ExpectPageFontEverywhere(window);
        ExpectFramesOnTheirTitleLine(window);
        window.close();
    };
    OpenPage(page, state, host);
    EXPECT_EQ(visits, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageSweepTest, ::testing::ValuesIn(Pages()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

}  // namespace
