/*
 * Holds every message the command-line tool prints. Each is a TextPair with the Chinese text first
 * and the English text second, grouped by the command that uses it. Fill replaces "{1}" with the
 * first value passed, "{2}" with the second, and so on. The two languages may use the numbers in
 * different orders, so each translation can put the values where its grammar needs them. Many
 * texts are fragments that end up inside others. File problems follow a file name. Folder texts
 * fill {2} of kCardFailed or kCardFolderProblem. The kHolds phrases are joined into kHoldsNow.
 */
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "pages/texts.h"

// The command's own texts, in both languages; "{1}", "{2}", ... are filled in by Fill.
namespace cli_texts {

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Value forms.
inline constexpr TextPair kNotInList{"（不在列表中）", " (not in the list)"};
// Both unit forms start with a space, so added after a number such as 30 they read "30 s" or "30
// min".
inline constexpr TextPair kSecondsUnit{" 秒", " s"};
inline constexpr TextPair kMinutesUnit{" 分钟", " min"};
inline constexpr TextPair kEmpty{"（空）", "(empty)"};
inline constexpr TextPair kNone{"无", "none"};
inline constexpr TextPair kNotStored{"未保存", "not stored"};

// Names of settings the pages show without one label of their own.
inline constexpr TextPair kClock{"时间", "Clock"};
inline constexpr TextPair kSerialCharacters{"序列号字符", "Serial Number characters"};
inline constexpr TextPair kTimeLapseTime{"强制拍摄间隔", "Time Lapse interval"};
inline constexpr TextPair kWrittenBy{"写入方式", "Written by"};
inline constexpr TextPair kGeneratedAt{"生成时间", "Generated at"};

// Reading a card's files.
inline constexpr TextPair kFileMissing{"卡上没有此文件", "not on the card"};
inline constexpr TextPair kFileNotAFile{"无法读取：同名的是文件夹或设备，不是文件",
                                        "cannot be read: a folder or device has this name, not a file"};
inline constexpr TextPair kFileNoPermission{"无法读取：没有读取权限。请检查卡上文件的权限",
                                            "cannot be read: permission denied. Check the file's permissions on the card"};
// {1} is the system's reason for the failed read.
inline constexpr TextPair kFileUnreadable{"无法读取：{1}。存储卡可能已被取出或已损坏",
                                          "could not be read: {1}. The card may have been removed or be damaged"};
// {1} is the size found; {2} is the list of accepted sizes, given as text such as "44, 60, 68".
inline constexpr TextPair kFileWrongSize{"有 {1} 字节，任何相机的此文件都不是这个大小（应为 {2} 字节）；文件已损坏或不是设置文件",
                                         "has {1} bytes, a size no camera's file has ({2} bytes); it is damaged or not a settings file"};
// {1} is the file's size, {2} a model name and {3} that model's menu.dat size.
inline constexpr TextPair kMenuOtherModel{"有 {1} 字节，而 {2} 的 menu.dat 有 {3} 字节；它属于其他型号",
                                          "has {1} bytes, but a {2}'s menu.dat has {3}; it belongs to another model"};
inline constexpr TextPair kSendFlagFitsNoModel{"结构标志 {1} 不属于任何相机型号；文件已损坏或不是设置文件",
                                               "its layout flag {1} belongs to no camera model; it is damaged or not a settings file"};
inline constexpr TextPair kSendModelHasNone{"{1} 没有无线设置，此文件不属于它",
                                            "a {1} has no wireless settings, so this file does not belong to it"};
// {1} and {2} are the file's size and flag; {3} is a model, and {4} and {5} are what that model's
// CFG.BIN has.
inline constexpr TextPair kSendOtherModel{"有 {1} 字节、结构标志 {2}，而 {3} 的 CFG.BIN 有 {4} 字节、结构标志 {5}；它属于其他型号",
                                          "has {1} bytes and layout flag {2}, but a {3}'s CFG.BIN has {4} bytes and flag {5}; it belongs to another model"};

// show
inline constexpr TextPair kCardLine{"存储卡：{1}", "Card: {1}"};
// Only one of these model lines is printed, depending on whether the model was given, inferred,
// left open or could not be found.
inline constexpr TextPair kModelGiven{"型号：{1}（由 --model 指定）", "Model: {1} (given with --model)"};
inline constexpr TextPair kModelInferred{"型号：{1}（由文件大小和结构标志推断）",
                                         "Model: {1} (inferred from the file sizes and the layout flag)"};
// {1} lists every model that both files fit.
inline constexpr TextPair kModelAmbiguous{"型号：{1} 之一（文件无法区分；请用 --model 指定）。读数因型号而异的设置按型号分别列出",
                                         "Model: one of {1} (the files do not tell which; give --model NAME). Settings that read differently by model are listed for each"};
inline constexpr TextPair kModelUnknown{"型号：未知（没有可读取的设置文件）", "Model: unknown (no settings file could be read)"};
// {1} names the models menu.dat fits and {2} those CFG.BIN fits.
inline constexpr TextPair kModelFilesDisagree{"型号：无法确定：menu.dat 属于 {1}，而 CFG.BIN 属于 {2}。这两个文件不是同一型号的",
                                              "Model: unknown: menu.dat fits {1}, but CFG.BIN fits {2}. The two files are not from the same model"};
// {1} is the file name and {2} its byte count; the file's settings follow below this heading.
inline constexpr TextPair kFileShown{"{1}（{2} 字节）：", "{1} ({2} bytes):"};
inline constexpr TextPair kFileProblem{"{1}：{2}", "{1}: {2}"};

// copy
inline constexpr TextPair kSourceNothing{"{1} 中既没有 menu.dat 也没有 CFG.BIN，未复制任何文件。",
                                         "{1} holds neither menu.dat nor CFG.BIN; nothing was copied."};
// The copy command passes the folder, the file name and the problem phrase in that order; the
// English sentence uses {2} before {1}.
inline constexpr TextPair kSourceProblem{"源卡 {1} 的 {2}：{3}。未复制任何文件。",
                                         "The source card's {2} ({1}) {3}. Nothing was copied."};
// {2} and {3} are the model lists of menu.dat and of CFG.BIN.
inline constexpr TextPair kSourceDisagree{"源卡 {1} 的 menu.dat 和 CFG.BIN 不属于同一型号（menu.dat：{2}；CFG.BIN：{3}）。未复制任何文件。",
                                          "The source card {1} holds a menu.dat and a CFG.BIN of different models (menu.dat: {2}; CFG.BIN: {3}). Nothing was copied."};
// {2} is the joined file names, such as "menu.dat and CFG.BIN" in English.
inline constexpr TextPair kCardCopied{"{1}：已写入并校验 {2}。", "{1}: {2} written and verified."};
// Added with a space to the success line for each file on the card that the source did not have.
inline constexpr TextPair kCardLeftAlone{"{1} 保持原样（源卡上没有此文件）。", "{1} left as it was (the source card has none)."};
// {2} is a folder text below or a write failure; the roll-back's outcome is appended to the same
// line.
inline constexpr TextPair kCardFailed{"{1}：失败：{2}", "{1}: FAILED: {2}"};
// These folder texts are whole sentences ending in a full stop, because they stand as {2} at the
// end of another line.
inline constexpr TextPair kCardNoFolder{"文件夹不存在。请检查路径，或存储卡是否已插入并挂载。",
                                        "the folder does not exist. Check the path, or whether the card is inserted and mounted."};
inline constexpr TextPair kCardNotFolder{"这不是文件夹。", "this is not a folder."};
inline constexpr TextPair kCardFolderNoPermission{"没有打开此文件夹的权限。请检查它的权限。",
                                                  "you have no permission to open this folder. Check its permissions."};
inline constexpr TextPair kCardPathTooLong{"文件夹的路径超出了系统允许的长度。请使用较短的路径。",
                                           "the folder's path is longer than the system allows. Use a shorter path."};
inline constexpr TextPair kCardFolderUnusable{"无法使用此文件夹：{1}。", "the folder cannot be used: {1}."};
// A card folder that cannot be read; {2} is one of the folder texts above.
inline constexpr TextPair kCardFolderProblem{"卡文件夹 {1}：{2}", "Card folder {1}: {2}"};
// {2} is a file-problem phrase such as kFileNotAFile, so the English reads "menu.dat on the card
// cannot be read: …".
inline constexpr TextPair kCardFileInTheWay{"卡上的 {1} {2}；未替换它。", "{1} on the card {2}; it was not replaced."};
inline constexpr TextPair kCopyUnconfirmed{"{1} 已写入，但存储卡未确认已保存。", "{1} was written, but the card did not confirm that it holds it."};
// {2} is a whole sentence.
inline constexpr TextPair kNotRestored{"无法恢复 {1}：{2}", "{1} could not be put back as it was: {2}"};
// What a card holds once a copy onto it failed, checked file by file: "On the card now:"
// and one phrase per file, then whether its settings are as before.
inline constexpr TextPair kHoldsNow{"卡上现有：{1}。", "On the card now: {1}."};
// Joins the per-file phrases inside kHoldsNow; the Chinese uses a full-width semicolon.
inline constexpr TextPair kHoldsSeparator{"；", "; "};
// In each of these phrases {1} is a file name.
inline constexpr TextPair kHoldsCopied{"{1} 为复制的文件", "{1} the copied file"};
inline constexpr TextPair kHoldsAsBefore{"{1} 与之前相同", "{1} as it was before"};
inline constexpr TextPair kHoldsNoneAsBefore{"没有 {1}（之前也没有）", "no {1}, as before"};
inline constexpr TextPair kHoldsGone{"没有 {1}（之前有）", "no {1} (it held one before)"};
inline constexpr TextPair kHoldsUnreadable{"{1} 无法读取", "{1} could not be read"};
inline constexpr TextPair kHoldsOther{"{1} 既不是复制的文件，也不是原有的文件", "{1} neither the copied file nor the one it held before"};
// One of these two follows kHoldsNow to say whether the card's settings still belong together.
inline constexpr TextPair kHoldsUnchanged{"卡上的设置未被改动。", "Its settings are unchanged."};
inline constexpr TextPair kHoldsChanged{"卡上的设置文件已不属于同一次设置，请重新复制到此卡。",
                                        "Its settings files no longer belong together; copy onto it again."};
// {1} is the card folder. It is used when the folder can no longer be checked at all, in place of
// the file-by-file phrases.
inline constexpr TextPair kHoldsUnknown{"{1} 已不再指向开始复制时的文件夹，存储卡可能已被取出。无法检查卡上现有的文件；请插入存储卡后重新复制。",
                                        "{1} no longer leads to the folder the copy began in: the card may have been removed. "
                                        "What it holds could not be checked; insert it and copy onto it again."};
// {1} is the succeeded count, {2} the total and {3} the failed count. For example, three cards
// with one failure give "Copied onto 2 of 3 cards; 1 failed."
inline constexpr TextPair kCopySummary{"已复制到 {1} 张卡（共 {2} 张），{3} 张失败。", "Copied onto {1} of {2} cards; {3} failed."};

// diff
inline constexpr TextPair kDiffHeader{"比较 A = {1} 和 B = {2}：", "Comparing A = {1} with B = {2}:"};
// {1} is the file name and {2} is "A" or "B", the side that has the file.
inline constexpr TextPair kDiffOnlyIn{"{1}：只在 {2} 上", "{1}: only on {2}"};
// {1} is the file, {2} the side it is on and {3} the reason it could not be read.
inline constexpr TextPair kDiffCannotCompare{"{1}：无法比较：{2}：{3}", "{1}: cannot be compared: {2}: {3}"};
inline constexpr TextPair kDiffModels{"{1}：A 属于 {2}，B 属于 {3}", "{1}: A fits {2}; B fits {3}"};
// The two leading spaces indent each setting under its file-name heading.
inline constexpr TextPair kDiffChange{"  {1}：{2} -> {3}", "  {1}: {2} -> {3}"};
inline constexpr TextPair kDiffSecret{"  {1}：不同（已隐藏；用 --show-secrets 显示）", "  {1}: differs (hidden; --show-secrets shows it)"};
// Shown in place of a value on the side whose file lacks that setting.
inline constexpr TextPair kDiffMissingSetting{"（无此设置）", "(no such setting)"};
// {2} counts the differing bytes outside any setting, as a number.
inline constexpr TextPair kDiffOnlyReserved{"{1}：设置都相同；文件中不属于任何设置的 {2} 个字节不同",
                                            "{1}: no setting differs; {2} bytes that hold no setting differ"};
inline constexpr TextPair kDiffCount{"{1} 项设置不同。", "{1} settings differ."};
inline constexpr TextPair kDiffSame{"两张卡的设置相同。", "The cards' settings are the same."};

// Arguments.
inline constexpr TextPair kUnknownCommand{"未知命令“{1}”。", "Unknown command \"{1}\"."};
inline constexpr TextPair kUnknownOption{"未知选项“{1}”。", "Unknown option \"{1}\"."};
inline constexpr TextPair kOptionNeedsValue{"选项 {1} 需要一个值。", "The option {1} needs a value."};
inline constexpr TextPair kUnknownLanguage{"未知语言“{1}”；可用 en 或 zh。", "Unknown language \"{1}\"; use en or zh."};
// {2} lists the known model names.
inline constexpr TextPair kUnknownModel{"未知型号“{1}”。已知型号：{2}。", "Unknown model \"{1}\". Known models: {2}."};
// {1} is the command and {2} says which folders it needs.
inline constexpr TextPair kWrongPathCount{"{1} 需要 {2}。", "{1} needs {2}."};
inline constexpr TextPair kSeeHelp{"用 trailcam-cli --help 查看用法。", "See trailcam-cli --help."};

// Help.
inline constexpr TextPair kHelp{
    "用法：trailcam-cli [--lang en|zh] 命令 [选项] 文件夹...\n"
    "\n"
    "查看、复制和比较相机存储卡上的设置文件 menu.dat 和 CFG.BIN。\n"
    "\n"
    "命令：\n"
    "  show [--model 型号] [--json] [--show-secrets] 卡文件夹\n"
    "                 按设置页面上的名称和显示值列出卡上的全部设置\n"
    "  copy 源文件夹 卡文件夹...\n"
    "                 把一张已设置好的卡的设置文件复制到其他卡上\n"
    "  diff [--model 型号] [--all] [--show-secrets] 文件夹A 文件夹B\n"
    "                 列出两张卡上不同的设置\n"
    "\n"
    "选项：\n"
    "  --lang en|zh   输出语言：英语或中文；默认按 LANGUAGE、LC_ALL、LC_MESSAGES、LANG 选择\n"
    "  --help         显示帮助；放在命令后显示该命令的帮助\n"
    "  --version      显示版本\n"
    "\n"
    "结果输出到标准输出，错误和失败的卡输出到标准错误。\n"
    "退出码：0 成功，1 有卡或文件失败（diff：有不同），2 卡文件夹无法读取或用法错误。\n",
    "Usage: trailcam-cli [--lang en|zh] COMMAND [OPTIONS] DIR...\n"
    "\n"
    "Show, copy and compare the settings files menu.dat and CFG.BIN of trail camera cards.\n"
    "\n"
    "Commands:\n"
    "  show [--model NAME] [--json] [--show-secrets] CARD_DIR\n"
    "                 list every setting of a card by its on-screen name and shown value\n"
    "  copy SOURCE_DIR CARD_DIR...\n"
    "                 copy the settings files of one prepared card onto other cards\n"
    "  diff [--model NAME] [--all] [--show-secrets] DIR_A DIR_B\n"
    "                 list the settings in which two cards differ\n"
    "\n"
    "Options:\n"
    "  --lang en|zh   language of the output: English or Chinese; by default as LANGUAGE,\n"
    "                 LC_ALL, LC_MESSAGES or LANG choose\n"
    "  --help         this help; after a command, that command's help\n"
    "  --version      the program's version\n"
    "\n"
    "Results go to standard output; errors and failed cards to standard error.\n"
    "Exit status: 0 success, 1 a card or file failed (diff: the cards differ), 2 a card folder\n"
    "cannot be read or wrong usage.\n"};

inline constexpr TextPair kShowHelp{
    "用法：trailcam-cli show [--model 型号] [--json] [--show-secrets] 卡文件夹\n"
    "\n"
    "读取卡文件夹中的 menu.dat 和 CFG.BIN，按设置页面上的名称和显示值列出每项设置。\n"
    "\n"
    "  --model 型号     按此型号解读文件（例如 TC-580-4G）。不指定时由文件大小和\n"
    "                   CFG.BIN 的结构标志推断，并说明无法推断的部分\n"
    "  --json           输出稳定的 JSON，供脚本使用（格式见 README）\n"
    "  --show-secrets   显示密码；默认以 ******** 代替\n"
    "\n"
    "无法读取的文件会在标准错误中说明原因，另一个文件照常显示。\n"
    "退出码：0 所有存在的文件都已显示，1 有文件无法读取或卡上没有设置文件，2 卡文件夹无法读取。\n",
    "Usage: trailcam-cli show [--model NAME] [--json] [--show-secrets] CARD_DIR\n"
    "\n"
    "Reads menu.dat and CFG.BIN in CARD_DIR and lists every setting by the name and value\n"
    "the setup pages show.\n"
    "\n"
    "  --model NAME     read the files as this model's (for example TC-580-4G). Without it the\n"
    "                   model is inferred from the file sizes and CFG.BIN's layout flag, and\n"
    "                   what could not be inferred is said\n"
    "  --json           stable JSON output for scripts (described in the README)\n"
    "  --show-secrets   show passwords; by default they read ********\n"
    "\n"
    "A file that cannot be read is reported with the reason on standard error; the other file\n"
    "is still shown.\n"
    "Exit status: 0 every file present was shown, 1 a file could not be read or the card has none,\n"
    "2 the card folder cannot be read.\n"};

// This describes the write, replace, read-back and roll-back steps that CardCopier performs; keep
// it matched to that code.
inline constexpr TextPair kCopyHelp{
    "用法：trailcam-cli copy 源文件夹 卡文件夹...\n"
    "\n"
    "把源文件夹中的 menu.dat 和 CFG.BIN（有哪个复制哪个）复制到每个卡文件夹。每个文件先写入\n"
    "同一文件夹中的临时文件，完整后才替换旧文件，然后读回校验。每张卡输出一行结果（失败的卡输出到标准错误）；\n"
    "一张卡失败时，该卡上已写入的文件会被恢复，并逐个文件说明卡上现有的内容，其他卡照常复制。\n"
    "退出码：0 全部成功，1 有卡失败或源文件无法使用，2 源文件夹无法读取。\n",
    "Usage: trailcam-cli copy SOURCE_DIR CARD_DIR...\n"
    "\n"
    "Copies menu.dat and CFG.BIN (whichever SOURCE_DIR holds) onto every CARD_DIR. Each file\n"
    "goes to a temporary file in the same folder that replaces the old one only once it is\n"
    "complete, and is then read back to verify it. One line per card says what happened (on\n"
    "standard error for a card that failed); when a card fails, the files already written to\n"
    "it are put back, the line says file by file what the card then holds, and the other\n"
    "cards are still copied.\n"
    "Exit status: 0 every card succeeded, 1 a card failed or the source could not be used,\n"
    "2 the source folder cannot be read.\n"};

// The time stamps left out here are the ones the diff skips unless --all is given.
inline constexpr TextPair kDiffHelp{
    "用法：trailcam-cli diff [--model 型号] [--all] [--show-secrets] 文件夹A 文件夹B\n"
    "\n"
    "按名称列出两张卡的 menu.dat 和 CFG.BIN 中不同的设置，格式为“名称：A 的值 -> B 的值”。\n"
    "写入时记下的时间（相机时钟和生成时间）不作比较，因此同样设置的两张卡相同。\n"
    "  --model 型号     按此型号解读两张卡的文件\n"
    "  --all            也比较相机时钟和生成时间\n"
    "  --show-secrets   显示不同的密码；默认只说明密码不同\n"
    "退出码：0 相同，1 有不同，2 卡文件夹或文件无法读取，或用法错误。\n",
    "Usage: trailcam-cli diff [--model NAME] [--all] [--show-secrets] DIR_A DIR_B\n"
    "\n"
    "Lists by name the settings in which the menu.dat and CFG.BIN of two cards differ, as\n"
    "\"name: value on A -> value on B\". The times stamped when the files were written (the\n"
    "camera clock and the generation time) are left out, so two cards made alike are the same.\n"
    "  --model NAME     read both cards' files as this model's\n"
    "  --all            compare the camera clock and the generation time too\n"
    "  --show-secrets   show passwords that differ; by default only that they differ\n"
    "Exit status: 0 the same, 1 they differ, 2 a card folder or file could not be read, or wrong usage.\n"};

}  // namespace cli_texts
