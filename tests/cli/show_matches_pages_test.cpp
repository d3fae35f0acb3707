/*
 * Checks `show` against the settings pages themselves. Each test drives headless dialogs off their
 * defaults, presses Generate to write a card, and runs `show --show-secrets` on that card.
 * ParseShow turns the output into lines by file and name. Each PageReading takes one label and
 * value from a dialog, formatted as show should print them, and ExpectShowMatchesPage looks each
 * one up. Camera pages are read right after generating. Wireless pages are read from a new run
 * opened on the written card.
 */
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
#include "pages/wireless/generate_texts.h"
#include "pages/wireless/send_page.h"
#include "pages/wireless/wireless_page.h"
#include "platform/headless/headless_host.h"
#include "resources/templates/camera_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"
#include "tests/cli/cli_fixture.h"

// The promise of `show`: for a card the pages generated, every list and edit the pages
// show appears as "Label: value" with the pages' own label and shown entry.

namespace {

using platform::HeadlessDialog;

// name is the label as the page shows it; value is formatted the way show prints it.
struct ShownLine {
    std::string name;
    std::string value;
};

// What the page shows for one setting; nothing when the page does not show it.
using PageReading = std::function<std::optional<ShownLine>(const HeadlessDialog&, int language)>;

std::string Entry(const HeadlessDialog& dialog, int id) { return dialog.EntryText(id, dialog.SelectedEntry(id)); }

bool Showing(const HeadlessDialog& dialog, int id)
{
    // A list with no entry picked gives no reading, as does a control that is absent or hidden.
    return dialog.HasControl(id) && dialog.IsShown(id) && dialog.SelectedEntry(id) >= 0;
}

// A drop-down and the label that names it.
PageReading ListBeside(int id, int labelId)
{
    // The language is not needed here, because the label and entry texts are already in the page's
    // language.
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        if (!Showing(dialog, id)) return std::nullopt;
        return ShownLine{dialog.Text(labelId), Entry(dialog, id)};
    };
}

// An edit and the label that names it; show spells an empty field out.
PageReading EditBeside(int id, int labelId)
{
    return [=](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        if (!dialog.IsShown(id)) return std::nullopt;
        const std::string text = dialog.Text(id);
        // An empty edit is expected as the run language's kEmpty text, not as an empty value.
        return ShownLine{dialog.Text(labelId), text.empty() ? std::string(cli_texts::kEmpty.In(language)) : text};
    };
}

// An edit named by its group box and its label, the way the same label in two groups is told
// apart. A field left blank and closed belongs to a method the card does not use: the page
// says nothing there about what the card holds.
PageReading EditInGroup(int groupId, int labelId, int id)
{
    return [=](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        // An edit that is both disabled and blank gives no reading. A disabled edit that holds
        // text is still checked.
        if (!dialog.IsEnabled(id) && dialog.Text(id).empty()) return std::nullopt;
        std::optional<ShownLine> line = EditBeside(id, labelId)(dialog, language);
        // Prefixes the group caption, giving "<group caption> - <label>", so that equal labels in
        // two groups stay apart.
        if (line) line->name = dialog.Text(groupId) + " - " + line->name;
        return line;
    };
}

// A coordinate row: direction list and degree, minute and second edits.
PageReading Coordinate(int labelId, int direction, int degrees, int minutes, int seconds)
{
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        // The row's label is absent on layouts without coordinates, so no reading is given.
        if (!dialog.HasControl(labelId)) return std::nullopt;
        // For a direction entry D with edits 120, 30 and 15, the value is D 120° 30' 15".
        return ShownLine{dialog.Text(labelId), Entry(dialog, direction) + " " + dialog.Text(degrees) + "° " +
                                                   dialog.Text(minutes) + "' " + dialog.Text(seconds) + "\""};
    };
}

// Pads one digit only: "7" becomes "07", while "12" and "" stay as they are.
std::string TwoDigits(const std::string& number) { return number.size() == 1 ? "0" + number : number; }

