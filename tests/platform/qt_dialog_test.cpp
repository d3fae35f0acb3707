/*
 * Tests the Qt form of the dialog interface by running pages in a QtHost and driving their widgets
 * with QTest. Most tests go through Run, which shows the shared test template and runs a script
 * against the live QDialog. Meanwhile RecordingPage records each notification in page.heard, and
 * tests compare that list after the page ends. Other tests build their own small templates, set
 * host.onShown, and end the page with kScriptDone so that RunPage returns. Controls are found by
 * id through ControlOf, and the tests check notifications, byte limits, accessible names and
 * buddies, layout, tab order and dialog units.
 */
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <cmath>
#include <utility>
#include <vector>

#include "qt_test_page.h"

namespace platform::qt::testing {
namespace {

// Types like a keyboard, one character at a time, also beyond ASCII.
void TypeText(QWidget& widget, const QString& text)
{
    // Each QChar goes as one key click whose text is that character, so the edit takes it through
    // its typing path, where the limits apply, and not as a paste.
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, &widget, Qt::Key_unknown, QString(character), Qt::NoModifier);
}

class QtDialogTest : public ::testing::Test {
protected:
    // Each test gets a new fixture, so host and page start empty. Tests with their own template
    // set host.onShown and call host.RunPage directly.
    QtHost host;
    // Collects every notification the dialog sends as Heard{id, Notify}, in order. It also counts
    // closes, and its endOnClose setting decides whether a close ends the page.
    RecordingPage page;

    // Returns the result with which the page ended. CloseGoesToThePageWhichDecides compares that
    // result with RecordingPage::kClosed.
    int Run(std::function<void(QDialog&, Dialog&)> script)
    {
        return RunScripted(host, page, std::move(script));
    }
};

TEST_F(QtDialogTest, TextChangedForPageTextAndTypedText)
{
    Run([&](QDialog& window, Dialog& dialog) {
        // Drops anything heard while the page was set up, so only the steps below are counted.
        page.heard.clear();
        dialog.SetText(kNameEdit, "abc");
        QTest::keyClicks(&ControlOf<QLineEdit>(window, kNameEdit), "xy");
        EXPECT_EQ(dialog.Text(kNameEdit), "abcxy");
    });
    // SetText gives one TextChanged and each of the two typed keys gives another: 1 + 2 = 3.
    const std::vector<Heard> expected(3, Heard{kNameEdit, Notify::TextChanged});
    EXPECT_EQ(page.heard, expected);
}

TEST_F(QtDialogTest, FocusLostWhenTheEditLosesTheFocus)
{
    Run([&](QDialog& window, Dialog&) {
        // Focus moves only inside the active window, so the test waits until the window is active.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ControlOf<QLineEdit>(window, kNameEdit).setFocus();
        // The first setFocus is only setup, so the list is cleared and only the loss of focus on
        // kNameEdit remains.
        page.heard.clear();
        ControlOf<QLineEdit>(window, kYearEdit).setFocus();
    });
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kNameEdit, Notify::FocusLost}}));
}

TEST_F(QtDialogTest, SelectionChangedOnlyForTheUsersPick)
{
    Run([&](QDialog& window, Dialog& dialog) {
        for (const char* entry : {"A", "B", "C"}) dialog.AddEntry(kModelList, entry);
        EXPECT_EQ(dialog.SelectedEntry(kModelList), -1) << "adding entries selects nothing";
        // A selection made by the page is not reported, so heard stays empty.
        dialog.SelectEntry(kModelList, 1);
        EXPECT_TRUE(page.heard.empty());
        // Down moves from entry 1 to entry 2 ("C"). This pick by the user is the only notification
        // the test expects.
        QTest::keyClick(&ControlOf<QComboBox>(window, kModelList), Qt::Key_Down);
        EXPECT_EQ(dialog.SelectedEntry(kModelList), 2);
        EXPECT_EQ(dialog.Text(kModelList), "C");
        // Index -1 and index 3, one past the last of three entries, both clear the selection, and
        // neither is reported.
        for (const int outside : {-1, 3}) {
            dialog.SelectEntry(kModelList, 1);
            dialog.SelectEntry(kModelList, outside);
            EXPECT_EQ(dialog.SelectedEntry(kModelList), -1) << outside;
        }
    });
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kModelList, Notify::SelectionChanged}}));
}

