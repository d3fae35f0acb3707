#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_texts.h"
#include "core/catalogue.h"
#include "pages/camera/camera_page.h"
#include "pages/camera/camera_page_texts.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/camera_page_template.h"
#include "tests/cli/cli_fixture.h"

// The promise of `show`: for a card the pages generated, every list and edit the pages
// show appears as "Label: value" with the pages' own label and shown entry.

namespace {

using platform::HeadlessDialog;

struct ShownLine {
    std::string name;
    std::string value;
};

// What the page shows for one setting; nothing when the page does not show it.
using PageReading = std::function<std::optional<ShownLine>(const HeadlessDialog&, int language)>;

std::string Entry(const HeadlessDialog& dialog, int id) { return dialog.EntryText(id, dialog.SelectedEntry(id)); }

bool Showing(const HeadlessDialog& dialog, int id)
{
    return dialog.HasControl(id) && dialog.IsShown(id) && dialog.SelectedEntry(id) >= 0;
}

// A drop-down and the label that names it.
PageReading ListBeside(int id, int labelId)
{
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        if (!Showing(dialog, id)) return std::nullopt;
        return ShownLine{dialog.Text(labelId), Entry(dialog, id)};
    };
}

std::string TwoDigits(const std::string& number) { return number.size() == 1 ? "0" + number : number; }

// "menu.dat" and "CFG.BIN" sections of `show`, each its lines by name.
using ShowSections = std::map<std::string, std::map<std::string, std::string>>;

ShowSections ParseShow(const std::string& out, int language)
{
    const std::string separator = language == kChinese ? "：" : ": ";
    ShowSections sections;
    std::string section;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("menu.dat", 0) == 0) section = "menu.dat";
        if (line.rfind("CFG.BIN", 0) == 0) section = "CFG.BIN";
        if (line.rfind("  ", 0) != 0 || section.empty()) continue;
        const std::size_t at = line.find(separator);
        if (at == std::string::npos) continue;
        sections[section][line.substr(2, at - 2)] = line.substr(at + separator.size());
    }
    return sections;
}

std::string LanguageCode(int language) { return language == kChinese ? "zh" : "en"; }

// Runs show on `folder` and checks every line the page readings give.
void ExpectShowMatchesPage(const std::string& folder, std::string_view modelName, int language, const char* file,
                           const HeadlessDialog& dialog, const std::vector<PageReading>& readings)
{
    const CliRun run = RunCliWith({"show", "--show-secrets", "--lang", LanguageCode(language), "--model",
                                   std::string(modelName), folder});
    const ShowSections sections = ParseShow(run.out, language);
    const std::string where = std::string(modelName) + " [" + LanguageCode(language) + "] " + file;
    ASSERT_TRUE(sections.contains(file)) << where << ": not shown\n" << run.out << run.err;
    const auto& shown = sections.at(file);
    for (const PageReading& reading : readings) {
        const std::optional<ShownLine> page = reading(dialog, language);
        if (!page) continue;
        const auto line = shown.find(page->name);
        if (line == shown.end()) {
            ADD_FAILURE() << where << ": no line for \"" << page->name << "\" (page shows \"" << page->value
                          << "\")\n" << run.out;
            continue;
        }
        EXPECT_EQ(line->second, page->value) << where << ": \"" << page->name << "\"";
    }
}

namespace camera {

using namespace camera_page;

// Each drop-down in its turn moves off its default, by a step that differs with `variety`.
void ChangeEveryList(HeadlessDialog& dialog, int variety)
{
    for (const platform::ControlTemplate& control : dialog.Template().controls) {
        const int id = control.id;
        if (control.kind != platform::ControlKind::DropDown || !dialog.IsEnabled(id) || !dialog.IsShown(id)) continue;
        const int count = dialog.EntryCount(id);
        if (count > 1) {
            ASSERT_TRUE(dialog.Pick(id, (dialog.SelectedEntry(id) + 1 + variety % (count - 1)) % count)) << id;
        }
    }
    for (const auto& [id, text] : {std::pair{kLonDeg, "120"}, std::pair{kLonMin, "30"}, std::pair{kLonSec, "15"},
                                   std::pair{kLatDeg, "45"}, std::pair{kLatMin, "7"}, std::pair{kLatSec, "59"}}) {
        if (dialog.HasControl(id)) {
            ASSERT_TRUE(dialog.TypeText(id, text)) << id;
        }
    }
}

PageReading VideoLength()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        const bool automatic = dialog.SelectedEntry(kVideoLength) == 0;
        const std::string unit(automatic ? "" : cli_texts::kSecondsUnit.In(language));
        return ShownLine{dialog.Text(kVideoLengthLabel), Entry(dialog, kVideoLength) + unit};
    };
}

PageReading Interval()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        const bool seconds = dialog.SelectedEntry(kIntervalUnit) == 0;
        const TextPair& unit = seconds ? cli_texts::kSecondsUnit : cli_texts::kMinutesUnit;
        return ShownLine{dialog.Text(kIntervalLabel), Entry(dialog, kIntervalValue) + std::string(unit.In(language))};
    };
}

// A timer's start or end: the row's label and the column's, the hour and minute lists.
PageReading TimerTime(int timerLabel, int columnLabel, int hour, int minute)
{
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        return ShownLine{dialog.Text(timerLabel) + " " + dialog.Text(columnLabel),
                         TwoDigits(Entry(dialog, hour)) + ":" + TwoDigits(Entry(dialog, minute))};
    };
}