// "menu.dat" and "CFG.BIN" sections of `show`, each its lines by name.
using ShowSections = std::map<std::string, std::map<std::string, std::string>>;

// Lines starting with a file name switch the section, and only lines indented by two spaces inside
// a section are kept. The key runs from the indent to the first separator and the value is the
// rest, so "  Video Length: 10 s" under menu.dat maps "Video Length" to "10 s". A repeated name
// keeps its last value.
ShowSections ParseShow(const std::string& out, int language)
{
    // Chinese output uses a full-width colon with no following space.
    const std::string separator = language == kChinese ? "：" : ": ";
    ShowSections sections;
    std::string section;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // rfind from position 0 is a starts-with test.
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

// Runs show on `folder`, passwords in clear, and checks every line the page readings give.
void ExpectShowMatchesPage(const std::string& folder, std::string_view modelName, int language, const char* file,
                           const HeadlessDialog& dialog, const std::vector<PageReading>& readings)
{
    const CliRun run = RunCliWith({"show", "--show-secrets", "--lang", LanguageCode(language), "--model",
                                   std::string(modelName), folder});
    const ShowSections sections = ParseShow(run.out, language);
    const std::string where = std::string(modelName) + " [" + LanguageCode(language) + "] " + file;
    // ASSERT inside a void helper ends only this helper, so the calling loop goes on to the next
    // model and language.
    ASSERT_TRUE(sections.contains(file)) << where << ": not shown\n" << run.out << run.err;
    const auto& shown = sections.at(file);
    for (const PageReading& reading : readings) {
        const std::optional<ShownLine> page = reading(dialog, language);
        // A setting this layout does not show is not required in the output.
        if (!page) continue;
        const auto line = shown.find(page->name);
        if (line == shown.end()) {
            // Records the failure and moves on, so a single run reports every missing line.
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
    // Walks the template's controls in order and changes every enabled, shown drop-down with more
    // than one entry.
    for (const platform::ControlTemplate& control : dialog.Template().controls) {
        const int id = control.id;
        if (control.kind != platform::ControlKind::DropDown || !dialog.IsEnabled(id) || !dialog.IsShown(id)) continue;
        const int count = dialog.EntryCount(id);
        if (count > 1) {
            // The step is 1 + variety % (count - 1), between 1 and count - 1, so a selected entry
            // never stays put. For count 5, entry 0 and variety 6, the new entry is (0 + 1 + 2) %
            // 5 = 3.
            ASSERT_TRUE(dialog.Pick(id, (dialog.SelectedEntry(id) + 1 + variety % (count - 1)) % count)) << id;
        }
    }
    // Coordinate edits are typed in the same way on every model that has them, because moving a
    // list does not change an edit.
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
        // Entry 0 is shown without a seconds unit; every other entry gets one.
        const bool automatic = dialog.SelectedEntry(kVideoLength) == 0;
        const std::string unit(automatic ? "" : cli_texts::kSecondsUnit.In(language));
        return ShownLine{dialog.Text(kVideoLengthLabel), Entry(dialog, kVideoLength) + unit};
    };
}

PageReading Interval()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        // The unit list's entry 0 means seconds and any other entry means minutes; the number
        // itself comes from the value list.
        const bool seconds = dialog.SelectedEntry(kIntervalUnit) == 0;
        const TextPair& unit = seconds ? cli_texts::kSecondsUnit : cli_texts::kMinutesUnit;
        return ShownLine{dialog.Text(kIntervalLabel), Entry(dialog, kIntervalValue) + std::string(unit.In(language))};
    };
}

// A timer's start or end: the row's label and the column's, the hour and minute lists.
PageReading TimerTime(int timerLabel, int columnLabel, int hour, int minute)
{
    return [=](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        // The name joins the row and column labels; hour and minute entries "7" and "5" give
        // 07:05.
        return ShownLine{dialog.Text(timerLabel) + " " + dialog.Text(columnLabel),
                         TwoDigits(Entry(dialog, hour)) + ":" + TwoDigits(Entry(dialog, minute))};
    };
}

