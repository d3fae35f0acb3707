// trailcam-cli on Windows: the arguments come from the wide command line, so that a card
// folder named in Chinese reaches the commands whole, and the console shows the UTF-8
// output as UTF-8 while the program runs.
#include <windows.h>
#include <shellapi.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "core/windows_path.h"

namespace {

std::vector<std::string> Utf8Arguments()
{
    int count = 0;
    wchar_t** const wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    for (int i = 1; wide != nullptr && i < count; ++i) arguments.push_back(Utf8FromWide(wide[i]));
    ::LocalFree(wide);
    return arguments;
}

// The console's code page belongs to the console, which outlives the program.
class Utf8Console {
public:
    Utf8Console() : earlier_(::GetConsoleOutputCP()) { ::SetConsoleOutputCP(CP_UTF8); }
    ~Utf8Console()
    {
        if (earlier_ != 0) ::SetConsoleOutputCP(earlier_);
    }
    Utf8Console(const Utf8Console&) = delete;
    Utf8Console& operator=(const Utf8Console&) = delete;

private:
    UINT earlier_;
};

}  // namespace

int main()
{
    const Utf8Console console;
    const int status = RunCli(Utf8Arguments(), std::cout, std::cerr);
    std::cout.flush();
    std::cerr.flush();
    return status;
}