TEST_F(QtDialogTest, TypingAnEntrysTextIntoAnEditableDropDownSelectsNothing)
{
    Run([&](QDialog& window, Dialog& dialog) {
        for (const char* entry : {"NANO-A", "NANO-B"}) dialog.AddEntry(kModelEditableList, entry);
        dialog.SelectEntry(kModelEditableList, 0);
        page.heard.clear();
        QLineEdit& typed = *ControlOf<QComboBox>(window, kModelEditableList).lineEdit();
        typed.selectAll();
        QTest::keyClicks(&typed, "NANO-B");
        // Return and editingFinished are the points at which the typed text could be matched to an
        // entry. The selection stays at 0 although the text now equals entry 1.
        QTest::keyClick(&typed, Qt::Key_Return);
        emit typed.editingFinished();  // as leaving the box would
        EXPECT_EQ(dialog.SelectedEntry(kModelEditableList), 0);
        // Only the Down key changes the selection, from 0 to 1, and only it is reported.
        QTest::keyClick(&ControlOf<QComboBox>(window, kModelEditableList), Qt::Key_Down);
        EXPECT_EQ(dialog.SelectedEntry(kModelEditableList), 1);
    });
    std::erase_if(page.heard, [](const Heard& heard) { return heard.id != kModelEditableList; });  // Enter also pressed the default button
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kModelEditableList, Notify::SelectionChanged}}));
}

TEST_F(QtDialogTest, EditableDropDownKeepsTypedTextWhenFilled)
{
    Run([&](QDialog& window, Dialog& dialog) {
        // Text typed before the list has entries survives AddEntry and selects nothing.
        QTest::keyClicks(ControlOf<QComboBox>(window, kModelEditableList).lineEdit(), "TC");
        dialog.AddEntry(kModelEditableList, "NANO-A");
        EXPECT_EQ(dialog.Text(kModelEditableList), "TC");
        EXPECT_EQ(dialog.SelectedEntry(kModelEditableList), -1);
        dialog.SelectEntry(kModelEditableList, 0);
        EXPECT_EQ(dialog.Text(kModelEditableList), "NANO-A");
        // Selecting -1 in an editable drop-down also empties its edit.
        dialog.SelectEntry(kModelEditableList, -1);
        EXPECT_EQ(dialog.Text(kModelEditableList), "");
        dialog.SetText(kModelEditableList, "TC-580");
        dialog.ClearEntries(kModelEditableList);
        EXPECT_EQ(dialog.Text(kModelEditableList), "") << "emptying the list empties its edit";
        EXPECT_EQ(dialog.EntryCount(kModelEditableList), 0);
    });
    // Typing into the drop-down's own edit produces no TextChanged here, and the page's calls
    // produce nothing either.
    EXPECT_TRUE(page.heard.empty());
}

TEST_F(QtDialogTest, ClickedOnlyForTheUsersClicks)
{
    Run([&](QDialog& window, Dialog& dialog) {
        // Ticks set by the page are not reported. Setting kOtherRadio leaves kGroupRadio ticked
        // too, so both radios are ticked until the user clicks.
        dialog.SetTicked(kBeepCheck, true);
        dialog.SetTicked(kGroupRadio, true);
        dialog.SetTicked(kOtherRadio, true);
        EXPECT_TRUE(dialog.IsTicked(kGroupRadio)) << "a tick set by the page unticks nothing";
        EXPECT_TRUE(page.heard.empty());

        // On the box itself: Qt counts only the box and its text as the check box.
        QTest::mouseClick(&ControlOf<QCheckBox>(window, kBeepCheck), Qt::LeftButton, {},
                          QPoint(5, ControlOf<QCheckBox>(window, kBeepCheck).height() / 2));
        // A mouse click is a user's pick, so it is reported and unticks kGroupRadio.
        QTest::mouseClick(&ControlOf<QRadioButton>(window, kOtherRadio), Qt::LeftButton);
        QTest::mouseClick(&ControlOf<QPushButton>(window, kBrowseButton), Qt::LeftButton);
        // The page had ticked kBeepCheck, and the user's click turned it off.
        EXPECT_FALSE(dialog.IsTicked(kBeepCheck));
        EXPECT_TRUE(dialog.IsTicked(kOtherRadio));
        EXPECT_FALSE(dialog.IsTicked(kGroupRadio)) << "the user's pick unticks the others";
    });
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kBeepCheck, Notify::Clicked},
                                              {kOtherRadio, Notify::Clicked},
                                              {kBrowseButton, Notify::Clicked}}));
}

