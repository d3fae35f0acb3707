#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

// Start to first paint of the setup program against the bare main-page dialog: each is
// started in turn, timed until its window is painted and waits for input (WaitForInputIdle:
// a dialog paints before its thread first goes idle), then ended. Prints the median of each
// and their ratio. Google Benchmark has no build for MinGW here, so this measures by hand.
//
//   win32_start_bench.exe PROGRAM BARE_DIALOG [RUNS]
namespace {

// Milliseconds from CreateProcess to the first idle wait of the started program.
double TimeToIdle(const std::wstring& program)
{
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    std::wstring commandLine = L"\"" + program + L"\"";
    LARGE_INTEGER frequency{};
    LARGE_INTEGER start{};
    LARGE_INTEGER idle{};
    QueryPerformanceFrequency(&frequency);
    QueryPerformanceCounter(&start);
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                        &process)) {
        std::fwprintf(stderr, L"cannot start %ls (error %lu)\n", program.c_str(), GetLastError());
        return -1;
    }
    const DWORD waited = WaitForInputIdle(process.hProcess, 60000);
    QueryPerformanceCounter(&idle);
    TerminateProcess(process.hProcess, 0);
    WaitForSingleObject(process.hProcess, 10000);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    if (waited != 0) return -1;
    return 1000.0 * static_cast<double>(idle.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc < 3) {
        std::fwprintf(stderr, L"usage: %ls PROGRAM BARE_DIALOG [RUNS]\n", argv[0]);
        return 2;
    }
    const int runs = argc > 3 ? std::max(1, _wtoi(argv[3])) : 15;
    std::vector<double> program;
    std::vector<double> bare;
    // One unmeasured start of each first: the system's caches warm alike for both.
    TimeToIdle(argv[1]);
    TimeToIdle(argv[2]);
    for (int run = 0; run < runs; ++run) {
        const double programMs = TimeToIdle(argv[1]);
        const double bareMs = TimeToIdle(argv[2]);
        if (programMs < 0 || bareMs < 0) return 1;
        program.push_back(programMs);
        bare.push_back(bareMs);
    }
    const double programMedian = Median(program);
    const double bareMedian = Median(bare);
    std::printf("runs: %d\nsetup program, start to first paint (median): %.1f ms\n", runs, programMedian);
    std::printf("bare dialog, start to first paint (median): %.1f ms\nratio: %.2f\n", bareMedian,
                programMedian / bareMedian);
    return 0;
}