PageReading SerialCharacters()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        std::string characters;
        // The four character lists are joined with no separator.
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

// The clock edits, when the page lets the clock be typed.
PageReading Clock()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        // A disabled year edit means the page does not let the clock be typed, so no clock line is
        // expected.
        if (!dialog.IsEnabled(kYear)) return std::nullopt;
        return ShownLine{std::string(cli_texts::kClock.In(language)),
                         dialog.Text(kYear) + "-" + TwoDigits(dialog.Text(kMonth)) + "-" + TwoDigits(dialog.Text(kDay)) +
                             " " + TwoDigits(dialog.Text(kHour)) + ":" + TwoDigits(dialog.Text(kMinute)) + ":" +
                             TwoDigits(dialog.Text(kSecond))};
    };
}

const std::vector<PageReading>& Readings()
{
    // Built once on first call; the order of the entries does not affect the check.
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
    // Visits every slot of the active group and skips slots that have no model name.
    for (int slot = 0; slot < catalogue::kSlotCount; ++slot) {
        const catalogue::Slot entry = catalogue::Lookup(catalogue::kActiveGroup, slot);
        if (!entry.name || entry.name->empty()) continue;
        for (const int language : {kEnglish, kChinese}) {
            // A new card folder and AppState for each model and language, so no test writes over
            // an earlier card.
            const CardFolder card;
            AppState state;
            state.UiLanguage = language;
            state.SaveFolder = card.Path();
            SelectModel(state, slot);
            platform::HeadlessHost host;
            // The host's fixed time makes whatever the page takes from "now" the same on every
            // run.
            host.SetNow({2024, 5, 6, 7, 8, 9});
            DlgCamSetup page(state, host);
            // SelectModel has set CameraLayoutId, and that picks the template the dialog is built
            // from.
            const std::unique_ptr<HeadlessDialog> dialog = host.Open(camera_page::Template(state.CameraLayoutId), page);
            const std::string where = std::string(*entry.name) + " [" + LanguageCode(language) + "]";

            // The slot serves as the variety, so models next to each other land on different
            // entries.
            camera::ChangeEveryList(*dialog, slot);
            ASSERT_TRUE(dialog->Click(camera_page::kGenerate)) << where;
            ASSERT_FALSE(host.Messages().empty()) << where;
            // The success text followed by the card path shows the page wrote into this card's
            // folder.
            ASSERT_EQ(host.Messages().back().text,
                      std::string(camera_texts::kGenerateSuccess.In(language)) + "\r\n" + card.Path())
                << where;

            ExpectShowMatchesPage(card.Path(), *entry.name, language, "menu.dat", *dialog, camera::Readings());
        }
    }
}