PageReading SerialCharacters()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        std::string characters;
        for (const int id : {kSerialChar1, kSerialChar2, kSerialChar3, kSerialChar4}) characters += Entry(dialog, id);
        return ShownLine{std::string(cli_texts::kSerialCharacters.In(language)), characters};
    };
}

PageReading TimeLapseTime()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        return ShownLine{std::string(cli_texts::kTimeLapseTime.In(language)),
                         TwoDigits(Entry(dialog, kTimeLapseHour)) + ":" + TwoDigits(Entry(dialog, kTimeLapseMin)) +
                             ":" + TwoDigits(Entry(dialog, kTimeLapseSec))};
    };
}

PageReading Coordinate(int labelId, int direction, int degrees, int minutes, int seconds)
{
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        if (!dialog.HasControl(labelId)) return std::nullopt;
        return ShownLine{dialog.Text(labelId), Entry(dialog, direction) + " " + dialog.Text(degrees) + "° " +
                                                   dialog.Text(minutes) + "' " + dialog.Text(seconds) + "\""};
    };
}

// The clock edits, when the page lets the clock be typed.
PageReading Clock()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        if (!dialog.IsEnabled(kYear)) return std::nullopt;
        return ShownLine{std::string(cli_texts::kClock.In(language)),
                         dialog.Text(kYear) + "-" + TwoDigits(dialog.Text(kMonth)) + "-" + TwoDigits(dialog.Text(kDay)) +
                             " " + TwoDigits(dialog.Text(kHour)) + ":" + TwoDigits(dialog.Text(kMinute)) + ":" +
                             TwoDigits(dialog.Text(kSecond))};
    };
}

const std::vector<PageReading>& Readings()
{
    static const std::vector<PageReading> readings{
        ListBeside(kMode, kModeLabel),
        ListBeside(kPhotoSize, kPhotoSizeLabel),
        ListBeside(kVideoSize, kVideoSizeLabel),
        ListBeside(kPictureNumber, kPictureNumberLabel),
        ListBeside(kTimeStamp, kTimeStampLabel),
        ListBeside(kSenseLevel, kSenseLevelLabel),
        ListBeside(kSidePir, kSidePirLabel),
        ListBeside(kDateFormat, kDateFormatLabel),
        ListBeside(kBeepSound, kBeepSoundLabel),
        ListBeside(kSdCycle, kSdCycleLabel),
        ListBeside(kLanguage, kLanguageLabel),
        ListBeside(kSetClock, kSetClockLabel),
        ListBeside(kTvSystem, kTvSystemLabel),
        ListBeside(kZoneOrSound, kZoneOrSoundLabel),
        ListBeside(kSoundOrExposure, kSoundOrExposureLabel),
        ListBeside(kTimer1, kTimer1Label),
        ListBeside(kTimer2, kTimer2Label),
        ListBeside(kSerialNumber, kSerialNumberLabel),
        ListBeside(kTimeLapse, kTimeLapseLabel),
        VideoLength(),
        Interval(),
        TimerTime(kTimer1Label, kTimer1StartLabel, kTimer1StartHour, kTimer1StartMin),
        TimerTime(kTimer1Label, kTimer1EndLabel, kTimer1EndHour, kTimer1EndMin),
        TimerTime(kTimer2Label, kTimer2StartLabel, kTimer2StartHour, kTimer2StartMin),
        TimerTime(kTimer2Label, kTimer2EndLabel, kTimer2EndHour, kTimer2EndMin),
        SerialCharacters(),
        TimeLapseTime(),
        Clock(),
        Coordinate(kLongitudeLabel, kLonDir, kLonDeg, kLonMin, kLonSec),
        Coordinate(kLatitudeLabel, kLatDir, kLatDeg, kLatMin, kLatSec),
    };
    return readings;
}

}  // namespace camera

TEST(ShowMatchesPages, CameraPageOfEveryOfferedModel)
{
    for (int slot = 0; slot < catalogue::kSlotCount; ++slot) {
        const catalogue::Slot entry = catalogue::Lookup(catalogue::kActiveGroup, slot);
        if (!entry.name || entry.name->empty()) continue;
        for (const int language : {kEnglish, kChinese}) {
            const CardFolder card;
            AppState state;
            state.UiLanguage = language;
            state.SaveFolder = card.Path();
            SelectModel(state, slot);
            platform::HeadlessHost host;
            host.SetNow({2024, 5, 6, 7, 8, 9});
            DlgCamSetup page(state, host);
            const std::unique_ptr<HeadlessDialog> dialog = host.Open(camera_page::Template(state.CameraLayoutId), page);
            const std::string where = std::string(*entry.name) + " [" + LanguageCode(language) + "]";

            camera::ChangeEveryList(*dialog, slot);
            ASSERT_TRUE(dialog->Click(camera_page::kGenerate)) << where;
            ASSERT_FALSE(host.Messages().empty()) << where;
            ASSERT_EQ(host.Messages().back().text, camera_texts::kGenerateSuccess.In(language)) << where;

            ExpectShowMatchesPage(card.Path(), *entry.name, language, "menu.dat", *dialog, camera::Readings());
        }
    }
}

}  // namespace
