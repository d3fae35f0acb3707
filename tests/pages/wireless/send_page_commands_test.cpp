/*
 * Tests the send page's controls and page commands on cellular models. The phone boxes are
 * filtered, coordinates are clamped in place, the remote email is stored on leaving its box, and
 * the folder comes only from Browse. Previous Page hands the page's values to SendSettingsShadow
 * and ends with the Wireless page id. Close ends with Main and leaves the shadow and the record as
 * they were, and Generate keeps recipients the page cannot edit.
 */
#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "tests/pages/wireless/send_page_fixture.h"

namespace {

using namespace send_page;

TEST_F(SendPageTest, PhoneFieldsKeepDigitsAndPlus)
{
    Prepare(model::kTc5904G);
    // A nonzero remote interval turns the remote fields on, so the phone box accepts typing.
    state.sSendSet.byRemoteInterval = 1;
    Open();
    // Spaces and hyphens are dropped as typed, leaving only digits and the leading plus.
    ASSERT_TRUE(dialog->TypeText(kRemotePhone, "+86 138-0000"));
    EXPECT_EQ(dialog->Text(kRemotePhone), "+861380000");
}

TEST_F(SendPageTest, CoordinatesAreCorrectedInPlaceWithoutAMessage)
{
    Prepare(model::kTc5904G);
    state.sSendSet.bySendBy = send_by::kCloud;
    Open();
    struct Step {
        int id;
        const char* typed;
        int corrected;
        const char* shown;
    };
    // Order matters because each limit depends on the other boxes. With 30 minutes, degrees are
    // clamped to 179; with 0 minutes, 180 is kept, and seconds are then forced to 0. Latitude
    // follows the same rule with 90.
    const Step steps[] = {
        {kLonMin, "30", kLonMin, "30"},
        {kLonDeg, "180", kLonDeg, "179"},  // minutes in place: at most 179
        {kLonMin, "0", kLonMin, "0"},
        {kLonDeg, "180", kLonDeg, "180"},
        {kLonSec, "45", kLonSec, "0"},  // 180 degrees take no seconds
        {kLonDeg, "200", kLonDeg, "180"},
        {kLatSec, "10", kLatSec, "10"},
        {kLatDeg, "90", kLatDeg, "89"},
        {kLatSec, "0", kLatSec, "0"},
        {kLatDeg, "90", kLatDeg, "90"},
        {kLatMin, "5", kLatMin, "0"},
        {kLatDeg, "", kLatDeg, "0"},  // emptied: refilled with 0
        {kLatMin, "75", kLatMin, "59"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(testing::Message() << step.id << " <- " << step.typed);
        ASSERT_TRUE(dialog->TypeText(step.id, step.typed));
        EXPECT_EQ(dialog->Text(step.corrected), step.shown);
    }
    // Every correction happens silently, so no message is shown across all the steps.
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(SendPageTest, RemoteEmailIsKeptWhenLeft)
{
    Prepare(model::kTc5904G);
    state.sSendSet.byRemoteInterval = 1;
    Open();
    // 48 characters are typed, and leaving the box stores the first 47 in the record.
    const std::string longest(48, 'a');
    ASSERT_TRUE(dialog->TypeText(kRemoteEmail, longest));
    ASSERT_TRUE(dialog->LoseFocus(kRemoteEmail));
    EXPECT_EQ(FieldText(state.sSendSet.szRemoteEmail), std::string(47, 'a'));
}

TEST_F(SendPageTest, BrowseSetsTheSaveFolderUnlessCancelled)
{
    Prepare(model::kTc5904G);
    Open();
    // Answers are queued for the folder dialog: a path, then nullopt as a cancelled dialog, which
    // keeps the folder already set.
    host.QueueFolderAnswer("/media/card");
    ASSERT_TRUE(dialog->Click(kBrowse));
    EXPECT_EQ(state.SaveFolder, "/media/card");
    EXPECT_EQ(dialog->Text(kSaveFolder), "/media/card");
    host.QueueFolderAnswer(std::nullopt);
    ASSERT_TRUE(dialog->Click(kBrowse));
    EXPECT_EQ(state.SaveFolder, "/media/card");
    // The folder box takes no typing: a path typed there would not be where Generate writes.
    EXPECT_FALSE(dialog->TypeText(kSaveFolder, "/elsewhere"));
    EXPECT_EQ(dialog->Text(kSaveFolder), "/media/card");
    EXPECT_EQ(state.SaveFolder, "/media/card");
}

// Edits everything the page offers with the camera cloud system on a model with coordinates.
void EditEverything(platform::HeadlessDialog& dialog)
{
    // The values here are read back from the shadow in the test below. Interval position 13 is
    // stored as 12.
    ASSERT_TRUE(dialog.Pick(kLonDir, 1));
    ASSERT_TRUE(dialog.TypeText(kLonDeg, "120"));
    ASSERT_TRUE(dialog.TypeText(kLonMin, "15"));
    ASSERT_TRUE(dialog.TypeText(kLonSec, "30"));
    ASSERT_TRUE(dialog.Pick(kLatDir, 0));
    ASSERT_TRUE(dialog.TypeText(kLatDeg, "45"));
    ASSERT_TRUE(dialog.TypeText(kLatMin, "5"));
    ASSERT_TRUE(dialog.TypeText(kLatSec, "6"));
    ASSERT_TRUE(dialog.Pick(kRemoteInterval, 13));
    ASSERT_TRUE(dialog.TypeText(kRemotePhone, "13800001111"));
    ASSERT_TRUE(dialog.TypeText(kRemoteEmail, "remote@example.org"));
}

TEST_F(SendPageTest, PreviousPageHandsEverythingOverAndComesBackWithIt)
{
    Prepare(model::kTc5904G);
    state.sSendSet.bySendBy = send_by::kCloud;
    state.eFtpEditUse = 1;
    state.sSendSet.byDailySendTime = 5;
    state.sSendSet.bySendImgSize = 1;  // the list is disabled on this model
    // Disabled recipients go back as they are.
    SetFieldText(state.sSendSet.szRecp[0], "+8613800000000");
    state.sSendSet.uwRecpLen[0] = 14;
    SetFieldText(state.sSendSet.szRecp[2], "first@example.org");
    state.sSendSet.uwRecpLen[2] = 17;
    SetFieldText(state.sSendSet.szRecp[3], "second@example.org");
    state.sSendSet.uwRecpLen[3] = 18;
    Open();
    EditEverything(*dialog);
    // Snapshot after editing but before Previous Page, used to prove that of the record only the
    // remote switch changes.
    SendSettings before = state.sSendSet;
    ASSERT_TRUE(dialog->Click(kPreviousPage));
    EXPECT_TRUE(dialog->IsEnded());
    EXPECT_EQ(static_cast<PageId>(dialog->Result()), PageId::Wireless);

    const SendSettings& shadow = state.SendSettingsShadow;
    EXPECT_EQ(FieldText(shadow.szRecp[0]), "+8613800000000");
    EXPECT_EQ(shadow.uwRecpLen[0], 14);
    EXPECT_EQ(FieldText(shadow.szRecp[2]), "first@example.org");
    EXPECT_EQ(shadow.uwRecpLen[2], 17);
    EXPECT_EQ(FieldText(shadow.szRecp[3]), "second@example.org");
    EXPECT_EQ(shadow.uwRecpLen[3], 18);
    // Slot 1 had no recipient and goes back with length 0.
    EXPECT_EQ(shadow.uwRecpLen[1], 0);
    EXPECT_EQ((std::array{shadow.sLongitude.byDirection, shadow.sLongitude.byDegree, shadow.sLongitude.byMinute,
                          shadow.sLongitude.bySecond}),
              (std::array<std::uint8_t, 4>{1, 120, 15, 30}));
    EXPECT_EQ((std::array{shadow.sLatitude.byDirection, shadow.sLatitude.byDegree, shadow.sLatitude.byMinute,
                          shadow.sLatitude.bySecond}),
              (std::array<std::uint8_t, 4>{0, 45, 5, 6}));
    EXPECT_EQ(shadow.bySendImgSize, 1);
    EXPECT_EQ(shadow.bySendMode, 0);
    EXPECT_EQ(shadow.byDailySendTime, 5);
    EXPECT_EQ(shadow.byRemoteInterval, 12);
    EXPECT_EQ(shadow.byRemoteSwitch, 1);
    EXPECT_EQ(state.sSendSet.byRemoteSwitch, 1);
    EXPECT_EQ(FieldText(shadow.szRemotePhoneNum), "13800001111");
    EXPECT_EQ(FieldText(shadow.szRemoteEmail), "remote@example.org");
    // Previous Page writes the shadow, and of the record the remote switch only.
    before.byRemoteSwitch = 1;
    EXPECT_EQ(std::memcmp(&before, &state.sSendSet, sizeof before), 0);

    // The wireless page opens from the shadow and hands it back unchanged.
    state.sSendSet = state.SendSettingsShadow;
    page = std::make_unique<SendPage>(state, host);
    dialog = host.Open(send_page::Template(), *page);
    EXPECT_EQ(dialog->Text(kEmail1), "first@example.org");
    EXPECT_EQ(dialog->Text(kLonDeg), "120");
    EXPECT_EQ(Entry(kLatDir), "N");
    EXPECT_EQ(Entry(kImageSize), "Thumbnail");
    EXPECT_EQ(Entry(kRemoteInterval), "12 Hours");
    EXPECT_EQ(dialog->Text(kRemoteEmail), "remote@example.org");
}

// The phone fields cannot be edited on any method that reaches this page, so a number
// longer than the fields take by typing must go back as the record held it.
TEST_F(SendPageTest, StoredPhoneRecipientsGoBackWhole)
{
    // 22 characters, longer than the phone fields take by typing.
    const std::string longNumber = "+861380000111122223333";
    Prepare(model::kTc5904G);
    SetFieldText(state.sSendSet.szRecp[1], longNumber);
    state.sSendSet.uwRecpLen[1] = static_cast<std::uint16_t>(longNumber.size());
    Open();
    // Generate keeps the long number and its length in the record, and Previous Page then copies
    // both unchanged to the shadow.
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());
    EXPECT_EQ(FieldText(state.sSendSet.szRecp[1]), longNumber);
    EXPECT_EQ(state.sSendSet.uwRecpLen[1], longNumber.size());
    ASSERT_TRUE(dialog->Click(kPreviousPage));
    EXPECT_EQ(FieldText(state.SendSettingsShadow.szRecp[1]), longNumber);
    EXPECT_EQ(state.SendSettingsShadow.uwRecpLen[1], longNumber.size());
}

TEST_F(SendPageTest, PreviousPageStoresRemoteOffFromTheListAlone)
{
    // TC-580-4G: a stored 0 shows Remote Off and goes back as 25.
    Prepare(model::kTc5804G);
    state.sSendSet.byRemoteInterval = 0;
    Open();
    ASSERT_TRUE(dialog->Click(kPreviousPage));
    EXPECT_EQ(state.SendSettingsShadow.byRemoteInterval, kRemoteIntervalOff);
    EXPECT_EQ(state.SendSettingsShadow.byRemoteSwitch, 0);

    // Method Off: remote control goes back off, whatever the list says.
    Prepare(model::kTc5804G);
    // With the method off, the remote switch goes back as 0 even though the interval list still
    // shows a position.
    state.sSendSet.bySendBy = send_by::kOff;
    Open();
    ASSERT_TRUE(dialog->Click(kPreviousPage));
    EXPECT_EQ(state.SendSettingsShadow.byRemoteSwitch, 0);
}

TEST_F(SendPageTest, CloseDropsTheEdits)
{
    Prepare(model::kTc4604G);
    Open();
    // The shadow is captured before editing. Close must leave it byte for byte as it was, and the
    // record must keep Prepare's address and image size 0.
    const SendSettings shadow = state.SendSettingsShadow;
    ASSERT_TRUE(dialog->TypeText(kEmail1, "changed@example.org"));
    ASSERT_TRUE(dialog->Pick(kImageSize, 1));
    dialog->Close();
    EXPECT_TRUE(dialog->IsEnded());
    EXPECT_EQ(static_cast<PageId>(dialog->Result()), PageId::Main);
    EXPECT_EQ(std::memcmp(&shadow, &state.SendSettingsShadow, sizeof shadow), 0);
    EXPECT_EQ(FieldText(state.sSendSet.szRecp[2]), "me@example.org");
    EXPECT_EQ(state.sSendSet.bySendImgSize, 0);
}

}  // namespace

namespace {

// A stored direction byte the lists have no entry for still leaves each list with a
// selection, and the byte is kept until the user picks a direction.
TEST_F(SendPageTest, UnknownDirectionKeepsItsByteWithTheListSelected)
{
    Prepare(model::kTc5904G);
    state.sSendSet.bySendBy = send_by::kCloud;
    state.eFtpEditUse = 1;
    // 5 and 0xFF match no list entry, so both lists open on entry 0 while the record keeps the
    // bytes.
    state.sSendSet.sLongitude.byDirection = 5;
    state.sSendSet.sLatitude.byDirection = 0xFF;
    SetFieldText(state.sSendSet.sOruCloudSet.szAppKey, "owner@example.org");
    SetFieldText(state.sSendSet.sOruCloudSet.szSimCardNum, "13800000000");
    Open();
    EXPECT_EQ(dialog->SelectedEntry(kLonDir), 0);
    EXPECT_EQ(dialog->SelectedEntry(kLatDir), 0);
    ASSERT_TRUE(dialog->Click(kPreviousPage));
    // Previous Page writes the unmatched bytes back unchanged, since the user never picked a
    // direction.
    EXPECT_EQ(state.SendSettingsShadow.sLongitude.byDirection, 5);
    EXPECT_EQ(state.SendSettingsShadow.sLatitude.byDirection, 0xFF);

    state.sSendSet = state.SendSettingsShadow;
    page = std::make_unique<SendPage>(state, host);
    dialog = host.Open(send_page::Template(), *page);
    // Only longitude is picked, so Generate stores its 0, while latitude still carries 0xFF.
    ASSERT_TRUE(dialog->Pick(kLonDir, 0));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(MessageTexts().back(), SuccessText());
    EXPECT_EQ(state.sSendSet.sLongitude.byDirection, 0);
    EXPECT_EQ(state.sSendSet.sLatitude.byDirection, 0xFF);
}

}  // namespace