namespace wireless {

using namespace wireless_page;

// What Next Page needs for each method, typed into the fields the page lets be typed.
void FillFields(HeadlessDialog& dialog, bool cloud)
{
    // With the cloud method the FTP server, port and user edits are given an address, a password
    // and a phone number instead.
    const std::pair<int, const char*> fields[] = {
        {kNetApn, "internet"},
        {kNetAccount, "field-net"},
        {kNetPassword, "net-pass"},
        {kOutboxServer, "smtp.example.org"},
        {kOutboxPort, "465"},
        {kOutboxAddress, "cam@example.org"},
        {kOutboxAccount, "cam-account"},
        {kOutboxPassword, "mail-pass"},
        {kFtpServer, cloud ? "owner@example.org" : "ftp.example.org"},
        {kFtpPort, cloud ? "cloud-pass" : "2121"},
        {kFtpUser, cloud ? "13800138000" : "hunter"},
        {kFtpPassword, "ftp-pass"},
    };
    // Only enabled, shown edits are typed into; the method picked decides which ones those are.
    for (const auto& [id, text] : fields) {
        if (dialog.IsEnabled(id) && dialog.IsShown(id)) {
            ASSERT_TRUE(dialog.TypeText(id, text)) << id;
        }
    }
    // Entry 1 of the directory type is picked first, and the directory is typed after it.
    if (dialog.IsEnabled(kFtpDirType) && dialog.IsShown(kFtpDirType)) {
        ASSERT_TRUE(dialog.Pick(kFtpDirType, 1));
        ASSERT_TRUE(dialog.TypeText(kFtpDir, "/photos"));
    }
}

// The APN of the MMS group is named by a disabled drop-down standing in for a label.
PageReading MmsApn()
{
    return [](const HeadlessDialog& dialog, int language) -> std::optional<ShownLine> {
        // The group caption also serves as the label, so the reading's filters apply; the name is
        // then replaced by the caption and the APN kind list's selected entry.
        std::optional<ShownLine> line = EditInGroup(kMmsGroup, kMmsGroup, kMmsApn)(dialog, language);
        if (line) line->name = dialog.Text(kMmsGroup) + " - " + Entry(dialog, kMmsApnKind);
        return line;
    };
}

// The directory type and the directory, side by side under one caption.
PageReading FtpDirectory()
{
    return [](const HeadlessDialog& dialog, int) -> std::optional<ShownLine> {
        // With type entry T and the directory /photos, the value is "T, /photos".
        if (!Showing(dialog, kFtpDirType)) return std::nullopt;
        return ShownLine{dialog.Text(kFtpDirGroup), Entry(dialog, kFtpDirType) + ", " + dialog.Text(kFtpDir)};
    };
}

const std::vector<PageReading>& Readings()
{
    static const std::vector<PageReading> readings{
        ListBeside(kSendMethod, kSendMethodLabel),
        ListBeside(kParameterOption, kParameterOptionLabel),
        ListBeside(kCountry, kCountryLabel),
        ListBeside(kOperator, kOperatorLabel),
        EditInGroup(kNetworkGroup, kNetApnLabel, kNetApn),
        EditInGroup(kNetworkGroup, kNetAccountLabel, kNetAccount),
        EditInGroup(kNetworkGroup, kNetPasswordLabel, kNetPassword),
        EditInGroup(kOutboxGroup, kOutboxServerLabel, kOutboxServer),
        EditInGroup(kOutboxGroup, kOutboxPortLabel, kOutboxPort),
        EditInGroup(kOutboxGroup, kOutboxAddressLabel, kOutboxAddress),
        EditInGroup(kOutboxGroup, kOutboxAccountLabel, kOutboxAccount),
        EditInGroup(kOutboxGroup, kOutboxPasswordLabel, kOutboxPassword),
        EditInGroup(kMmsGroup, kMmsUrlLabel, kMmsUrl),
        MmsApn(),
        EditInGroup(kMmsGroup, kMmsGatewayLabel, kMmsGateway),
        EditInGroup(kMmsGroup, kMmsPortLabel, kMmsPort),
        EditInGroup(kMmsGroup, kMmsAccountLabel, kMmsAccount),
        EditInGroup(kMmsGroup, kMmsPasswordLabel, kMmsPassword),
        EditInGroup(kFtpGroup, kFtpServerLabel, kFtpServer),
        EditInGroup(kFtpGroup, kFtpPortLabel, kFtpPort),
        EditInGroup(kFtpGroup, kFtpUserLabel, kFtpUser),
        EditInGroup(kFtpGroup, kFtpPasswordLabel, kFtpPassword),
        FtpDirectory(),
    };
    return readings;
}

}  // namespace wireless

