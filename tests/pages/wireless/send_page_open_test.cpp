/*
 * Checks what the send settings page shows right after opening. This covers texts and lists in
 * English and Chinese, which recipients are filled, and how send method and model decide which
 * controls are shown and enabled. It also covers the compact layout for models without
 * coordinates, and how stored image size, send mode, daily time and remote interval map to list
 * selections and back into the record. Each test edits state between the fixture's Prepare and
 * Open. The command-22 test then clicks and picks entries to check that the tick outlasts interval
 * changes and reopenings.
 */
#include <algorithm>
#include <array>

#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/pages/wireless/send_page_fixture.h"

namespace {

using namespace send_page;

// The eight editable coordinate fields, longitude before latitude, each as direction, degrees,
// minutes and seconds; their group box and labels are checked separately.
constexpr std::array<int, 8> kCoordinateControls{kLonDir, kLonDeg, kLonMin, kLonSec,
                                                 kLatDir, kLatDeg, kLatMin, kLatSec};

TEST_F(SendPageTest, TextsAndListsInBothLanguages)
{
    Prepare(model::kTc5904G);
    Open();
    EXPECT_EQ(dialog->Caption(), "Send Settings");
    EXPECT_EQ(dialog->Text(kEmail1Label), "Email Address1");
    EXPECT_EQ(dialog->Text(kNoCommand22), "Do not use remote command - 22");
    EXPECT_EQ(dialog->Text(kRemoteEmailNote), "^ Receives the file requested by the 22 command.");
    EXPECT_EQ(dialog->Entries(kLonDir), (std::vector<std::string>{"E", "W"}));
    EXPECT_EQ(dialog->Entries(kImageSize), (std::vector<std::string>{"Full Image", "Thumbnail"}));
    EXPECT_EQ(dialog->EntryCount(kDailySendTime), 24);
    EXPECT_EQ(dialog->EntryText(kDailySendTime, 7), "07 o'clock");
    // 26 entries where index 1 is 0 Hours and index 25 is 24 Hours, so index n holds n-1 hours;
    // the TC-580-4G list below drops 0 Hours, leaving 25 entries where index n holds n hours.
    EXPECT_EQ(dialog->EntryCount(kRemoteInterval), 26);
    EXPECT_EQ(dialog->EntryText(kRemoteInterval, 1), "0 Hours");
    EXPECT_EQ(dialog->EntryText(kRemoteInterval, 25), "24 Hours");
    EXPECT_EQ(dialog->ControlState(kLatSec).accessibleName, "Latitude seconds");
    EXPECT_FALSE(dialog->IsEnabled(kRemotePhoneNote));
    EXPECT_FALSE(dialog->IsEnabled(kRemoteEmailNote));
    EXPECT_FALSE(dialog->IsShown(kHiddenStatic));
    EXPECT_EQ(dialog->SmallIcon(), kPageIcon);
    EXPECT_EQ(dialog->Text(kSaveFolder), folder);

    // The language is set before the second Prepare and Open, so the rebuilt page comes up in
    // Chinese; Open replaces the earlier page and dialog.
    state.UiLanguage = kChinese;
    Prepare(model::kTc5804G);
    Open();
    EXPECT_EQ(dialog->Caption(), "发送设置");
    EXPECT_EQ(dialog->Text(kRemotePhoneNote), "^ 遥控，接收60命令拍的照片。");
    EXPECT_EQ(dialog->Text(kGenerate), "生成配置");
    EXPECT_EQ(dialog->Entries(kLatDir), (std::vector<std::string>{"北", "南"}));
    EXPECT_EQ(dialog->EntryText(kDailySendTime, 23), "23点钟");
    // TC-580-4G has no "0 Hours".
    EXPECT_EQ(dialog->EntryCount(kRemoteInterval), 25);
    EXPECT_EQ(dialog->EntryText(kRemoteInterval, 0), "关闭遥控");
    EXPECT_EQ(dialog->EntryText(kRemoteInterval, 1), "01小时");
}

// Prepare already filled slot 2 with length 14; slot 1 keeps text but has length 0, so its field
// opens empty: the length, not the text, decides.
TEST_F(SendPageTest, RecipientsShowOnlyWhenTheirLengthSaysSo)
{
    Prepare(model::kTc5904G);
    SendSettings& record = state.sSendSet;
    SetFieldText(record.szRecp[0], "+8613800000000");
    record.uwRecpLen[0] = 14;
    SetFieldText(record.szRecp[1], "stale");
    record.uwRecpLen[1] = 0;
    SetFieldText(record.szRecp[3], "second@example.org");
    record.uwRecpLen[3] = 18;
    Open();
    EXPECT_EQ(dialog->Text(kPhone1), "+8613800000000");
    EXPECT_EQ(dialog->Text(kPhone2), "");
    EXPECT_EQ(dialog->Text(kEmail1), "me@example.org");
    EXPECT_EQ(dialog->Text(kEmail2), "second@example.org");
}

TEST_F(SendPageTest, SendMethodDecidesRecipientsAndCoordinates)
{
    struct Case {
        std::uint8_t sendBy;
        int ftpEditUse;
        bool emails;
        bool coordinates;
    };
    // Only e-mail enables the e-mail fields, coordinates appear only for FTP or cloud with layout
    // 1, and off and the out-of-range value 7 enable neither; phones stay disabled in every case.
    const Case cases[] = {
        {send_by::kEmail, 1, true, false}, {send_by::kFtp, 1, false, true},  {send_by::kFtp, 0, false, false},
        {send_by::kCloud, 1, false, true}, {send_by::kCloud, 0, false, false}, {send_by::kOff, 1, false, false},
        {7, 1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "bySendBy " << int{c.sendBy} << " layout " << c.ftpEditUse);
        Prepare(model::kTc5904G);
        state.sSendSet.bySendBy = c.sendBy;
        state.eFtpEditUse = c.ftpEditUse;
        Open();
        EXPECT_FALSE(dialog->IsEnabled(kPhone1));
        EXPECT_FALSE(dialog->IsEnabled(kPhone2));
        EXPECT_EQ(dialog->IsEnabled(kEmail1), c.emails);
        EXPECT_EQ(dialog->IsEnabled(kEmail2), c.emails);
        for (int id : kCoordinateControls) {
            EXPECT_EQ(dialog->IsShown(id), c.coordinates) << id;
            EXPECT_EQ(dialog->IsEnabled(id), c.coordinates) << id;
        }
        // Their labels stay.
        EXPECT_TRUE(dialog->IsShown(kCoordinateGroup));
        EXPECT_TRUE(dialog->IsShown(kLongitudeLabel));
    }
}

// The sections that stay must keep their order without touching each other.
void ExpectSectionsInOrder(const platform::HeadlessDialog& dialog)
{
    const int sections[] = {kDestinationGroup, kImageSizeGroup, kMaxSendGroup, kSendModeGroup, kRemoteGroup,
                            kSavePathGroup};
    // Each adjacent pair is compared: the bottom of the upper section (y plus height) may touch
    // but not pass the top of the lower one.
    for (std::size_t i = 0; i + 1 < std::size(sections); ++i) {
        const platform::Rect upper = dialog.Geometry(sections[i]);
        const platform::Rect lower = dialog.Geometry(sections[i + 1]);
        EXPECT_LE(upper.y + upper.height, lower.y) << sections[i] << " overlaps " << sections[i + 1];
    }
    // Every control inside a moved group stays inside it (a drop-down's template height is
    // its open list's, so only its top counts).
    const std::pair<int, std::vector<int>> contents[] = {
        {kDestinationGroup, {kPhoneGroup, kEmailGroup, kPhone1, kPhone2, kEmail1, kEmail2}},
        {kImageSizeGroup, {kImageSizeLabel, kImageSize}},
        {kMaxSendGroup, {kMaxSendLabel, kMaxSend, kPerDayLabel}},
        {kSendModeGroup, {kSendModeLabel, kSendMode, kDailySendTimeLabel}},
        {kRemoteGroup, {kRemoteIntervalLabel, kRemoteInterval, kNoCommand22, kRemotePhone, kRemoteEmail,
                        kRemotePhoneNote, kRemoteEmailNote}},
    };
    // The save-path group has no contents list, so only its place below the remote group is
    // checked.
    for (const auto& [group, ids] : contents) {
        const platform::Rect outer = dialog.Geometry(group);
        for (int id : ids) {
            const platform::Rect inner = dialog.Geometry(id);
            EXPECT_GE(inner.y, outer.y) << id;
            if (dialog.ControlState(id).kind != platform::ControlKind::DropDown)
                EXPECT_LE(inner.y + inner.height, outer.y + outer.height) << id;
            else
                EXPECT_LT(inner.y, outer.y + outer.height) << id;
        }
    }
}

TEST_F(SendPageTest, CompactLayoutForTheModelsWithoutCoordinates)
{
    // Cloud is chosen because it is a method that shows coordinates on the TC-590-4G, so hiding
    // them here has to come from the model.
    for (std::uint16_t code : {model::kTc4604G, model::kTc5804G, model::kTc5805G, model::kNanoAWifi}) {
        SCOPED_TRACE(code);
        Prepare(code);
        state.sSendSet.bySendBy = send_by::kCloud;
        Open();
        for (int id : kCoordinateControls) EXPECT_FALSE(dialog->IsShown(id)) << id;
        for (int id : {kCoordinateGroup, kLongitudeLabel, kLatitudeLabel, kDirectionLabel, kDegreeLabel, kMinuteLabel,
                       kSecondLabel})
            EXPECT_FALSE(dialog->IsShown(id)) << id;
        // The image-size section takes the coordinates' place, the save path stays.
        const platform::FontMeasures font = dialog->DialogFontMeasures();
        // Template units become pixels as units times charHeight / 8, and the group moves up by 55
        // units on a /13 scale; with charHeight 16 that is 268 - 67 = 201.
        EXPECT_EQ(dialog->Geometry(kImageSizeGroup).y, 134 * font.charHeight / 8 - 55 * font.charHeight / 13);
        EXPECT_EQ(dialog->Geometry(kSavePathGroup).y, 302 * font.charHeight / 8);
        // The destination group grows by 10 * charHeight / 13 over its 77-unit height; with
        // charHeight 16 that is 154 + 12 = 166.
        EXPECT_EQ(dialog->Geometry(kDestinationGroup).height, 77 * font.charHeight / 8 + 10 * font.charHeight / 13);
        ExpectSectionsInOrder(*dialog);
    }
    // The model with coordinates keeps the image-size group at its unshifted 134-unit position.
    Prepare(model::kTc5904G);
    Open();
    EXPECT_TRUE(dialog->IsShown(kCoordinateGroup));
    EXPECT_EQ(dialog->Geometry(kImageSizeGroup).y, 134 * dialog->DialogFontMeasures().charHeight / 8);
    ExpectSectionsInOrder(*dialog);
}

TEST_F(SendPageTest, ImageSizeShowsThumbnailOnlyForOne)
{
    // Only a stored 1 selects Thumbnail at index 1; 0, 2 and 255 all open on Full Image.
    for (std::uint8_t stored : {0, 1, 2, 255}) {
        Prepare(model::kTc4604G);
        state.sSendSet.bySendImgSize = stored;
        Open();
        EXPECT_EQ(dialog->SelectedEntry(kImageSize), stored == 1 ? 1 : 0) << int{stored};
        EXPECT_TRUE(dialog->IsEnabled(kImageSize));
    }
    // On these four models the list is disabled whatever the record holds.
    for (std::uint16_t code : {model::kTc5904G, model::kTc5905G, model::kTc5704G, model::kTc570Wifi}) {
        Prepare(code);
        Open();
        EXPECT_FALSE(dialog->IsEnabled(kImageSize)) << code;
    }
}

TEST_F(SendPageTest, MostPicturesAndDailySendStayOutOfReach)
{
    Prepare(model::kTc5904G);
    // Hour 30 lies past the 24 hourly entries; together with send mode 1, opening resets both to 0
    // in the record itself, not only in the lists.
    state.sSendSet.byDailySendTime = 30;
    state.sSendSet.bySendMode = 1;
    Open();
    EXPECT_EQ(dialog->Text(kMaxSend), "");
    for (int id : {kMaxSend, kMaxSendLabel, kPerDayLabel, kSendMode, kDailySendTime, kDailySendTimeLabel})
        EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    EXPECT_FALSE(dialog->IsShown(kDailySendTime));
    EXPECT_EQ(Entry(kSendMode), "Send Immediately");
    EXPECT_EQ(state.sSendSet.byDailySendTime, 0);
    EXPECT_EQ(state.sSendSet.bySendMode, 0);

    // An in-range hour such as 7 is still selected in the hidden list.
    Prepare(model::kTc5904G);
    state.sSendSet.byDailySendTime = 7;
    Open();
    EXPECT_EQ(Entry(kDailySendTime), "07 o'clock");
}

TEST_F(SendPageTest, RemoteIntervalOpensAsStored)
{
    struct Case {
        std::uint16_t model;
        std::uint8_t interval;
        const char* shown;
        std::uint8_t remoteSwitch;
        bool remoteFields;
    };
    // On TC-460-4G any interval from 0 to 24 shows as that many hours, while 25 and 200 show
    // Remote Off and clear the switch along with the remote fields.
    const Case cases[] = {
        {model::kTc4604G, 0, "0 Hours", 1, true},
        {model::kTc4604G, 5, "05 Hours", 1, true},
        {model::kTc4604G, 24, "24 Hours", 1, true},
        {model::kTc4604G, 25, "Remote Off", 0, false},
        {model::kTc4604G, 200, "Remote Off", 0, false},
        {model::kTc5804G, 5, "05 Hours", 1, true},
        {model::kTc5805G, 24, "24 Hours", 1, true},
        // No "0 Hours" on these two: the list shows Remote Off while the record keeps remote control on.
        {model::kTc5804G, 0, "Remote Off", 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.model << " interval " << int{c.interval});
        Prepare(c.model);
        state.sSendSet.byRemoteInterval = c.interval;
        Open();
        EXPECT_EQ(Entry(kRemoteInterval), c.shown);
        // The switch is read from the record after Open, so it reflects what the page set from the
        // interval.
        EXPECT_EQ(state.sSendSet.byRemoteSwitch, c.remoteSwitch);
        EXPECT_TRUE(dialog->IsEnabled(kRemoteInterval));
        EXPECT_EQ(dialog->IsEnabled(kRemotePhone), c.remoteFields);
        EXPECT_EQ(dialog->IsEnabled(kRemoteEmail), c.remoteFields);
        EXPECT_EQ(dialog->IsEnabled(kNoCommand22), c.remoteFields);
    }
}

TEST_F(SendPageTest, MethodOffOpensWithRemoteControlOff)
{
    Prepare(model::kTc5904G);
    // With sending off, the list shows Remote Off and the switch is cleared, yet interval 6 and
    // the phone number stay untouched.
    state.sSendSet.bySendBy = send_by::kOff;
    state.sSendSet.byRemoteInterval = 6;
    SetFieldText(state.sSendSet.szRemotePhoneNum, "13800000000");
    Open();
    EXPECT_EQ(Entry(kRemoteInterval), "Remote Off");
    for (int id : {kRemoteInterval, kRemotePhone, kRemoteEmail, kNoCommand22, kImageSize, kSendMode})
        EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    EXPECT_EQ(dialog->Text(kRemotePhone), "13800000000");
    EXPECT_EQ(state.sSendSet.byRemoteSwitch, 0);
    EXPECT_EQ(state.sSendSet.byRemoteInterval, 6);
}

TEST_F(SendPageTest, WifiModelKeepsRemoteControlAndImageSizeOff)
{
    Prepare(model::kNanoAWifi);
    Open();
    for (int id : {kImageSize, kSendMode, kDailySendTimeLabel, kRemoteInterval, kRemoteIntervalLabel,
                   kRemotePhoneLabel, kRemoteEmailLabel, kRemotePhone, kRemoteEmail, kNoCommand22})
        EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    for (int id : kCoordinateControls) EXPECT_FALSE(dialog->IsEnabled(id)) << id;
    EXPECT_EQ(Entry(kRemoteInterval), "Remote Off");
    // Remote control and image size are locked on this model, but the e-mail recipient stays
    // editable.
    EXPECT_TRUE(dialog->IsEnabled(kEmail1));
}

TEST_F(SendPageTest, LaterOpeningsTakeTheShadow)
{
    Prepare(model::kTc5904G);
    Open();
    EXPECT_FALSE(state.SendPageFirstOpen);
    dialog->Close();

    SetFieldText(state.SendSettingsShadow.szRemotePhoneNum, "13911112222");
    state.SendSettingsShadow.byRemoteInterval = 3;
    // The page is rebuilt by hand because Open would copy sSendSet over the edited shadow;
    // interval 3 reaching sSendSet shows this opening loaded the shadow into the record.
    page = std::make_unique<SendPage>(state, host);
    dialog = host.Open(send_page::Template(), *page);
    EXPECT_EQ(dialog->Text(kRemotePhone), "13911112222");
    EXPECT_EQ(Entry(kRemoteInterval), "03 Hours");
    EXPECT_EQ(state.sSendSet.byRemoteInterval, 3);
}

TEST_F(SendPageTest, DecliningCommand22LastsForTheRun)
{
    Prepare(model::kTc5904G);
    state.sSendSet.byRemoteInterval = 2;
    SetFieldText(state.sSendSet.szRemoteEmail, "remote@example.org");
    Open();
    // Ticking records the choice in the state flag and disables the remote e-mail without clearing
    // its text.
    ASSERT_TRUE(dialog->Click(kNoCommand22));
    EXPECT_EQ(state.NoCmd22Flag, 1);
    EXPECT_FALSE(dialog->IsEnabled(kRemoteEmail));
    EXPECT_EQ(dialog->Text(kRemoteEmail), "remote@example.org");

    // Switching remote control off and on again keeps the e-mail disabled while the box is ticked.
    ASSERT_TRUE(dialog->Pick(kRemoteInterval, 0));
    EXPECT_FALSE(dialog->IsEnabled(kRemotePhone));
    EXPECT_FALSE(dialog->IsEnabled(kNoCommand22));
    EXPECT_TRUE(dialog->IsTicked(kNoCommand22));
    // A non-zero index turns remote control back on, yet the remote e-mail stays disabled because
    // the tick is still set.
    ASSERT_TRUE(dialog->Pick(kRemoteInterval, 4));
    EXPECT_TRUE(dialog->IsEnabled(kRemotePhone));
    EXPECT_FALSE(dialog->IsEnabled(kRemoteEmail));

    // A fresh page on the same state restores the tick from NoCmd22Flag, which is why the choice
    // lasts for the run; unticking clears the flag again.
    Open();
    EXPECT_TRUE(dialog->IsTicked(kNoCommand22));
    EXPECT_FALSE(dialog->IsEnabled(kRemoteEmail));
    ASSERT_TRUE(dialog->Click(kNoCommand22));
    EXPECT_EQ(state.NoCmd22Flag, 0);
    EXPECT_TRUE(dialog->IsEnabled(kRemoteEmail));
}

}  // namespace
