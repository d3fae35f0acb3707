/*
 * Answers `--version` and `--help` before any window is needed. It writes the answer to the given
 * stream and returns exit status 0, or returns nothing so that the caller goes on to open the
 * window. Arguments are matched whole, so forms such as "--help=x" are not recognised. When both
 * options are given, `--version` wins.
 */
#include "app/command_line.h"

#include <algorithm>

#include "pages/texts.h"

namespace {

constexpr TextPair kHelp{
    "用法：trailcam-setup [--help] [--version]\n"
    "\n"
    "打开相机设置工具的窗口：选择相机型号，设置相机菜单中的选项和无线发送方式，\n"
    "然后把设置文件 menu.dat 和 CFG.BIN 写入存储卡。\n"
    "\n"
    "  --help      显示此帮助\n"
    "  --version   显示版本\n"
    "\n"
    "界面语言按 LANGUAGE、LC_ALL、LC_MESSAGES、LANG 选择，可在主页面上切换。\n"
    "设置 TRAILCAM_TRACE=1 时，诊断信息输出到标准错误。\n"
    "在终端中查看、复制和比较卡上的设置：trailcam-cli --help\n",
    "Usage: trailcam-setup [--help] [--version]\n"
    "\n"
    "Opens the Trail Camera Setup window: choose the camera model, set the options of the\n"
    "camera's menu and how it sends its pictures, and write the settings files menu.dat and\n"
    "CFG.BIN onto its SD card.\n"
    "\n"
    "  --help      this help\n"
    "  --version   the program's version\n"
    "\n"
    "The interface language follows LANGUAGE, LC_ALL, LC_MESSAGES or LANG and can be switched\n"
    "on the main page. With TRAILCAM_TRACE=1 diagnostic lines go to standard error.\n"
    "To show, copy and compare the settings of cards from a terminal: trailcam-cli --help\n"};

// Compares each argument for exact equality with option. It returns true if the option appears
// anywhere in the list.
bool Has(const std::vector<std::string>& arguments, const char* option)
{
    return std::find(arguments.begin(), arguments.end(), option) != arguments.end();
}

}  // namespace

std::optional<int> AnswerWithoutWindow(const std::vector<std::string>& arguments, int language, std::ostream& out)
{
    if (Has(arguments, "--version")) {
        out << "trailcam-setup " << TRAILCAM_VERSION << '\n';
        return 0;
    }
    // "-h" is accepted as a short form of "--help".
    if (Has(arguments, "--help") || Has(arguments, "-h")) {
        out << kHelp.In(language);
        return 0;
    }
    return std::nullopt;
}