TEST_F(QtDialogTest, EnterPressesTheDefaultButtonAndEscapeDoesNothing)
{
    Run([&](QDialog& window, Dialog&) {
        auto& edit = ControlOf<QLineEdit>(window, kNameEdit);
        page.heard.clear();
        // Escape, whether sent to the edit or to the window, neither closes the page nor sends
        // anything.
        QTest::keyClick(&edit, Qt::Key_Escape);
        QTest::keyClick(&window, Qt::Key_Escape);
        EXPECT_TRUE(window.isVisible());
        // Return in an edit clicks the default button kGenerateButton. The window stays open
        // because only the page can end it.
        QTest::keyClick(&edit, Qt::Key_Return);
        EXPECT_TRUE(window.isVisible());
    });
    EXPECT_EQ(page.heard, (std::vector<Heard>{{kGenerateButton, Notify::Clicked}}));
}

TEST_F(QtDialogTest, CloseGoesToThePageWhichDecides)
{
    // Each close goes to the page's OnClose, which decides whether to end. The first close is
    // refused, the second ends with kClosed, and closes counts both.
    const int result = Run([&](QDialog& window, Dialog&) {
        window.close();
        EXPECT_TRUE(window.isVisible()) << "the page did not end";
        page.endOnClose = true;
        window.close();
        EXPECT_FALSE(window.isVisible());
    });
    EXPECT_EQ(page.closes, 2);
    EXPECT_EQ(result, RecordingPage::kClosed);
}

TEST_F(QtDialogTest, TypingIsLimitedWhilePageTextIsShownWhole)
{
    // limit counts UTF-8 bytes and applies only to typing. Text set by the page is shown whole,
    // even past the limit or with letters in the year edit. For example, "αβγδ" uses 2 bytes per
    // letter, so a limit of 6 keeps "αβγ". "农场野a" uses 3 bytes per Chinese character, so after 农场
    // (6 bytes) the character 野 would reach 9 and is dropped, while "a" reaches 7 and fits. The
    // year edit drops non-digits, and a limit of 0 lets all three digits through.
    struct Case {
        int id;
        int limit;
        const char* pageText;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {kYearEdit, 4, "12", "3456", "1234"},
        {kYearEdit, 4, "123456", "7", "123456"},
        {kYearEdit, 0, "", "1a2-b3", "123"},
        {kYearEdit, 4, "ab", "12345", "ab12"},
        {kNameEdit, 6, "", "αβγδ", "αβγ"},
        {kNameEdit, 7, "", "农场野a", "农场a"},
        {kNameEdit, 3, "", "x1y2", "x1y"},
    };
    Run([&](QDialog& window, Dialog& dialog) {
        for (const Case& c : cases) {
            dialog.SetTextLimitBytes(c.id, c.limit);
            dialog.SetText(c.id, c.pageText);
            auto& edit = ControlOf<QLineEdit>(window, c.id);
            // Puts the caret at the end with no selection, so the typed text is appended and does
            // not replace the page's text.
            edit.end(false);
            TypeText(edit, QString::fromUtf8(c.typed));
            EXPECT_EQ(dialog.Text(c.id), c.shown) << c.pageText << " + " << c.typed;
        }
        dialog.SetText(kYearEdit, "123456");
        auto& year = ControlOf<QLineEdit>(window, kYearEdit);
        // Deleting is allowed past the limit: "123456" becomes "12345" while the limit is still 4.
        QTest::keyClick(&year, Qt::Key_Backspace);
        EXPECT_EQ(dialog.Text(kYearEdit), "12345") << "over the limit, the user can still delete";

        // A paste past the byte limit is refused whole, never cut inside a character.
        dialog.SetTextLimitBytes(kNameEdit, 7);
        dialog.SetText(kNameEdit, "a");
        auto& name = ControlOf<QLineEdit>(window, kNameEdit);
        name.end(false);
        // "a" plus 农场野 is 1 + 9 = 10 bytes, past 7, so the whole insert is refused. 农场 gives 1 + 6
        // = 7 bytes and is accepted.
        name.insert(QString::fromUtf8("农场野"));
        EXPECT_EQ(dialog.Text(kNameEdit), "a");
        name.insert(QString::fromUtf8("农场"));
        EXPECT_EQ(dialog.Text(kNameEdit), "a农场");
    });
}

