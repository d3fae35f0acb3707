/*
 * Runs the command-line "show" command on card folders made by the program's own writers and
 * checks its plain and JSON output. Each test writes files into a fresh CardFolder, runs
 * RunCliWith and matches whole output lines or JSON fragments. A parameterised suite covers one
 * card for each menu family plus a wireless TC-580-4G card. Other tests cover the JSON shape,
 * readings by model when the model is unknown, model inference, escaping of hostile bytes, the
 * Chinese locale, and damaged or mismatched files. Exit code 1 is expected when a file is damaged
 * or belongs to another model, or when no settings file can be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "core/scramble.h"
#include "tests/cli/cli_fixture.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Group 1, slot 0 under the catalogue's code rule, which puts the group in the high byte; the
// catalogue test lists that slot as TC-330-4G.
constexpr std::uint16_t kTc3304G = 0x0100;

// A TC-580-4G card sending by FTP, with a GPS mailbox, written by the program's writers.
void WriteTc5804GCard(const std::string& folder)
{
    // The stored 30 is expected to read as "Video Length: 30 s" on this model, while the other
    // families store 29 for the same text, so each family's own reading is pinned.
    WriteMenu(folder, model::kTc5804G, [](MenuStore& menu) { menu.F2.VideoLen = 30; });
    // The FTP, operator and GPS mailbox fields set here are the ones the Tc5804GWireless case and
    // the JSON and Chinese tests look for.
    WriteSend(folder, model::kTc5804G, [](AppState& state) {
        state.sSendSet.bySendBy = send_by::kFtp;
        SetFieldText(state.sSendSet.sFtpSet.szServer, "ftp.example.org");
        // This password must never appear unless --show-secrets is given; elsewhere it prints as
        // "********".
        SetFieldText(state.sSendSet.sFtpSet.szPassword, "hunter2");
        // Traced: 6 is shown as "Remote Interval: 06 Hours", zero-padded to two digits, and in
        // Chinese as "06小时".
        state.sSendSet.byRemoteInterval = 6;
        state.sSendSet.byOperator = 1;
        SetFieldText(state.sGpsMail.szGpsServer, "smtp.example.org");
        // Traced: {26, 5, 1, 7, 30, 0} is shown as "Generated at: 2026-05-01 07:30:00", so the
        // stored year counts from 2000.
        state.sSendSet.sTime = {26, 5, 1, 7, 30, 0};
    });
}

// One row of the family suite: the options go between "show" and the folder, and every expected
// line must be printed.
struct ShowCase {
    const char* title;
    std::uint16_t modelCode;
    std::vector<std::string> arguments;  // before the folder
    std::vector<std::string> expectedLines;
};

// Lets gtest print a failing case by its title, not by its raw members.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.title; }

class ShowByFamily : public ::testing::TestWithParam<ShowCase> {};

TEST_P(ShowByFamily, NamesEverySettingAsThePageShowsIt)
{
    const ShowCase& c = GetParam();
    const CardFolder folder;
    const std::string card = folder.Card("card");
    // The wireless model gets its full card with CFG.BIN; the other models get only menu.dat.
    if (c.modelCode == model::kTc5804G) {
        WriteTc5804GCard(card);
    } else {
        // All three family blocks are filled, so the case holds whichever block the model's family
        // reads.
        WriteMenu(card, c.modelCode, [](MenuStore& menu) {
            menu.F0.VideoLen = 29;
            menu.F1.VideoLen = 29;
            menu.F2.VideoLen = 29;
            // SetClock 1 and the date below come out on TC-460 as "Set Clock: Input" and "Clock:
            // 2026-12-24 18:00:00"; the family-0 model prints "Clock: not stored" instead.
            menu.F2.SetClock = 1;
            menu.F2.ClockYear = 2026;
            menu.F2.ClockMonth = 12;
            menu.F2.ClockDay = 24;
            menu.F2.ClockHour = 18;
        });
    }
    // The folder must come last, after any options the case adds.
    std::vector<std::string> arguments = {"show"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    arguments.push_back(card);

    const CliRun run = RunCliWith(arguments);

    // The output and error streams are shown on failure, so a failing run can be diagnosed.
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    // The trailing newline makes each expected text end exactly at a line end, so "30 s" cannot
    // match a longer value.
    for (const std::string& line : c.expectedLines) EXPECT_THAT(run.out, HasSubstr(line + "\n"));
    // The phrase "not in the list" may not appear anywhere in the output for the settings these
    // cards hold.
    EXPECT_THAT(run.out, Not(HasSubstr("not in the list")));
}

// Test names come from the titles. The first case passes the model name in lower case and expects
// it echoed as "TC-330-4G (given with --model)". The second and fourth give no model: NANO-B is
// inferred, while the TC-580-4G card matches two models, so readings that differ are listed for
// each.
INSTANTIATE_TEST_SUITE_P(
    Cards, ShowByFamily,
    ::testing::Values(
        ShowCase{"OlderLayoutFamily0", kTc3304G, {"--model", "tc-330-4g"},
                 {"Model: TC-330-4G (given with --model)", "menu.dat (44 bytes):", "  Photo Size: 10 MP",
                  "  Video Length: 30 s", "  Interval: 1 min", "  Language: English", "  Clock: not stored",
                  "CFG.BIN: not on the card"}},
        ShowCase{"NanoBFamily1", model::kNanoB, {},
                 {"Model: NANO-B (inferred from the file sizes and the layout flag)", "  Time Stamp: On",
                  "  Photo Size: 12 MP", "  TV System: PAL", "  Video Sound: On", "  BW Photo EV: High",
                  "  Video Length: 30 s", "  Latitude: N 0° 0' 0\"", "  Written by: Generate"}},
        ShowCase{"Tc460Family2", model::kTc460, {"--model", "TC-460"},
                 {"  Mode: Camera", "  Photo Size: 10 MP", "  LED Brightness: High", "  Exposure: High",
                  "  Time Lapse: Off", "  Video Length: 30 s", "  Set Clock: Input", "  Clock: 2026-12-24 18:00:00",
                  "  Time Zone: UTC+00"}},
        ShowCase{"Tc5804GWireless", model::kTc5804G, {},
                 {"Model: one of TC-580-4G, TC-580-5G (the files do not tell which; give --model NAME). Settings "
                  "that read differently by model are listed for each",
                  "  Mode: Video+Snapshot", "  Video Length: 30 s", "CFG.BIN (1500 bytes):", "  Send Status: FTP",
                  "  Operator Parameter Options: Select Operator", "  Country: China", "  Operator: China Mobile",
                  "  FTP Settings - Server: ftp.example.org", "  FTP Settings - Port: 21",
                  "  FTP Settings - Password: ********", "  Sender Settings - Password: (empty)",
                  "  Remote Interval: 06 Hours", "  GPS coordinates mailbox - Server: smtp.example.org",
                  "  Generated at: 2026-05-01 07:30:00"}}),
    [](const auto& info) { return std::string(info.param.title); });

// Pins the JSON field names, their order and the masking of secrets, so scripts that read the
// output keep working.
TEST(Show, JsonIsStableForScripts)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteTc5804GCard(card);

    const CliRun run = RunCliWith({"show", "--json", "--model", "TC-580-4G", card});

    EXPECT_EQ(run.exitCode, 0);
    // JSON escapes each backslash as two, so a Windows path is escaped the same way before it is
    // matched.
    std::string cardInJson;  // a Windows path's backslashes are escaped
    for (const char c : card) cardInJson += c == '\\' ? std::string("\\\\") : std::string(1, c);
    EXPECT_THAT(run.out, HasSubstr("\"card\": \"" + cardInJson + "\""));
    // A given model has one candidate, and "files_disagree" is false.
    EXPECT_THAT(run.out, HasSubstr("\"model\": {\"name\": \"TC-580-4G\", \"given\": true, \"candidates\": [\"TC-580-4G\"], "
                                   "\"files_disagree\": false}"));
    // 68 is the menu.dat size of a TC-580-4G, the same size the mismatch test quotes.
    EXPECT_THAT(run.out, HasSubstr("{\"file\": \"menu.dat\", \"status\": \"shown\", \"size\": 68, \"settings\": ["));
    EXPECT_THAT(run.out, HasSubstr("{\"key\": \"VideoLen\", \"name\": \"Video Length\", \"value\": \"30 s\"}"));
    EXPECT_THAT(run.out, HasSubstr("{\"key\": \"bySendBy\", \"name\": \"Send Status\", \"value\": \"FTP\"}"));
    // A secret keeps its "secret": true marker and shows only the mask.
    EXPECT_THAT(run.out, HasSubstr("{\"key\": \"sFtpSet.szPassword\", \"name\": \"FTP Settings - Password\", "
                                   "\"value\": \"********\", \"secret\": true}"));
    // The raw password must appear nowhere in the output, not even in another field.
    EXPECT_THAT(run.out, Not(HasSubstr("hunter2")));

    // With --show-secrets the value is shown in full, but it is still marked as secret.
    const CliRun secrets = RunCliWith({"show", "--json", "--show-secrets", "--model", "TC-580-4G", card});
    EXPECT_THAT(secrets.out, HasSubstr("\"value\": \"hunter2\", \"secret\": true}"));
}

// With no --model, the name is null and the candidates are listed. A setting whose reading differs
// between candidates has a null value, and "by_model" groups the models that share one reading;
// here the first group reads "10 MP".
TEST(Show, JsonListsValuesByModelWhereTheModelIsNotKnown)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kTc460);

    const CliRun run = RunCliWith({"show", "--json", card});

    EXPECT_THAT(run.out, HasSubstr("\"model\": {\"name\": null, \"given\": false, \"candidates\": [\"NANO-A\", "));
    EXPECT_THAT(run.out, HasSubstr("{\"key\": \"ImgSize\", \"name\": \"Photo Size\", \"value\": null, \"by_model\": ["
                                   "{\"models\": [\"NANO-A\", \"NANO-A-WIFI\", \"TC-460\", \"TC-460-4G\"], "
                                   "\"name\": \"Photo Size\", \"value\": \"10 MP\"}, "));
}

// The NANO-A-WIFI files are told apart from the other models by the layout flag, and its SSID
// field is then read and shown.
TEST(Show, InfersTheWifiModelFromTheLayoutFlag)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kNanoAWifi);
    WriteSend(card, model::kNanoAWifi, [](AppState& state) { SetFieldText(state.sSendSet.sSmtpSet.szWLNetAccount, "barn"); });

    const CliRun run = RunCliWith({"show", card});

    EXPECT_THAT(run.out, HasSubstr("Model: NANO-A-WIFI (inferred from the file sizes and the layout flag)\n"));
    EXPECT_THAT(run.out, HasSubstr("  Network Settings - Name(SSID): barn\n"));
    // With one model inferred, no line of the plain output may carry the " [" text.
    EXPECT_THAT(run.out, Not(HasSubstr(" [")));
}

// Each stored server name must print as its shown form: bytes the check rejects become \xNN
// escapes. The case whose shown form equals its stored bytes must pass unchanged, and the last
// case, which ends mid-sequence, is escaped.
TEST(Show, ControlCharactersAndBrokenTextFromACardNeverReachTheTerminal)
{
    struct Case {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"mail\x1b[2J\r", "mail\\x1b[2J\\x0d"},
        {"a\xc2\x9b" "31m", "a\\xc2\\x9b31m"},  // the one-byte CSI of C1
        {"\xb0\xb0ok", "\\xb0\\xb0ok"},
        {"\xc0\xafx", "\\xc0\\xafx"},  // an overlong "/"
        {"caf\xc3\xa9 \xe6\x9c\x8d", "caf\xc3\xa9 \xe6\x9c\x8d"},
        {"end\xe2\x82", "end\\xe2\\x82"},
    };
    for (const Case& c : cases) {
        const CardFolder folder;
        const std::string card = folder.Card("card");
        // The copy is bounded by the field's size less one, so no case can run past the field.
        WriteSend(card, model::kTc4604G, [&](AppState& state) {
            std::strncpy(state.sSendSet.sSmtpSet.szServer, c.stored, sizeof state.sSendSet.sSmtpSet.szServer - 1);
        });

        const CliRun run = RunCliWith({"show", "--model", "TC-460-4G", card});

        // Streaming the shown form names the case that failed inside the loop.
        EXPECT_THAT(run.out, HasSubstr(std::string("  Sender Settings - Server: ") + c.shown + "\n")) << c.shown;
        // No raw escape byte may reach the output in any case.
        EXPECT_THAT(run.out, Not(HasSubstr("\x1b"))) << c.shown;
    }
}

TEST(Show, ChineseWithLangZh)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteTc5804GCard(card);

    // --lang goes before the subcommand. The card was written as a TC-580-4G, but the TC-580-5G
    // files share its sizes, so it can be given as that model and still be read.
    const CliRun run = RunCliWith({"--lang", "zh", "show", "--model", "TC-580-5G", card});

    EXPECT_THAT(run.out, HasSubstr("型号：TC-580-5G（由 --model 指定）\n"));
    EXPECT_THAT(run.out, HasSubstr("  录像长度：30 秒\n"));
    EXPECT_THAT(run.out, HasSubstr("  发送状态：FTP\n"));
    EXPECT_THAT(run.out, HasSubstr("  遥控间隔时间：06小时\n"));
    EXPECT_THAT(run.out, HasSubstr("  运营商：中国移动\n"));
}

// One way to damage CFG.BIN, and the reason text the output must then carry.
struct DamageCase {
    const char* title;
    std::function<void(const std::string& sendFile)> damage;
    const char* reason;
};

void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.title; }

class DamagedSendFile : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamagedSendFile, ShowsTheReasonAndStillShowsMenuDat)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteTc5804GCard(card);
    // The damage is done after both files have been written whole.
    GetParam().damage(card + "/CFG.BIN");

    // The same damage is checked for plain text and for JSON.
    for (const bool json : {false, true}) {
        const CliRun run = json ? RunCliWith({"show", "--json", "--model", "TC-580-4G", card})
                                : RunCliWith({"show", "--model", "TC-580-4G", card});

        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.out, HasSubstr(GetParam().reason));
        EXPECT_THAT(run.out, HasSubstr(json ? "\"value\": \"Video+Snapshot\"" : "  Mode: Video+Snapshot\n"));
    }
}

// The sizes 1320 and 1500 in the first reason are the only CFG.BIN sizes the message names.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedSendFile,
    ::testing::Values(
        DamageCase{"Truncated",
                   [](const std::string& path) { std::filesystem::resize_file(path, 1000); },
                   "has 1000 bytes, a size no camera's file has (1320, 1500 bytes); it is damaged or not a settings file"},
        DamageCase{"ForeignLayoutFlag",
                   [](const std::string& path) {
                       Bytes bytes = ReadRawFile(path);
                       // The file is stored scrambled, so the flag is changed in the unscrambled
                       // bytes and the file is scrambled again; a byte written straight into the
                       // scrambled file would not come out as 99.
                       UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
                       // The layout flag sits at byte 12 of the unscrambled file, as the reason
                       // text with 99 confirms.
                       bytes[12] = 99;
                       ScrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
                       WriteRawFile(path, bytes);
                   },
                   "its layout flag 99 belongs to no camera model"},
        DamageCase{"AFolderInItsPlace",
                   [](const std::string& path) {
                       // A directory now has the file's name, so opening it as a file must fail
                       // with its own reason.
                       std::filesystem::remove(path);
                       std::filesystem::create_directory(path);
                   },
                   "cannot be read: a folder or device has this name, not a file"}),
    [](const auto& info) { return std::string(info.param.title); });

// Traced: the NANO-B menu.dat has 60 bytes and the TC-460-4G CFG.BIN has 1320 bytes with flag 22,
// while TC-580-4G expects 68, 1500 and flag 23; each file is refused with its numbers, and the run
// exits with 1.
TEST(Show, FilesOfAnotherModelAreNotReadAsTheGivenModels)
{
    const CardFolder folder;
    const std::string card = folder.Card("card");
    WriteMenu(card, model::kNanoB);
    WriteSend(card, model::kTc4604G);

    const CliRun run = RunCliWith({"show", "--model", "TC-580-4G", card});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr("menu.dat: has 60 bytes, but a TC-580-4G's menu.dat has 68; it belongs to another model\n"));
    EXPECT_THAT(run.out, HasSubstr("CFG.BIN: has 1320 bytes and layout flag 22, but a TC-580-4G's CFG.BIN has 1500 bytes "
                                   "and flag 23; it belongs to another model\n"));
}

// A card folder with no settings file gives an unknown model, a "not on the card" line for both
// files and exit code 1.
TEST(Show, AnEmptyCardSaysSo)
{
    const CardFolder folder;
    const CliRun run = RunCliWith({"show", folder.Card("empty")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.out, HasSubstr("Model: unknown (no settings file could be read)\nmenu.dat: not on the card\n"
                                   "CFG.BIN: not on the card\n"));
}

}  // namespace
