/*
 * Entry point: passes the arguments after the program name to RunCli on standard output and error,
 * in Chinese only when the environment's language ID is Simplified Chinese.
 */
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "platform/host.h"
#include "platform/language_id.h"

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Chinese where the window would open in Chinese.
    const std::optional<std::uint16_t> system = platform::LanguageIdFromEnvironment();
    const int language = system == platform::kLanguageIdChineseSimplified ? kChinese : kEnglish;
    return RunCli(arguments, std::cout, std::cerr, language);
}