TEST_F(QtDialogTest, PasswordShowsStarsAndCaretHasNoSelection)
{
    Run([&](QDialog& window, Dialog& dialog) {
        dialog.SetText(kPasswordEdit, "abc");
        // The password edit shows one star per character until the mask is turned off.
        EXPECT_EQ(ControlOf<QLineEdit>(window, kPasswordEdit).displayText(), "***");
        dialog.SetPasswordMask(kPasswordEdit, false);
        EXPECT_EQ(ControlOf<QLineEdit>(window, kPasswordEdit).displayText(), "abc");

        auto& edit = ControlOf<QLineEdit>(window, kNameEdit);
        dialog.SetText(kNameEdit, "hello");
        edit.selectAll();
        // SetCaret also drops the selection that selectAll made.
        dialog.SetCaret(kNameEdit, 2);
        EXPECT_EQ(edit.cursorPosition(), 2);
        EXPECT_FALSE(edit.hasSelectedText());
        dialog.SetText(kNameEdit, "\U0001F98Cdeer");  // a character Qt stores as two units
        dialog.SetCaret(kNameEdit, 2);
        // SetCaret counts characters. The deer is two UTF-16 units, so position 2, after the deer
        // and "d", is Qt position 3.
        EXPECT_EQ(edit.cursorPosition(), 3);
    });
}

QString AccessibleName(QWidget& widget)
{
    return QAccessible::queryAccessibleInterface(&widget)->text(QAccessible::Name);
}

TEST_F(QtDialogTest, EveryControlExistsAndHasAnAccessibleName)
{
    Run([&](QDialog& window, Dialog& dialog) {
        for (const ControlTemplate& control : kControls) {
            // Entries with id 0 are skipped, and HasControl(0) is false.
            if (control.id == 0) continue;
            EXPECT_TRUE(dialog.HasControl(control.id)) << control.id;
            // Etched frames are decoration, like the picture until a page names it.
            if (control.kind == ControlKind::EtchedFrame || control.kind == ControlKind::Picture)
                continue;
            EXPECT_FALSE(AccessibleName(ControlOf<QWidget>(window, control.id)).isEmpty())
                << control.id;
        }
        EXPECT_FALSE(dialog.HasControl(0));
        EXPECT_FALSE(dialog.HasControl(4711));
        EXPECT_EQ(dialog.TemplateId(), kTestTemplate.id);

        // Unnamed controls take their name from a nearby label or group box. kModelList and
        // kGroupRadio both get the text of kModelGroup.
        const std::pair<int, const char*> derived[] = {
            {kNameEdit, "Name"},      {kYearEdit, "Year"},       {kModelList, "Camera Model"},
            {kGroupRadio, "Camera Model"}, {kModelEditableList, "Model"}, {kPasswordEdit, "Password"},
        };
        for (const auto& [id, name] : derived)
            EXPECT_EQ(AccessibleName(ControlOf<QWidget>(window, id)), name) << id;

        // The derived names follow the page's later text changes. A name the page set itself, as
        // on kPasswordEdit, is not replaced.
        dialog.SetText(kYearLabel, "年");
        dialog.SetText(kModelGroup, "相机型号");
        EXPECT_EQ(AccessibleName(ControlOf<QWidget>(window, kYearEdit)), "年");
        EXPECT_EQ(AccessibleName(ControlOf<QWidget>(window, kModelList)), "相机型号");
        EXPECT_EQ(AccessibleName(ControlOf<QWidget>(window, kPasswordEdit)), "Password")
            << "a page's own name wins";
    });
}

// What a screen reader follows: the labelled-by relation, which over AT-SPI is all that
// names a drop-down (its name there is its current value).
std::vector<QAccessibleInterface*> LabelledBy(QWidget& widget)
{
    std::vector<QAccessibleInterface*> labels;
    // Each relation pairs the labelling interface with its relation flags, and only the interface
    // is kept.
    for (const auto& [label, relation] : QAccessible::queryAccessibleInterface(&widget)->relations(QAccessible::Label))
        labels.push_back(label);
    return labels;
}

