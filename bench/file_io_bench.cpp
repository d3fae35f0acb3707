/*
 * Benchmarks two paths. The first replaces menu.dat in a folder already filled with empty picture
 * files. The second runs a digits-only filter over text pasted into an edit box on the headless
 * host. The write benchmark stops with an error on its first failed write.
 */
#include <benchmark/benchmark.h>

#include <array>
#include <fstream>
#include <string>
#include <vector>

#include "bench/temporary_folder.h"
#include "core/file_io.h"
#include "pages/checks.h"
#include "platform/headless/headless_host.h"

namespace {

// One menu.dat write in a card folder that already holds range(0) other files: the
// look for leftovers reads the whole folder every time.
void ReplaceInAFullFolder(benchmark::State& run)
{
    const TemporaryFolder folder;
    if (folder.Path().empty()) {
        run.SkipWithError("no temporary folder");
        return;
    }
    // Each temporary std::ofstream creates an empty file and closes at once. For example, a range
    // of 10000 gives IMG_0.JPG through IMG_9999.JPG.
    for (int i = 0; i < run.range(0); ++i) std::ofstream(folder.Path() + "/IMG_" + std::to_string(i) + ".JPG");
    // The same 68 bytes are written on every iteration; from the second iteration on, each write
    // replaces the file left by the one before.
    const std::vector<std::uint8_t> record(68, 0x42);
    const std::string path = folder.Path() + "/menu.dat";
    for (auto _ : run) {
        if (!WriteFileReplacing(path, record).Ok()) {
            run.SkipWithError("write failed");
            return;
        }
    }
}
BENCHMARK(ReplaceInAFullFolder)->Arg(0)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

constexpr int kBox = 50;
constexpr std::array<platform::ControlTemplate, 1> kControls{{{kBox, platform::ControlKind::Edit, {0, 0, 40, 12}}}};
constexpr platform::DialogTemplate kTemplate{901, 60, 20, "Ms Shell Dlg", 8, kControls};

class FilteringPage final : public platform::Page {
public:
    void OnInit(platform::Dialog&) override {}
    void OnCommand(platform::Dialog& dialog, int id, platform::Notify notify) override
    {
        // Every text change refilters the box so that only kDigits characters remain.
        if (notify == platform::Notify::TextChanged) FilterChars(dialog, id, kDigits);
    }
    void OnClose(platform::Dialog& dialog) override { dialog.End(0); }
};

// A paste of range(0) characters, every other one a letter, cleaned by the box's filter.
void FilterAPaste(benchmark::State& run)
{
    platform::HeadlessHost host;
    FilteringPage page;
    const auto dialog = host.Open(kTemplate, page);
    std::string pasted;
    // A range of 100 gives "x7x7…", 100 characters of which 50 letters are to be removed.
    for (int i = 0; i < run.range(0); ++i) pasted += i % 2 == 0 ? 'x' : '7';
    for (auto _ : run) {
        // Emptying the box first means each iteration types the full paste into an empty box.
        dialog->SetText(kBox, "");
        dialog->TypeText(kBox, pasted);
    }
}
BENCHMARK(FilterAPaste)->Arg(100)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
