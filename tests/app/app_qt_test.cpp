/*
 * Drives the real pages under Qt on the offscreen platform through the QtWalkFixture. The tests
 * check that each template control has a widget and a screen-reader name, and that Escape leaves a
 * page open. They also check that Generate writes menu.dat whose unscrambled bytes equal the
 * record in memory. The walk queues one step per page shown, PlayWalk hands them to the pages as
 * they appear, and the test expects none left when navigation returns. The single-page tests
 * instead set host.onShown and call RunPage directly.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>
#include <QComboBox>
#include <QDialog>
#include <QTest>

#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include "core/app_state.h"
#include "app/navigation.h"
#include "tests/app/qt_walk.h"
#include "pages/page_id.h"
#include "pages/camera/camera_page.h"
#include "core/scramble.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/main_page_template.h"

namespace {

// Every control is there, and a screen reader has a name for each visible one: its own
// text for labels, group boxes and buttons, an accessible name for the rest.
void ExpectPresentAndNamed(const QDialog& window, const platform::Dialog& dialog, const platform::ControlTemplate& control)
{
    using platform::ControlKind;
    // HasControl checks the platform dialog, and findChild checks the Qt widget, whose object name
    // is the id in decimal.
    EXPECT_TRUE(dialog.HasControl(control.id)) << control.id;
    const auto* widget = window.findChild<QWidget*>(QString::number(control.id));
    // ASSERT leaves only this helper, not the test, so a missing widget still lets the caller's
    // loop go on to the next control.
    ASSERT_NE(widget, nullptr) << control.id;
    // Labels, group boxes, buttons and etched frames are read by their own text. Only the other
    // kinds need an accessible name, and only while shown, so the hidden group 0 and 1 lists are
    // skipped.
    const bool namesItself = control.kind == ControlKind::Label || control.kind == ControlKind::GroupBox ||
                             control.kind == ControlKind::Button || control.kind == ControlKind::EtchedFrame;
    if (!namesItself && !widget->isHidden()) {
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << control.id;
    }
}

// Escape closes nothing: a page ends only through its own buttons or its close box.
void ExpectEscapeKeepsThePage(QDialog& window)
{
    // HasEnded stays false only if the page ignores the Escape key sent to the dialog itself.
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(static_cast<platform::qt::QtDialog&>(window).HasEnded());
}

std::vector<std::uint8_t> UnscrambledFile(const std::filesystem::path& path)
{
    // A missing file gives no bytes, which the size checks later reject.
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

template <typename Record>
std::vector<std::uint8_t> BytesOf(const Record& record)
{
    // Copies the record's raw memory, padding included, so a match with the file holds only while
    // the record's layout equals the file's byte for byte.
    std::vector<std::uint8_t> bytes(sizeof record);
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

// Walks the real program on the offscreen platform: main page in both languages, then the
// camera setup page of three models in both languages, generating menu.dat twice.
using ProgramWalkTest = QtWalkFixture<::testing::Test>;

TEST_F(ProgramWalkTest, MainPageAndCameraSetupRoundTrip)
{
    const auto mainPage = [](Step step) {
        return [step](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), main_page::kTemplateId);
            step(window, dialog);
        };
    };
    // Each camera stop checks the layout, saves a screenshot, checks Escape, runs its step if any
    // and closes the window, after which the next main-page step expects to be shown.
    const auto cameraPage = [](int layout, const char* screenshot, Step step) {
        return [=](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), layout);
            SaveScreenshot(window, screenshot);
            ExpectEscapeKeepsThePage(window);
            if (step) step(window, dialog);
            window.close();
        };
    };
    // What Generate wrote, next to the record it was written from.
    std::vector<std::uint8_t> nanoBFile, nanoBRecord, tc580File, tc580Record;
    // The test expects state.SaveFolder to equal this fixture folder at the end, so Generate
    // writes menu.dat here.
    const std::string menuFile = folder.path().toStdString() + "/menu.dat";
    const auto generateNanoB = [&](QDialog& window, platform::Dialog&) {
        Click(window, camera_page::kGenerate);
        nanoBFile = UnscrambledFile(menuFile);
        nanoBRecord = BytesOf(state.Menu.F1);
        EXPECT_EQ(state.Menu.F1.Flag, 0x8081);
    };
    const auto generateTc580 = [&](QDialog& window, platform::Dialog&) {
        Click(window, camera_page::kGenerate);
        tc580File = UnscrambledFile(menuFile);
        tc580Record = BytesOf(state.Menu.F2);
        // On disk the clock byte also carries the time zone.
        tc580Record[13] = static_cast<std::uint8_t>(state.Menu.F2.SetClock | (state.Menu.TimeZoneIndex << 2) | 0x80);
        EXPECT_EQ(state.Menu.F2.Flag1, 0x8083);
        EXPECT_EQ(state.Menu.F2.Reset, 0);
    };

    // Pages appear in the order of these steps. Language entry 0 gives Chinese and entry 1
    // English. The model at index 1 (Nano B) runs in Chinese with Generate, then in English. Index
    // 6 (TC-580-4G) runs in English with Generate, then in Chinese. Index 8 (TC-590-4G) runs in
    // Chinese, then in English. The final main-page close ends navigation.
    std::deque<Step> steps{
        mainPage([&](QDialog& window, platform::Dialog& dialog) {
            for (const platform::ControlTemplate& control : main_page::Template().controls)
                ExpectPresentAndNamed(window, dialog, control);
            EXPECT_EQ(dialog.Caption(), "Setup");
            ExpectEscapeKeepsThePage(window);
            SaveScreenshot(window, "main_en.png");
            // Picking Chinese must change the caption while the page stays open.
            Pick(window, main_page::kLanguageList, 0);
            EXPECT_EQ(dialog.Caption(), "设置");
            SaveScreenshot(window, "main_zh.png");
            Pick(window, main_page::kGroup2ModelList, 1);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_nano_b_zh.png", generateNanoB),
        mainPage([](QDialog& window, platform::Dialog& dialog) {
            EXPECT_EQ(dialog.SelectedEntry(main_page::kGroup2ModelList), 1);  // the model is kept
            Pick(window, main_page::kLanguageList, 1);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_nano_b_en.png", nullptr),
        mainPage([](QDialog& window, platform::Dialog&) {
            Pick(window, main_page::kGroup2ModelList, 6);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_tc580_4g_en.png", generateTc580),
        mainPage([](QDialog& window, platform::Dialog&) {
            Pick(window, main_page::kLanguageList, 0);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_tc580_4g_zh.png", nullptr),
        mainPage([](QDialog& window, platform::Dialog&) {
            Pick(window, main_page::kGroup2ModelList, 8);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_tc590_4g_zh.png", nullptr),
        mainPage([](QDialog& window, platform::Dialog&) {
            Pick(window, main_page::kLanguageList, 1);
            Click(window, main_page::kCameraSetupButton);
        }),
        cameraPage(113, "camera_tc590_4g_en.png", nullptr),
        mainPage([](QDialog& window, platform::Dialog&) { window.close(); }),
    };
    // The steps are queued on the host before RunNavigation, whose pages then take them in turn.
    PlayWalk(host, steps);

    EXPECT_EQ(RunNavigation(state, host), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(state.SaveFolder, folder.path().toStdString());
    const std::string folderLine = "\n" + folder.path().toStdString();
    // Exactly two success messages, each in the language active at its Generate and each ending
    // with a newline and the folder.
    EXPECT_EQ(messages, (std::vector<std::string>{"成功生成配置文件!" + folderLine, "Generate Success!" + folderLine}));

    // The file must be exactly the record, with nothing before or after: 60 bytes for Nano B and
    // 68 for TC-580-4G.
    EXPECT_EQ(nanoBFile.size(), 60u);
    EXPECT_EQ(nanoBFile, nanoBRecord);
    EXPECT_EQ(tc580File.size(), 68u);
    EXPECT_EQ(tc580File, tc580Record);
}

TEST_F(ProgramWalkTest, CameraTemplatesBuildWithEveryControlNamed)
{
    struct Case {
        int slot;
        int layout;
        const char* screenshot;
    };
    // Slot 12 builds layout 108 and slot 1 builds layout 113, so both camera templates are checked
    // in turn.
    for (const Case& c : {Case{12, 108, "camera_108_en.png"}, Case{1, 113, "camera_113_en.png"}}) {
        SelectModel(state, c.slot);
        DlgCamSetup page(state, host);
        host.onShown = [&](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), c.layout);
            for (const platform::ControlTemplate& control : camera_page::Template(c.layout).controls) {
                if (control.id != 0) ExpectPresentAndNamed(window, dialog, control);
            }
            SaveScreenshot(window, c.screenshot);
            window.close();
        };
        // Closing the window ends the page with the main page's id, which RunPage returns.
        EXPECT_EQ(host.RunPage(camera_page::Template(state.CameraLayoutId), page), static_cast<int>(PageId::Main));
    }
}

// The camera page as a screen reader and a typing user meet it, in Chinese, where the
// lists' texts are widest.
TEST_F(ProgramWalkTest, CameraPageSpeaksToScreenReadersAndTakesKeys)
{
    // Chinese is chosen before the page is built, so the lists are filled with their widest texts.
    state.UiLanguage = kChinese;
    SelectModel(state, 6);  // TC-580-4G
    DlgCamSetup page(state, host);
    const auto widget = [](QDialog& window, int id) {
        QWidget* found = window.findChild<QWidget*>(QString::number(id));
        EXPECT_NE(found, nullptr) << id;
        return found;
    };
    const auto labelledBy = [](QWidget* control) {
        QStringList names;
        // Each label related to the control adds its name, so a control with two labels or with
        // none fails the one-entry comparisons below.
        for (const auto& [label, relation] :
             QAccessible::queryAccessibleInterface(control)->relations(QAccessible::Label))
            names << label->text(QAccessible::Name);
        return names;
    };
    host.onShown = [&](QDialog& window, platform::Dialog&) {
        EXPECT_EQ(labelledBy(widget(window, camera_page::kMode)), QStringList{"模式"});
        EXPECT_EQ(labelledBy(widget(window, camera_page::kSetClock)), QStringList{"设置时间"});
        // Timer boxes are named by one combined text, the row's label, a space, then the field's
        // own text, rather than by the bare field label.
        EXPECT_EQ(labelledBy(widget(window, camera_page::kTimer1StartMin)), QStringList{"定时设置1 开始分钟"});
        EXPECT_EQ(labelledBy(widget(window, camera_page::kTimer2EndHour)), QStringList{"定时设置2 结束小时"});
        QStringList coordinateNames;
        for (int id : {camera_page::kLonDeg, camera_page::kLonMin, camera_page::kLonSec})
            coordinateNames << QAccessible::queryAccessibleInterface(widget(window, id))->text(QAccessible::Name);
        EXPECT_EQ(coordinateNames, (QStringList{"经度（度）", "经度（分）", "经度（秒）"}));

        auto* setClock = static_cast<QComboBox*>(widget(window, camera_page::kSetClock));
        // The list must be at least as wide as its size hint so its widest entry shows in full,
        // and the Year box must start right of it.
        EXPECT_GE(setClock->width(), setClock->sizeHint().width()) << "自动获取 is not cut";
        EXPECT_GT(widget(window, camera_page::kYear)->x(), setClock->geometry().right());
        EXPECT_NEAR(widget(window, camera_page::kSetClockLabel)->geometry().center().y(),
                    setClock->geometry().center().y(), 1);

        auto* folderBox = static_cast<QLineEdit*>(widget(window, camera_page::kSaveFolder));
        EXPECT_TRUE(folderBox->isReadOnly());

        // Emptying a degree box writes 0, selected, so that typed digits replace it.
        auto* degrees = static_cast<QLineEdit*>(widget(window, camera_page::kLonDeg));
        window.activateWindow();
        degrees->setFocus();
        degrees->selectAll();
        QTest::keyClick(degrees, Qt::Key_Backspace);
        EXPECT_EQ(degrees->text(), "0");
        QTest::keyClicks(degrees, "123");
        EXPECT_EQ(degrees->text(), "123");
        window.close();
    };
    EXPECT_EQ(host.RunPage(camera_page::Template(state.CameraLayoutId), page), static_cast<int>(PageId::Main));
    // The typed 123 has reached the TC-580-4G record's longitude degrees by the time RunPage
    // returns.
    EXPECT_EQ(state.Menu.F2.LonDeg, 123);
}

}  // namespace