namespace send {

using namespace send_page;

void ChangeFields(HeadlessDialog& dialog, int variety)
{
    // Uses the same stepping as the camera page, limited to these lists and only when they are
    // enabled, shown and have more than one entry.
    for (const int id : {kImageSize, kSendMode, kDailySendTime, kRemoteInterval, kLonDir, kLatDir}) {
        const int count = dialog.EntryCount(id);
        if (dialog.IsEnabled(id) && dialog.IsShown(id) && count > 1) {
            ASSERT_TRUE(dialog.Pick(id, (dialog.SelectedEntry(id) + 1 + variety % (count - 1)) % count)) << id;
        }
    }
    // Without command 22 the camera needs no outbox for remote control, whatever the method.
    if (dialog.IsEnabled(kNoCommand22) && !dialog.IsTicked(kNoCommand22)) {
        // Clicking the unticked box ticks it.
        ASSERT_TRUE(dialog.Click(kNoCommand22));
    }
    const std::pair<int, const char*> fields[] = {
        {kPhone1, "13800138000"}, {kEmail1, "me@example.org"}, {kEmail2, "you@example.org"},
        {kLonDeg, "120"},         {kLonMin, "30"},             {kLonSec, "15"},
        {kLatDeg, "45"},          {kLatMin, "7"},              {kLatSec, "59"},
        {kMaxSend, "25"},         {kRemotePhone, "13900139000"}, {kRemoteEmail, "boss@example.org"},
    };
    // Only enabled, shown edits are typed into, so the send mode chosen above decides which ones
    // are filled.
    for (const auto& [id, text] : fields) {
        if (dialog.IsEnabled(id) && dialog.IsShown(id)) {
            ASSERT_TRUE(dialog.TypeText(id, text)) << id;
        }
    }
}

const std::vector<PageReading>& Readings()
{
    static const std::vector<PageReading> readings{
        EditInGroup(kDestinationGroup, kPhone1Label, kPhone1),
        EditInGroup(kDestinationGroup, kPhone2Label, kPhone2),
        EditInGroup(kDestinationGroup, kEmail1Label, kEmail1),
        EditInGroup(kDestinationGroup, kEmail2Label, kEmail2),
        Coordinate(kLongitudeLabel, kLonDir, kLonDeg, kLonMin, kLonSec),
        Coordinate(kLatitudeLabel, kLatDir, kLatDeg, kLatMin, kLatSec),
        ListBeside(kImageSize, kImageSizeLabel),
        EditBeside(kMaxSend, kMaxSendLabel),
        ListBeside(kSendMode, kSendModeLabel),
        ListBeside(kDailySendTime, kDailySendTimeLabel),
        ListBeside(kRemoteInterval, kRemoteIntervalLabel),
        EditBeside(kRemotePhone, kRemotePhoneLabel),
        EditBeside(kRemoteEmail, kRemoteEmailLabel),
    };
    return readings;
}

}  // namespace send

// One model of each wireless capability, and the models whose pages differ from their kind's.
struct WirelessModel {
    int group;
    int slot;
};
constexpr WirelessModel kWirelessModels[] = {
    {2, 2},   // NANO-A-WIFI, Wi-Fi
    {1, 2},   // TC-330-3G, 3G
    {2, 4},   // TC-460-4G, 4G
    {2, 6},   // TC-580-4G, 4G with the GPS mailbox
    {2, 11},  // TC-570-WIFI, 4G
};

// A new run of the program on the card in `folder`, with the model selected.
AppState NewRun(const WirelessModel& model, int language, const std::string& folder)
{
    // ModelGroup is set before SelectModel gets a slot within that group.
    AppState state;
    state.UiLanguage = language;
    state.SaveFolder = folder;
    state.ModelGroup = model.group;
    SelectModel(state, model.slot);
    return state;
}

