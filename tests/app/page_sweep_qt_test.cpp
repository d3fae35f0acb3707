#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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
// and GPS mailbox pages, in both languages. Each visit leaves a screenshot.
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

std::string NameOf(const QWidget* widget)
{
    return widget ? widget->objectName().toStdString() + " (" + widget->metaObject()->className() + ")" : "none";
}

QWidget* FocusedControl(QDialog& window)
{
    QWidget* focused = QApplication::focusWidget();
    while (focused && focused->parentWidget() != &window) focused = focused->parentWidget();
    return focused;
}

std::vector<QWidget*> Walk(QDialog& window, QWidget* start, std::size_t steps, bool backwards)
{
    start->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walked;
    for (std::size_t i = 0; i < steps; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        walked.push_back(FocusedControl(window));
    }
    return walked;
}

// Tab reaches every shown, enabled input once, in reading order, and Shift+Tab walks it back.
void ExpectTabInReadingOrder(QDialog& window)
{
    std::vector<QRect> groups;
    std::vector<QWidget*> inputs;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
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

// Nothing shown is cut: one-line texts fit their width, wrapped ones their height, a list
// its widest entry; and no two controls lie on each other.
void ExpectNothingClipped(QDialog& window)
{
    std::vector<QWidget*> shown;
    std::vector<QRect> groups;
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!child->isVisible()) continue;
        if (qobject_cast<QGroupBox*>(child)) groups.push_back(child->geometry());
        EXPECT_TRUE(window.rect().contains(child->geometry())) << NameOf(child) << " reaches out of the page";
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
            EXPECT_LE(list->sizeHint().width(), list->width()) << NameOf(child);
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

void PrintTo(const PageCase& page, std::ostream* out) { *out << page.name; }

class PageSweepTest : public QtWalkFixture<::testing::TestWithParam<PageCase>> {};

TEST_P(PageSweepTest, KeyboardScreenReaderAndLooks)
{
    const PageCase& page = GetParam();
    state.UiLanguage = page.language;
    state.FirstStart = false;  // else the main page takes the system's language over the case's
    SelectModel(state, page.modelSlot);
    int visits = 0;
    host.onShown = [&](QDialog& window, platform::Dialog&) {
        ++visits;
        SaveScreenshot(window, "sweep_" + page.name + ".png");
        ExpectTabInReadingOrder(window);
        ExpectNamedForScreenReaders(window);
        ExpectNothingClipped(window);
        window.close();
    };
    OpenPage(page, state, host);
    EXPECT_EQ(visits, 1);
}

INSTANTIATE_TEST_SUITE_P(EveryPage, PageSweepTest, ::testing::ValuesIn(Pages()),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return info.param.name; });

}  // namespace