TEST_F(QtDialogTest, LabelsAreBuddiesOfTheControlsTheyName)
{
    Run([&](QDialog& window, Dialog& dialog) {
        for (const auto& [control, label] : {std::pair{kNameEdit, kNameLabel}, std::pair{kYearEdit, kYearLabel},
                                             std::pair{kModelEditableList, kModelLabel}, std::pair{kSizeList, kSizeLabel}}) {
            const std::vector<QAccessibleInterface*> labels = LabelledBy(ControlOf<QWidget>(window, control));
            // Each of these controls must have exactly one label, the QLabel listed with it.
            ASSERT_EQ(labels.size(), 1u) << control;
            EXPECT_EQ(labels[0]->object(), &ControlOf<QLabel>(window, label)) << control;
        }
        EXPECT_EQ(ControlOf<QLabel>(window, kSizeUnitLabel).buddy(), nullptr) << "a label after its control names nothing";

        // A name set by the page on a drop-down is carried by an extra hidden label that labels
        // the list.
        dialog.SetAccessibleName(kModelList, "Camera model in use");
        const std::vector<QAccessibleInterface*> labels = LabelledBy(ControlOf<QWidget>(window, kModelList));
        ASSERT_EQ(labels.size(), 1u);
        EXPECT_EQ(labels[0]->text(QAccessible::Name), "Camera model in use");
        EXPECT_FALSE(static_cast<QWidget*>(labels[0]->object())->isVisible());
    });
}

TEST_F(QtDialogTest, OneLineLabelsStandLevelWithTheirControl)
{
    Run([&](QDialog& window, Dialog&) {
        // A tolerance of 1 pixel allows for rounding when centres are halved.
        const int listMiddle = ControlOf<QComboBox>(window, kSizeList).geometry().center().y();
        for (const int label : {kSizeLabel, kSizeUnitLabel})
            EXPECT_NEAR(ControlOf<QLabel>(window, label).geometry().center().y(), listMiddle, 1) << label;
    });
}

// The width in which Qt itself shows every entry of a list whole.
int WidthForEveryEntry(QComboBox& list)
{
    // With AdjustToContents, sizeHint covers the widest entry, so the test can compare against
    // Qt's own measure.
    list.setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return list.sizeHint().width();
}

TEST_F(QtDialogTest, ADropDownGrowsToItsLongestEntryAndItsRowMovesAlong)
{
    Run([&](QDialog& window, Dialog& dialog) {
        auto& list = ControlOf<QComboBox>(window, kSizeList);
        auto& unit = ControlOf<QLabel>(window, kSizeUnitLabel);
        const QRect listBefore = list.geometry();
        const QRect unitBefore = unit.geometry();
        dialog.AddEntry(kSizeList, "1");
        // Lets the queued relayout run before the geometry is read.
        QCoreApplication::processEvents();
        EXPECT_EQ(list.geometry(), listBefore) << "an entry that fits changes nothing";

        dialog.AddEntry(kSizeList, "1 000 000 000 000 000");
        QCoreApplication::processEvents();
        // The unit label moves right by exactly the list's growth and stays clear of the list's
        // right edge.
        const int growth = list.width() - listBefore.width();
        EXPECT_GT(growth, 0);
        EXPECT_EQ(list.width(), std::min(WidthForEveryEntry(list), listBefore.width() + growth));
        EXPECT_EQ(unit.geometry(), unitBefore.translated(growth, 0));
        EXPECT_LT(list.geometry().right(), unit.geometry().left());

        // A run of 200 "W" characters is wider than the page, so the list stops short of its
        // natural width and its row stays inside the window.
        dialog.AddEntry(kSizeList, QString(200, 'W').toStdString());
        QCoreApplication::processEvents();
        EXPECT_LT(list.width(), WidthForEveryEntry(list)) << "held at the page's edge";
        EXPECT_LT(unit.geometry().right(), window.width());
    });
}

