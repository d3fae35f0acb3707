/*
 * Tests the QtHost services that are not tied to one control: message boxes, page timers, the
 * folder picker, settings files, folder checks, the interface language and its fonts, the standard
 * time zone offset, the system language and trace output. Modal windows are driven by queuing a
 * zero-delay QTimer::singleShot before the blocking call. The queued lambda runs inside the modal
 * loop, finds the window with OpenTopLevel, records what it shows and closes it, so the call
 * returns. ScopedEnvironment sets TZ, the locale variables and TRAILCAM_TRACE for one iteration
 * and restores them afterwards.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileDialog>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/qt/interface_language.h"
#include "qt_test_page.h"

namespace platform::qt::testing {
namespace {

// Sets (or, with nullptr, removes) an environment variable for one scope.
class ScopedEnvironment {
public:
    // The old value is copied before it is overwritten, because the pointer from getenv need not
    // stay valid after setenv. name_ keeps the caller's pointer, so the name must outlive the
    // object, as string literals do.
    ScopedEnvironment(const char* name, const char* value) : name_(name)
    {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // Puts back the value from before, or removes the variable if there was none.
    ~ScopedEnvironment()
    {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // Copying is deleted so that each variable is restored exactly once.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Returns the first visible top-level widget of type Window, or nullptr when none is open.
template <class Window>
Window* OpenTopLevel()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) return window;
    }
    return nullptr;
}

TEST(QtHostTest, MessageBoxShowsKindCaptionAndLineBreaks)
{
    struct Case {
        MessageKind kind;
        const char* caption;
        QMessageBox::Icon icon;
    };
    for (const Case& c : {Case{MessageKind::Warning, "警告", QMessageBox::Warning},
                          Case{MessageKind::Notice, "Notice", QMessageBox::Information}}) {
        QtHost host;
        RecordingPage page;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString caption;
        QString text;
        QWidget* owner = nullptr;
        int buttons = 0;
        RunScripted(host, page, [&](QDialog& window, Dialog& dialog) {
            // Queued before ShowMessage blocks, this lambda runs inside the box's own loop.
            // Clicking OK closes the box and lets ShowMessage return.
            QTimer::singleShot(0, [&] {
                QMessageBox* box = OpenTopLevel<QMessageBox>();
                ASSERT_NE(box, nullptr);
                icon = box->icon();
                caption = box->windowTitle();
                text = box->text();
                owner = box->parentWidget();
                buttons = static_cast<int>(box->buttons().size());
                box->button(QMessageBox::Ok)->click();
            });
            // Both "\r\n" and a lone "\r" must become "\n". Checking owner shows the box is
            // parented to the page window.
            host.ShowMessage(dialog, c.kind, c.caption, "first\r\nsecond\rthird");
            EXPECT_EQ(owner, &window);
        });
        EXPECT_EQ(icon, c.icon);
        EXPECT_EQ(caption, QString::fromUtf8(c.caption));
        EXPECT_EQ(text, "first\nsecond\nthird") << "a lone carriage return breaks the line too";
        EXPECT_EQ(buttons, 1);
    }
}

TEST(QtHostTest, TimerTicksReachThePageUntilStopped)
{
    QtHost host;
    RecordingPage page;
    std::vector<int> ticks;
    // After the second tick the timer is stopped and the page ends 30 ms later. A third entry
    // would mean a tick arrived after StopTimer.
    page.onTimer = [&](Dialog& dialog, int timerId) {
        ticks.push_back(timerId);
        if (ticks.size() == 2) {
            host.StopTimer(dialog, timerId);
            QTimer::singleShot(30, [&dialog] { dialog.End(5); });
        }
    };
    // StartTimer gets timer id 4, which each tick passes back, and 5 as its third argument.
    host.onShown = [&](QDialog&, Dialog& dialog) { host.StartTimer(dialog, 4, 5); };
    EXPECT_EQ(host.RunPage(kTestTemplate, page), 5);
    EXPECT_EQ(ticks, (std::vector<int>{4, 4}));
}

TEST(QtHostTest, FolderPickerOpensAtTheStartFolderAndGivesTheChosenFolderOrNothing)
{
    QTemporaryDir folder;
    QTemporaryDir start;
    ASSERT_TRUE(folder.isValid() && start.isValid());
    QtHost host;
    RecordingPage page;
    // The value starts non-empty, so nullopt afterwards can only be the result of the cancel.
    std::optional<std::string> cancelled = "not asked";
    std::optional<std::string> chosen;
    QString openedAt;
    QString openedWithoutStart;
    RunScripted(host, page, [&](QDialog&, Dialog& dialog) {
        QTimer::singleShot(0, [&] {
            QFileDialog* picker = OpenTopLevel<QFileDialog>();
            openedWithoutStart = picker->directory().absolutePath();
            picker->reject();
        });
        // An empty start folder opens the picker in the home folder.
        cancelled = host.PickFolder(dialog, "");
        QTimer::singleShot(0, [&] {
            QFileDialog* picker = OpenTopLevel<QFileDialog>();
            openedAt = picker->directory().absolutePath();
            picker->setDirectory(folder.path());
            picker->selectFile(folder.path());
            static_cast<QDialog*>(picker)->accept();  // QFileDialog hides it
        });
        chosen = host.PickFolder(dialog, start.path().toStdString());
    });
    EXPECT_EQ(cancelled, std::nullopt);
    EXPECT_EQ(openedWithoutStart, QDir::homePath());
    EXPECT_EQ(openedAt, start.path());
    // The chosen folder comes back with native separators.
    EXPECT_EQ(chosen, QDir::toNativeSeparators(folder.path()).toStdString());
}

TEST(QtHostTest, SettingsOutlastTheHostInTheirFile)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("settings.conf");
    {
        // The host keeps its settings in the given file. Ending the scope destroys the host, and
        // nextRun must read the values back, non-ASCII ones included. A host on another file sees
        // none of them.
        QtHost firstRun(file);
        EXPECT_EQ(firstRun.Setting("SaveFolder"), std::nullopt);
        firstRun.StoreSetting("SaveFolder", "/media/user/相机 1");
        firstRun.StoreSetting("UiLanguage", "zh");
    }
    QtHost nextRun(file);
    EXPECT_EQ(nextRun.Setting("SaveFolder"), "/media/user/相机 1");
    EXPECT_EQ(nextRun.Setting("UiLanguage"), "zh");
    EXPECT_EQ(nextRun.Setting("Model"), std::nullopt);
    EXPECT_EQ(QtHost(folder.filePath("other.conf")).Setting("SaveFolder"), std::nullopt);
}

TEST(QtHostTest, FolderExistsOnlyForFolders)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QFile file(folder.filePath("menu.dat"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QtHost host;
    EXPECT_TRUE(host.FolderExists(folder.path().toStdString()));
    EXPECT_FALSE(host.FolderExists(folder.filePath("menu.dat").toStdString()));
    EXPECT_FALSE(host.FolderExists(folder.filePath("gone").toStdString()));
    // An empty path is not a folder.
    EXPECT_FALSE(host.FolderExists(""));
}

// The families of the glyphs with which `text` is drawn in `font`.
QStringList DrawingFamilies(const QFont& font, const QString& text)
{
    // Lays out one line and collects the raw font of each glyph run. These are the faces actually
    // drawn after fallback, which may differ from the families the font asks for.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList families;
    for (const QGlyphRun& run : layout.glyphRuns()) families << run.rawFont().familyName();
    return families;
}

TEST(QtHostTest, ChineseInterfaceSpeaksChineseInQtsOwnTextsAndDrawsSimplifiedGlyphs)
{
    // Precondition: without a Simplified Chinese face the font checks below would mean nothing.
    ASSERT_FALSE(SimplifiedChineseFamily().isEmpty()) << "a Simplified Chinese face is installed with the program";
    QtHost host;
    RecordingPage page;
    QString okButton;
    QStringList pageGlyphs;
    QStringList pageFamilies;
    const auto okOfMessageBox = [&host](Dialog& dialog) {
        QString text;
        // The queued lambda reads the OK text with the mnemonic '&' removed, then clicks OK so
        // ShowMessage returns.
        QTimer::singleShot(0, [&text] {
            QAbstractButton* ok = OpenTopLevel<QMessageBox>()->button(QMessageBox::Ok);
            text = ok->text().remove('&');
            ok->click();
        });
        host.ShowMessage(dialog, MessageKind::Notice, "通知", "成功生成配置文件!");
        return text;
    };
    QString englishOkButton;
    QString pickerCancel;
    RunScripted(host, page, [&](QDialog& window, Dialog& dialog) {
        // Switched on a page already open, as the main page's language list does.
        host.UseLanguage(kLanguageIdChineseSimplified);
        okButton = okOfMessageBox(dialog);
        QTimer::singleShot(0, [&pickerCancel] {
            QFileDialog* picker = OpenTopLevel<QFileDialog>();
            pickerCancel = picker->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->text().remove('&');
            picker->reject();
        });
        host.PickFolder(dialog, "");
        // Every glyph of the label's Chinese text must come from the Simplified Chinese face
        // alone.
        pageGlyphs = DrawingFamilies(window.findChild<QWidget*>(QString::number(kNameLabel))->font(), "设置相机");
        host.UseLanguage(kLanguageIdEnglishUs);
        englishOkButton = okOfMessageBox(dialog);
        // After switching back to English, the label font's family list no longer names that face.
        pageFamilies = window.findChild<QWidget*>(QString::number(kNameLabel))->font().families();
    });
    EXPECT_EQ(okButton, "确定");
    EXPECT_EQ(pickerCancel, "取消");
    EXPECT_EQ(pageGlyphs, QStringList{SimplifiedChineseFamily()});
    EXPECT_EQ(englishOkButton, "OK");
    EXPECT_FALSE(pageFamilies.contains(SimplifiedChineseFamily())) << "English takes the desktop's choice again";
}

// The zone database applies 1970's rules at the epoch (London was UTC+01 and Singapore
// UTC+07:30 then); the offset wanted is the standard one these zones keep today.
TEST(QtHostTest, StandardOffsetIsTodaysWithoutDaylightSaving)
{
    // The last two entries are POSIX TZ rules, whose sign is the reverse of the usual one. "XXX5"
    // is 5 hours west, or -300 minutes, and "XXX-10" is 10 hours east, or 600. America/St_Johns
    // gives -210 minutes, which is -3:30.
    const std::pair<const char*, int> zones[] = {
        {"Europe/London", 0},     {"Europe/Lisbon", 0},         {"Asia/Singapore", 480},
        {"Asia/Kuala_Lumpur", 480}, {"America/St_Johns", -210}, {"Australia/Sydney", 600},
        {"America/New_York", -300}, {"Asia/Kolkata", 330},      {"UTC0", 0},
        {"XXX5YYY,M3.2.0,M11.1.0", -300},  {"XXX-10YYY,M10.1.0,M4.1.0/3", 600},
    };
    for (const auto& [zone, minutes] : zones) {
        // TZ is set before the host is built and restored when each iteration ends.
        ScopedEnvironment tz("TZ", zone);
        EXPECT_EQ(QtHost().StandardOffsetMinutes(), minutes) << zone;
    }
}

TEST(QtHostTest, SystemLanguageFollowsTheMessagesLocale)
{
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        std::uint16_t id;
    };
    const Case cases[] = {
        {"zh_CN.UTF-8", "en_US.UTF-8", "en_US.UTF-8", kLanguageIdChineseSimplified},
        {"", "zh_CN.UTF-8", "en_GB.UTF-8", kLanguageIdChineseSimplified},
        {nullptr, nullptr, "zh_TW.UTF-8", kLanguageIdChineseTaiwan},
        {nullptr, "en_US.UTF-8", "zh_CN.UTF-8", kLanguageIdEnglishUs},
    };
    // The three variables are set and restored together for each case, in the same precedence as
    // LanguageIdFromEnvironment.
    for (const Case& c : cases) {
        ScopedEnvironment all("LC_ALL", c.all);
        ScopedEnvironment messages("LC_MESSAGES", c.messages);
        ScopedEnvironment lang("LANG", c.lang);
        EXPECT_EQ(QtHost().SystemLanguageId(), c.id) << (c.lang ? c.lang : "");
    }
}

TEST(QtHostTest, TraceGoesToStandardErrorOnlyWhenAsked)
{
    // Only "1" turns tracing on. With "0" or an empty value nothing reaches standard error, and
    // when on, the text is written exactly as given.
    for (const auto& [setting, expected] :
         {std::pair{"1", "Open file - \"x\" err!\n"}, std::pair{"0", ""}, std::pair{"", ""}}) {
        ScopedEnvironment trace("TRAILCAM_TRACE", setting);
        ::testing::internal::CaptureStderr();
        // The host is built after TRAILCAM_TRACE is set, inside the capture of standard error.
        QtHost().Trace("Open file - \"x\" err!\n");
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), expected) << setting;
    }
}

}  // namespace
}  // namespace platform::qt::testing