// Both wireless pages as a user walks through them: the parameter page, then Next Page.
struct WirelessWalk {
    // host is declared before the two pages, so it is built before they are given it; the pages
    // keep `state`, which must outlive the walk.
    explicit WirelessWalk(AppState& state) : wirelessPage(state, host), sendPage(state, host)
    {
        host.SetNow({2024, 5, 6, 7, 8, 9});
        wirelessDialog = host.Open(wireless_page::Template(), wirelessPage);
    }
    // Presses Next Page and opens the send settings page; the refusal, or "" when it moved on.
    std::string NextPage()
    {
        // Checks in order: a click that is refused, then any message, whose first text is returned
        // as the refusal, then a page that did not close. Only then is the send page opened.
        if (!wirelessDialog->Click(wireless_page::kNextPage)) return "Next Page cannot be pressed";
        if (!host.Messages().empty()) return host.Messages().front().text;
        if (!wirelessDialog->IsEnded()) return "Next Page stayed on the page";
        sendDialog = host.Open(send_page::Template(), sendPage);
        return "";
    }

    platform::HeadlessHost host;
    WirelessPage wirelessPage;
    SendPage sendPage;
    std::unique_ptr<HeadlessDialog> wirelessDialog;
    std::unique_ptr<HeadlessDialog> sendDialog;
};

// Sets a card up through both pages with the model's send method at `method`, then checks
// show against the pages of a new run on that card.
void CheckWirelessCard(const WirelessModel& model, int language, int method)
{
    // The catalogue name labels the trace and picks the model for show.
    const std::string_view name = *catalogue::Lookup(model.group, model.slot).name;
    const CardFolder card;
    AppState state = NewRun(model, language, card.Path());
    WirelessWalk setUp(state);
    HeadlessDialog& wirelessDialog = *setUp.wirelessDialog;
    // The method is picked first because it decides which fields FillFields and ChangeFields find
    // enabled.
    ASSERT_TRUE(wirelessDialog.Pick(wireless_page::kSendMethod, method));
    SCOPED_TRACE(std::string(name) + " [" + LanguageCode(language) + "] " + Entry(wirelessDialog, wireless_page::kSendMethod));
    // eFtpEditUse of 1 makes FillFields use the cloud values for the FTP fields.
    wireless::FillFields(wirelessDialog, state.eFtpEditUse == 1);
    ASSERT_EQ(setUp.NextPage(), "");
    // Adding the slot to the method varies the send page's entries between models as well as
    // between methods.
    send::ChangeFields(*setUp.sendDialog, method + model.slot);
    ASSERT_TRUE(setUp.sendDialog->Click(send_page::kGenerate));
    ASSERT_FALSE(setUp.host.Messages().empty());
    ASSERT_EQ(setUp.host.Messages().back().text, std::string(generate_texts::kSuccess.In(language)) + "\r\n" + card.Path());

    // A second run opened on the written card. Its pages are what show must agree with.
    AppState again = NewRun(model, language, card.Path());
    again.NoCmd22Flag = state.NoCmd22Flag;  // the box is the run's, not the card's
    WirelessWalk shown(again);
    ExpectShowMatchesPage(card.Path(), name, language, "CFG.BIN", *shown.wirelessDialog, wireless::Readings());
    // The send page exists only after Next Page moves on, so this must succeed before the send
    // readings are taken.
    ASSERT_EQ(shown.NextPage(), "");
    ExpectShowMatchesPage(card.Path(), name, language, "CFG.BIN", *shown.sendDialog, send::Readings());
}

TEST(ShowMatchesPages, WirelessPagesOfEveryKindAndMethod)
{
    for (const WirelessModel& model : kWirelessModels) {
        // This probe run only counts the send methods; the folder it is given is never written to.
        AppState state = NewRun(model, kEnglish, "/");
        WirelessWalk probe(state);
        // The method count is read once from the English page and used for both languages.
        const int methods = probe.wirelessDialog->EntryCount(wireless_page::kSendMethod);
        for (const int language : {kEnglish, kChinese}) {
            for (int method = 0; method < methods; ++method) CheckWirelessCard(model, language, method);
        }
    }
}

}  // namespace