// A label standing over its field names it as a label to its left does, and each label
// is its field's buddy, the relation screen readers follow.
TEST_F(QtDialogTest, LabelsOverOrBesideAFieldNameItAndAreItsBuddy)
{
    // In dialog units, "Country" spans y 6 to 14 and the list starts at 15, directly below it, so
    // the label names the list. "Too far" ends at 14 but its edit starts at 40, so it gets no
    // buddy and the edit no name. "Port" ends at x 40 and its edit starts at 42 on the same row,
    // so it becomes the edit's buddy.
    enum { kOverLabel = 201, kOverList = 202, kFarLabel = 203, kFarEdit = 204, kLeftLabel = 205, kLeftEdit = 206 };
    static constexpr std::array kStacked{
        ControlTemplate{kOverLabel, ControlKind::Label, {10, 6, 60, 8}, kStyleNone, "Country"},
        ControlTemplate{kOverList, ControlKind::DropDown, {10, 15, 60, 60}},
        ControlTemplate{kFarLabel, ControlKind::Label, {80, 6, 60, 8}, kStyleNone, "Too far"},
        ControlTemplate{kFarEdit, ControlKind::Edit, {80, 40, 60, 12}},
        ControlTemplate{kLeftLabel, ControlKind::Label, {10, 62, 30, 8}, kStyleNone, "Port"},
        ControlTemplate{kLeftEdit, ControlKind::Edit, {42, 60, 60, 12}},
    };
    static constexpr DialogTemplate kStackedTemplate{.id = 901, .width = 150, .height = 80, .controls = kStacked};
    // Runs once the page is shown, and ending with kScriptDone makes RunPage return.
    host.onShown = [](QDialog& window, Dialog& dialog) {
        EXPECT_EQ(AccessibleName(ControlOf<QWidget>(window, kOverList)), "Country");
        EXPECT_EQ(ControlOf<QLabel>(window, kOverLabel).buddy(), &ControlOf<QWidget>(window, kOverList));
        EXPECT_EQ(ControlOf<QLabel>(window, kLeftLabel).buddy(), &ControlOf<QWidget>(window, kLeftEdit));
        EXPECT_EQ(ControlOf<QLabel>(window, kFarLabel).buddy(), nullptr);
        EXPECT_TRUE(ControlOf<QWidget>(window, kFarEdit).accessibleName().isEmpty());
        dialog.End(kScriptDone);
    };
    EXPECT_EQ(host.RunPage(kStackedTemplate, page), kScriptDone);
}

// Tab reads a page as the eye does, whatever the template's order: each group box whole,
// where it stands, its rows top to bottom; Shift+Tab walks back.
TEST_F(QtDialogTest, TabTakesEachGroupBoxWholeInReadingOrder)
{
    // The template lists the controls out of order. Tab order comes from geometry: the left box (x
    // 8 to 70, y 8 to 60) holds kLeftTop and kLeftBottom, the right box holds the other two edits,
    // and OK lies below both at y 70.
    enum { kLeftGroup = 301, kRightGroup, kLeftTop, kLeftBottom, kRightTop, kRightBottom, kBelow };
    static constexpr std::array kColumns{
        ControlTemplate{kBelow, ControlKind::Button, {10, 70, 40, 14}, kStyleNone, "OK"},
        ControlTemplate{kRightBottom, ControlKind::Edit, {84, 40, 50, 12}},
        ControlTemplate{kLeftTop, ControlKind::Edit, {14, 20, 50, 12}},
        ControlTemplate{kRightTop, ControlKind::Edit, {84, 20, 50, 12}},
        ControlTemplate{kLeftBottom, ControlKind::Edit, {14, 40, 50, 12}},
        ControlTemplate{kLeftGroup, ControlKind::GroupBox, {8, 8, 62, 52}, kStyleNone, "Left"},
        ControlTemplate{kRightGroup, ControlKind::GroupBox, {78, 8, 62, 52}, kStyleNone, "Right"},
    };
    static constexpr DialogTemplate kColumnsTemplate{.id = 902, .width = 150, .height = 90, .controls = kColumns};
    host.onShown = [](QDialog& window, Dialog& dialog) {
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        const std::vector<int> reading{kLeftTop, kLeftBottom, kRightTop, kRightBottom, kBelow};
        const auto walk = [&window](Qt::KeyboardModifiers modifiers) {
            ControlOf<QWidget>(window, kLeftTop).setFocus(Qt::TabFocusReason);
            // Each widget's objectName is its control id as a number, which is how the focused
            // control is identified.
            std::vector<int> walked{QApplication::focusWidget()->objectName().toInt()};
            // The start control plus four presses gives five entries, one per control.
            for (std::size_t i = 1; i < 5; ++i) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
                walked.push_back(QApplication::focusWidget()->objectName().toInt());
            }
            return walked;
        };
        EXPECT_EQ(walk(Qt::NoModifier), reading);
        // Shift+Tab from the first control wraps to the last control, then walks the reading order
        // backwards.
        EXPECT_EQ(walk(Qt::ShiftModifier), (std::vector<int>{kLeftTop, kBelow, kRightBottom, kRightTop, kLeftBottom}));
        dialog.End(kScriptDone);
    };
    EXPECT_EQ(host.RunPage(kColumnsTemplate, page), kScriptDone);
}

