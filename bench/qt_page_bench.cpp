#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <ctime>
#include <functional>
#include <memory>

#include "bench/plain_dialog.h"
#include "core/app_state.h"
#include "core/send_file.h"
#include "pages/camera/camera_page.h"
#include "pages/main/main_page.h"
#include "pages/wireless/send_page.h"
#include "pages/wireless/wireless_page.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/main_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"

// Each page opened through the Qt back end until it has painted, beside a plain QDialog
// with the same widgets, texts, entries and places opened the same way in the same run:
// the ratio of each pair (counter "ratio", of processor time) is what the back end and the
// page cost over Qt itself. Without a display it runs on the offscreen platform with a
// desktop screen on which every page fits.
namespace {

constexpr int kNanoASlot = 0;
constexpr int kTc460_4gSlot = 4;  // cellular; its send page has the compact layout
constexpr int kTc580_4gSlot = 6;

enum class PageCase { CameraTc580_4g, CameraNanoA, WirelessCellular, SendCompact, BackToMain };

struct Opening {
    const platform::DialogTemplate* dialogTemplate;
    std::function<void(AppState&, platform::qt::QtHost&)> open;
};

// The state each page meets when a user reaches it the second time in a run: records in
// memory, nothing read from a card.
void PrepareState(AppState& state, PageCase page)
{
    state.FirstStart = false;
    switch (page) {
    case PageCase::CameraTc580_4g:
    case PageCase::CameraNanoA:
        SelectModel(state, page == PageCase::CameraNanoA ? kNanoASlot : kTc580_4gSlot);
        state.MenuLoadedModels.insert(state.ModelCode);
        break;
    case PageCase::WirelessCellular:
    case PageCase::SendCompact:
        SelectModel(state, kTc460_4gSlot);
        LoadSendDefaults(state, {});
        state.SendSettingsShadow = state.sSendSet;
        state.WirelessPageFirstOpen = false;
        state.SendPageFirstOpen = false;
        break;
    case PageCase::BackToMain:
        SelectModel(state, kTc580_4gSlot);
        break;
    }
}

Opening OpeningOf(PageCase page, const AppState& state)
{
    switch (page) {
    case PageCase::CameraTc580_4g:
    case PageCase::CameraNanoA:
        return {&camera_page::Template(state.CameraLayoutId), [](AppState& s, platform::qt::QtHost& host) {
                    DlgCamSetup camera(s, host);
                    host.RunPage(camera_page::Template(s.CameraLayoutId), camera);
                }};
    case PageCase::WirelessCellular:
        return {&wireless_page::Template(), [](AppState& s, platform::qt::QtHost& host) { OpenWirelessPage(s, host); }};
    case PageCase::SendCompact:
        return {&send_page::Template(), [](AppState& s, platform::qt::QtHost& host) { OpenSendPage(s, host); }};
    case PageCase::BackToMain:
        break;
    }
    return {&main_page::Template(), [](AppState& s, platform::qt::QtHost& host) {
                MainPage main(s, host);
                host.RunPage(main_page::Template(), main);
            }};
}

// The page is done opening once it has painted; both sides end the same way.
// Ends once the window has painted for the first time (at once when it has already).
class EndAfterPaint final : public QObject {
public:
    EndAfterPaint(QDialog& window, std::function<void()> end) : window_(window), end_(std::move(end))
    {
        if (window.windowHandle() && window.windowHandle()->isExposed()) {
            end_();
            return;
        }
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !ended_) {
            ended_ = true;
            QTimer::singleShot(0, &window_, end_);
        }
        return false;
    }

private:
    QDialog& window_;
    std::function<void()> end_;
    bool ended_ = false;
};

PageSnapshot SnapshotOfPage(PageCase page, const QString& settingsFile)
{
    AppState state;
    PrepareState(state, page);
    platform::qt::QtHost host(settingsFile);
    const Opening opening = OpeningOf(page, state);
    PageSnapshot snapshot;
    host.onShown = [&](QDialog& window, platform::Dialog& dialog) {
        const SnapshotSource source{
            [&dialog](const platform::ControlTemplate& control) {
                const platform::Rect rect = dialog.Geometry(control.id);
                return QRect(rect.x, rect.y, rect.width, rect.height);
            },
            [&window](const platform::ControlTemplate& control) {
                const auto* picture = window.findChild<QLabel*>(QString::number(control.id));
                return picture ? picture->pixmap() : QPixmap();
            },
        };
        snapshot = TakeSnapshot(*opening.dialogTemplate, dialog, window.font(), window.size(), source);
        dialog.End(0);
    };
    opening.open(state, host);
    return snapshot;
}

void OpenPlainDialog(const PageSnapshot& snapshot)
{
    std::unique_ptr<QDialog> dialog = BuildPlainDialog(snapshot);
    dialog->show();
    QEventLoop loop;
    std::unique_ptr<EndAfterPaint> ender;
    QTimer::singleShot(0, dialog.get(), [&] {
        ender = std::make_unique<EndAfterPaint>(*dialog, [&] {
            dialog->hide();
            loop.exit();
        });
    });
    loop.exec(QEventLoop::DialogExec);
}

double ProcessCpuSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One iteration opens the page, then the plain dialog: taken in turn, the two meet the
// same load of a shared machine, and their ratio holds when its speed drifts.
void OpenPageAndPlainDialog(benchmark::State& run, PageCase page, const QString& settingsFile)
{
    const PageSnapshot snapshot = SnapshotOfPage(page, settingsFile);
    AppState state;
    PrepareState(state, page);
    platform::qt::QtHost host(settingsFile);
    const Opening opening = OpeningOf(page, state);
    std::unique_ptr<EndAfterPaint> ender;
    host.onShown = [&ender](QDialog& window, platform::Dialog& dialog) {
        ender = std::make_unique<EndAfterPaint>(window, [&dialog] { dialog.End(0); });
    };
    double pageSeconds = 0;
    double plainSeconds = 0;
    for (auto _ : run) {
        const double start = ProcessCpuSeconds();
        opening.open(state, host);
        ender.reset();
        const double pageDone = ProcessCpuSeconds();
        OpenPlainDialog(snapshot);
        pageSeconds += pageDone - start;
        plainSeconds += ProcessCpuSeconds() - pageDone;
    }
    const auto iterations = static_cast<double>(run.iterations());
    run.counters["page_cpu_ms"] = 1e3 * pageSeconds / iterations;
    run.counters["plain_qt_cpu_ms"] = 1e3 * plainSeconds / iterations;
    run.counters["ratio"] = plainSeconds > 0 ? pageSeconds / plainSeconds : 0;
}

void Register(const char* name, PageCase page, const QString& settingsFile)
{
    benchmark::RegisterBenchmark(name, OpenPageAndPlainDialog, page, settingsFile)->Unit(benchmark::kMillisecond);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TRAILCAM_DESKTOP_SCREEN);
    QApplication application(argc, argv);
    // A settings store of the run's own, never the user's.
    const QTemporaryDir settingsFolder;
    const QString settingsFile = settingsFolder.filePath(QStringLiteral("settings.ini"));
    Register("CameraTc580_4g", PageCase::CameraTc580_4g, settingsFile);
    Register("CameraNanoA", PageCase::CameraNanoA, settingsFile);
    Register("WirelessCellular", PageCase::WirelessCellular, settingsFile);
    Register("SendCompact", PageCase::SendCompact, settingsFile);
    Register("BackToMain", PageCase::BackToMain, settingsFile);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
