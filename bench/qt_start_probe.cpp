#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/navigation.h"
#include "bench/plain_dialog.h"
#include "core/app_state.h"
#include "pages/main/main_page.h"
#include "platform/headless/headless_host.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/qt_host.h"
#include "resources/templates/main_page_template.h"

// Start to first paint as a whole process, for timing from outside (for example
// /usr/bin/time -v, which also gives the peak memory):
//   qt_start_probe program   the program's start: the main page of a first start, closed
//                            by its title bar's close as soon as it has painted
//   qt_start_probe plain     a plain QDialog with the main page's widgets and texts, closed
//                            the same way
namespace {

// Closes the first window that paints, once the paint is done.
class CloseAfterFirstPaint final : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* window = qobject_cast<QDialog*>(watched);
        if (!closing_ && window && event->type() == QEvent::Paint) {
            closing_ = true;
            QTimer::singleShot(0, window, [window] { window->close(); });
        }
        return false;
    }

private:
    bool closing_ = false;
};

int RunProgram()
{
    AppState state;
    platform::qt::QtHost host;
    return RunNavigation(state, host);
}

// The main page's texts and entries as a first start sets them, read from the page on
// the in-memory back end; places from the template in the page's font.
int RunPlain()
{
    AppState state;
    platform::HeadlessHost texts;
    MainPage page(state, texts);
    const platform::DialogTemplate& dialogTemplate = main_page::Template();
    const auto opened = texts.Open(dialogTemplate, page);
    const QFont font = platform::qt::DialogFont(dialogTemplate);
    const platform::qt::DialogUnits units = platform::qt::MeasureDialogUnits(font);
    const SnapshotSource source{
        [units](const platform::ControlTemplate& control) { return platform::qt::PixelRect(control.rect, units); },
        [](const platform::ControlTemplate&) { return QPixmap(); },
    };
    const QSize size(platform::qt::HorizontalPixels(dialogTemplate.width, units),
                     platform::qt::VerticalPixels(dialogTemplate.height, units));
    const std::unique_ptr<QDialog> dialog =
        BuildPlainDialog(TakeSnapshot(dialogTemplate, *opened, font, size, source));
    dialog->show();
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool program = argc == 2 && std::strcmp(argv[1], "program") == 0;
    const bool plain = argc == 2 && std::strcmp(argv[1], "plain") == 0;
    if (!program && !plain) {
        std::fprintf(stderr, "usage: qt_start_probe program|plain\n");
        return 2;
    }
    // A first start of a new user, whose settings store is empty, and never the real user's.
    const QTemporaryDir configHome;
    if (!configHome.isValid()) return 1;
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    QApplication application(argc, argv);
    QApplication::setApplicationName("trailcam-setup");
    QApplication::setApplicationDisplayName("Trail Camera Setup");
    CloseAfterFirstPaint closer;
    application.installEventFilter(&closer);
    return program ? RunProgram() : RunPlain();
}