TEST_F(QtDialogTest, DialogUnitsFollowTheDialogFont)
{
    Run([&](QDialog& window, Dialog& dialog) {
        const QFontMetrics metrics(window.font());
        // The average width is the advance of the 52 letters divided by 52 and rounded. For
        // example, 364 pixels gives 7.
        const int averageWidth = static_cast<int>(std::lround(
            metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0));
        const int height = metrics.height();
        const Rect frame = dialog.Geometry(kFrame);
        // Four horizontal units make one average character width and eight vertical units make one
        // character height. The window's 50 widths and 20 heights are therefore 200 by 160 units.
        EXPECT_EQ(frame.width, 25 * averageWidth);  // 100 units
        EXPECT_EQ(frame.height, 6 * height);        // 48 units
        EXPECT_EQ(window.size(), QSize(50 * averageWidth, 20 * height));
        EXPECT_EQ(dialog.DialogFontMeasures().averageCharWidth, averageWidth);
        EXPECT_EQ(dialog.DialogFontMeasures().charHeight, height);
        EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
        EXPECT_FALSE(window.windowFlags() & Qt::WindowContextHelpButtonHint);

        auto& list = ControlOf<QComboBox>(window, kModelList);
        // A closed drop-down reports its natural height, not the height its template gives, which
        // counts the open list.
        EXPECT_EQ(dialog.Geometry(kModelList).height, list.sizeHint().height())
            << "a closed drop-down has its natural height";

        // SetGeometry and Geometry work in pixels and give back exactly the rectangle that was
        // set.
        dialog.SetGeometry(kNameEdit, {3, 4, 50, 20});
        EXPECT_EQ(dialog.Geometry(kNameEdit), (Rect{3, 4, 50, 20}));
    });
}

TEST_F(QtDialogTest, PictureIsClippedToItsAreaAndCanBeRemoved)
{
    Run([&](QDialog& window, Dialog& dialog) {
        const auto pixelAt = [&window](int x, int y) {
            // Renders the window into an image so the test can read back what was actually
            // painted.
            return window.grab().toImage().pixelColor(x, y);
        };
        const QColor red(255, 0, 0);
        // The test expects picture 9001 to fill the picture area with pure red.
        dialog.SetPicture(kPicture, 9001);
        EXPECT_EQ(pixelAt(kPictureX + 5, kPictureY + 5), red);
        // Five pixels past the right edge is not red, so the picture is drawn only inside its own
        // area.
        EXPECT_NE(pixelAt(kPictureX + kPictureSide + 5, kPictureY + 5), red) << "clipped";
        // Both 0 and an unknown id remove the picture that was shown before.
        for (const int nothing : {0, 9999}) {
            dialog.SetPicture(kPicture, 9001);
            dialog.SetPicture(kPicture, nothing);
            EXPECT_NE(pixelAt(kPictureX + 5, kPictureY + 5), red) << nothing;
        }

        dialog.SetSmallIcon(9002);
        // One small icon id yields both a 16 and a 32 pixel image.
        EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {32, 32}}));
    });
}

TEST_F(QtDialogTest, ShownAndEnabledAreKnownBeforeThePageIsShown)
{
    struct InitPage final : Page {
        // Both flags start true, so false afterwards shows that OnInit ran and read the state.
        bool hiddenSeen = true;
        bool disabledSeen = true;
        void OnInit(Dialog& dialog) override
        {
            // OnInit runs before the window is shown, and the hidden and disabled states must
            // already read back there.
            dialog.Show(kNameEdit, false);
            dialog.Enable(kBrowseButton, false);
            hiddenSeen = dialog.IsShown(kNameEdit);
            disabledSeen = dialog.IsEnabled(kBrowseButton);
            // An unknown id is ignored, so the page goes on to End(3).
            dialog.SetText(4711, "unknown ids are ignored");
            // Ending inside OnInit ends the page before it is shown, and RunPage returns 3.
            dialog.End(3);
        }
        void OnCommand(Dialog&, int, Notify) override {}
        void OnClose(Dialog&) override {}
    } initPage;
    EXPECT_EQ(host.RunPage(kTestTemplate, initPage), 3);
    EXPECT_FALSE(initPage.hiddenSeen);
    EXPECT_FALSE(initPage.disabledSeen);
}

}  // namespace
}  // namespace platform::qt::testing
