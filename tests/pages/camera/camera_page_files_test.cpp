/*
 * Tests what the camera page writes to menu.dat in the save folder and reads from it. Generate and
 * Default each write the file and report it with one notice, or with a warning when the write
 * fails. The tests read the file back through the fixture and check its marker fields, the value
 * encoding, the 44-byte record of an unnamed slot and the messages in both interface languages. A
 * model's file is read once per run, and a file of another family gives the model's defaults. A
 * folder that cannot take the file, a path too long for the temporary file and a card that fills
 * up must each leave the old file unchanged and say why.
 */
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "core/model_codes.h"
#include "tests/core/test_files.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace camera_page;

// Reads a whole file as raw bytes so a test can prove it unchanged; a file that cannot be opened
// gives an empty vector.
std::vector<char> FileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST_F(CameraPageTest, GenerateAndDefaultMarkTheFileTheirOwnWay)
{
    Open(model::kNanoB);
    // Generate and Default mark NANO-B's F1 Flag differently, 0x8081 and 0x8082, and the mark
    // switches back with each click.
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(ReadFile(model::kNanoB).F1.Flag, 0x8081);
    ASSERT_TRUE(dialog->Click(kDefault));
    EXPECT_EQ(ReadFile(model::kNanoB).F1.Flag, 0x8082);
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(ReadFile(model::kNanoB).F1.Flag, 0x8081);

    Open(model::kTc4604G);
    ASSERT_TRUE(dialog->Click(kGenerate));
    // For TC-4604G the mark is in F2: Reset is 0 after Generate and 1 after Default, while Flag1
    // holds 0x8083.
    EXPECT_EQ(ReadFile(model::kTc4604G).F2.Reset, 0);
    EXPECT_EQ(ReadFile(model::kTc4604G).F2.Flag1, 0x8083);
    ASSERT_TRUE(dialog->Click(kDefault));
    EXPECT_EQ(ReadFile(model::kTc4604G).F2.Reset, 1);
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(ReadFile(model::kTc4604G).F2.Reset, 0);

    // Each of the six clicks gave one notice, with the save folder after a line break.
    ASSERT_EQ(host.Messages().size(), 6u);
    EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Notice);
    EXPECT_EQ(host.Messages()[0].caption, "Notice");
    EXPECT_EQ(host.Messages()[0].text, "Generate Success!\r\n" + folder);
    EXPECT_EQ(host.Messages()[1].text, "Default setting and generate success!\r\n" + folder);
}

// A slot without a model opens the older layout and writes the 44-byte record.
TEST_F(CameraPageTest, UnnamedSlotUsesTheOldLayoutAndItsRecord)
{
    // Open uses only the low byte, 0x0C, to select the model.
    constexpr std::uint16_t kUnnamedSlot = 0x020C;
    Open(kUnnamedSlot);
    EXPECT_EQ(dialog->TemplateId(), kTemplateDefault);
    EXPECT_EQ(Entry(kPhotoSize), "10 MP");
    EXPECT_EQ(Entry(kLanguage), "English");
    EXPECT_EQ(Entry(kTimeLapse), "Off");
    EXPECT_EQ(Entry(kVideoLength), "10");

    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(fs::file_size(folder + "/menu.dat"), 44u);
    const MenuRecordF0 written = ReadFile(kUnnamedSlot).F0;
    EXPECT_EQ(written.Flag, 0x8080);
    EXPECT_EQ(written.Language, 2);
    EXPECT_EQ(written.TimeLapse, 1);
    // The stored bytes are not the shown texts: a video length shown as "10" is stored as 9.
    EXPECT_EQ(written.VideoLen, 9);
    EXPECT_EQ(written.Constant, 0x8F);
    EXPECT_EQ(host.Messages().size(), 1u);
}

TEST_F(CameraPageTest, SuccessNoticesSpeakChinese)
{
    state.UiLanguage = kChinese;
    Open(model::kTc580);
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_TRUE(dialog->Click(kDefault));
    ASSERT_EQ(host.Messages().size(), 2u);
    EXPECT_EQ(host.Messages()[0].caption, "通知");
    // The save folder still follows the line break in the Chinese texts.
    EXPECT_EQ(host.Messages()[0].text, "成功生成配置文件!\r\n" + folder);
    EXPECT_EQ(host.Messages()[1].text, "出厂设置完成，成功生成配置文件!\r\n" + folder);
}

TEST_F(CameraPageTest, GenerateWritesThePageAsShown)
{
    Open(model::kTc580);
    ASSERT_TRUE(dialog->Pick(kMode, 1));
    // Unit 0 is seconds, so position 30 is stored as 0x80 + 30, the high bit marking seconds.
    ASSERT_TRUE(dialog->Pick(kIntervalUnit, 0));
    ASSERT_TRUE(dialog->Pick(kIntervalValue, 30));
    ASSERT_TRUE(dialog->Pick(kSerialNumber, 1));
    ASSERT_TRUE(dialog->Pick(kSerialChar2, 35));
    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 20));
    ASSERT_TRUE(dialog->Click(kGenerate));
    const MenuStore file = ReadFile(model::kTc580);
    EXPECT_EQ(file.F2.CapMode, 1);
    EXPECT_EQ(file.F2.PirInterval, 0x80 + 30);
    EXPECT_EQ(file.F2.SerialNum, 1);
    EXPECT_EQ(file.F2.SerialChar2, 35);
    // Auto is the opening mode, so the clock fields come from the PC time. TimeZoneIndex lies in
    // the store outside the F2 record.
    EXPECT_EQ(file.F2.ClockYear, 2024);
    EXPECT_EQ(file.F2.ClockSecond, 9);
    EXPECT_EQ(file.F2.Exposure, 2);
    EXPECT_EQ(file.F2.TvSystem, 0xFF);
    EXPECT_EQ(file.TimeZoneIndex, 20);
}

TEST_F(CameraPageTest, DefaultResetsThePageButKeepsZoneAndClockTexts)
{
    Open(model::kTc580);
    ASSERT_TRUE(dialog->Pick(kMode, 0));
    ASSERT_TRUE(dialog->Pick(kIntervalUnit, 0));
    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 5));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_TRUE(dialog->Pick(kZoneOrSound, 9));  // not yet stored: Default shows the stored zone
    ASSERT_TRUE(dialog->Pick(kTimer1, 1));
    ASSERT_TRUE(dialog->Click(kDefault));
    // After Default the mode is Video+Snapshot and the interval is 1 minute with 60 entries, and
    // the Timer1 hours are disabled. The zone shown is the file's position 5, UTC-07, rather than
    // the unsaved 9, and the clock edits still show 2024.
    EXPECT_EQ(Entry(kMode), "Video+Snapshot");
    EXPECT_EQ(Entry(kIntervalUnit), "Min");
    EXPECT_EQ(Entry(kIntervalValue), "1");
    EXPECT_EQ(dialog->EntryCount(kIntervalValue), 60);
    EXPECT_EQ(dialog->EntryCount(kMode), 3);
    EXPECT_FALSE(dialog->IsEnabled(kTimer1StartHour));
    EXPECT_EQ(Entry(kZoneOrSound), "UTC-07");
    EXPECT_EQ(dialog->Text(kYear), "2024");
    const MenuStore file = ReadFile(model::kTc580);
    EXPECT_EQ(file.F2.CapMode, 2);
    EXPECT_EQ(file.F2.VideoLen, 10);
    EXPECT_EQ(file.F2.ClockYear, 2024);
    EXPECT_EQ(file.TimeZoneIndex, 5);
}

TEST_F(CameraPageTest, MenuFileIsReadOncePerModelInARun)
{
    MenuStore store;
    LoadMenuDefaults(store, 2, model::kTc460);
    store.F2.CapMode = 1;
    WriteFile(model::kTc460, store);
    Open(model::kTc460);
    EXPECT_EQ(Entry(kMode), "Video");
    Close();

    // The second write is not seen: TC-460 was already read in this run, and its record is kept in
    // state.
    store.F2.CapMode = 2;
    WriteFile(model::kTc460, store);
    Open(model::kTc460);
    EXPECT_EQ(Entry(kMode), "Video");
    Close();

    Open(model::kTc4604G);  // first opening of another model of the family reads the file
    // The other model sees CapMode 2 from the second write, shown as Camera+Video.
    EXPECT_EQ(Entry(kMode), "Camera+Video");
}

// Each model's video length is checked against its own list: the TC-580 models list 60
// seconds at position 60, the others end at position 59 (60 seconds) and keep 10 seconds
// at position 9.
TEST_F(CameraPageTest, OpeningAFileResetsSetClockAndOverlongVideoLength)
{
    struct Case {
        std::uint16_t model;
        std::uint8_t stored;
        std::uint8_t kept;
        const char* shown;
    };
    for (const Case& c : {Case{model::kTc580, 60, 60, "60"}, Case{model::kTc5804G, 61, 10, "10"},
                          Case{model::kTc460, 59, 59, "60"}, Case{model::kTc460, 60, 9, "10"},
                          Case{model::kNanoB, 60, 9, "10"}}) {
        SCOPED_TRACE(c.shown);
        // A fresh state per case makes the model count as not yet read, so Open reads the prepared
        // file.
        state = AppState{};
        state.SaveFolder = folder;
        MenuStore store;
        LoadMenuDefaults(store, Family(c.model), c.model);
        // Both records get the same video length and SetClock 2, Off, whichever record the model
        // uses.
        store.F2.VideoLen = store.F1.VideoLen = c.stored;
        store.F2.SetClock = store.F1.SetClock = 2;
        WriteFile(c.model, store);
        Open(c.model);
        // Worked cases: TC-580 keeps 60 and shows "60", and TC-5804G's 61 becomes 10. TC-460 keeps
        // 59 and shows "60", one more than the position. TC-460 and NANO-B turn 60 into 9, shown
        // as "10".
        EXPECT_EQ(c.model == model::kNanoB ? state.Menu.F1.VideoLen : state.Menu.F2.VideoLen, c.kept);
        EXPECT_EQ(Entry(kVideoLength), c.shown);
        // Off read from the file opens as Auto, so the hour edit shows the PC hour 07.
        EXPECT_EQ(Entry(kSetClock), "Auto");
        EXPECT_EQ(dialog->Text(kHour), "07");
    }
}

TEST_F(CameraPageTest, MissingOrForeignFileGivesTheDefaults)
{
    MenuStore store;
    LoadMenuDefaults(store, 1, model::kNanoB);
    store.F1.CapMode = 1;
    WriteFile(model::kNanoB, store);  // 60 bytes: not a family-2 file
    // The 60-byte file is refused, so the page shows TC-570-WIFI's own defaults rather than the
    // file's CapMode 1.
    Open(model::kTc570Wifi);
    EXPECT_EQ(Entry(kMode), "Video");  // TC-570-WIFI's own default
    EXPECT_EQ(Entry(kIntervalUnit), "Sec");
    EXPECT_EQ(Entry(kIntervalValue), "10");
}

// NANO-B's language byte holds the list position: what is picked comes back the same.
TEST_F(CameraPageTest, NanoBLanguageSurvivesTheFileRoundTrip)
{
    Open(model::kNanoB);
    EXPECT_EQ(Entry(kLanguage), "English");
    ASSERT_TRUE(dialog->Pick(kLanguage, 2));
    ASSERT_TRUE(dialog->Click(kGenerate));
    EXPECT_EQ(ReadFile(model::kNanoB).F1.Language, 2);

    // A fresh state makes this opening read menu.dat, so French comes from position 2 in the file.
    state = AppState{};
    state.SaveFolder = folder;
    Open(model::kNanoB);
    EXPECT_EQ(Entry(kLanguage), "French");
}

TEST_F(CameraPageTest, AFolderThatCannotTakeTheFileIsSaidAndLeavesTheOldFile)
{
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Click(kGenerate));
    const std::vector<char> before = FileBytes(fs::path(folder) / "menu.dat");
    // The first unusable folder lies beneath a plain file, and the second beneath a folder that
    // does not exist.
    std::ofstream(fs::path(folder) / "plain-file") << "x";
    host.ClearMessages();

    for (const fs::path& unusable : {fs::path(folder) / "plain-file" / "card", fs::path(folder) / "missing" / "card"}) {
        state.SaveFolder = unusable.string();
        ASSERT_TRUE(dialog->Pick(kMode, 2));
        ASSERT_TRUE(dialog->Click(kGenerate));
        ASSERT_TRUE(dialog->Click(kDefault));
        // Generate and Default each give one warning.
        ASSERT_EQ(host.Messages().size(), 2u);
        for (const platform::HeadlessHost::Message& message : host.Messages()) {
            EXPECT_EQ(message.kind, platform::MessageKind::Warning);
            EXPECT_EQ(message.caption, "Warning");
            EXPECT_EQ(message.text.rfind("menu.dat was not written: ", 0), 0u) << message.text;
        }
        host.ClearMessages();
    }
    // The earlier file keeps its bytes, and the folder holds only menu.dat and plain-file, so
    // nothing was created or left behind.
    EXPECT_EQ(FileBytes(fs::path(folder) / "menu.dat"), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2);
}

#if !defined(_WIN32)  // Linux's PATH_MAX; Windows writes such a folder through its long paths
// A folder whose path leaves room for menu.dat but not for the temporary file beside it:
// the write fails while the old file there stays readable. The page must neither report
// that old file as generated nor replace the user's edits with it, and says why.
TEST_F(CameraPageTest, FailedWriteIsNotReportedThroughAnOlderFile)
{
    constexpr std::size_t kPathMax = 4096;
    constexpr std::size_t kFolderLength = kPathMax - 14;  // "/menu.dat" fits, "/.menu.dat.XXXXXX" does not
    // Components of 200 'd's are added while more than 250 characters would remain, which keeps
    // every name under Linux's 255-byte name limit. The last 'e' component fills the path to
    // exactly 4082 characters.
    fs::path deep = folder;
    while (kFolderLength - deep.string().size() - 1 > 250) deep /= std::string(200, 'd');
    deep /= std::string(kFolderLength - deep.string().size() - 1, 'e');
    // At 4082 characters, "/menu.dat" brings the path to 4091, under 4096, and "/.menu.dat.XXXXXX"
    // brings it to 4099, over 4096.
    ASSERT_EQ(deep.string().size(), kFolderLength);
    fs::create_directories(deep);

    MenuStore store;
    LoadMenuDefaults(store, 2, model::kTc460);
    WriteFile(model::kTc460, store);
    // A 68-byte file of TC-460's defaults is moved into the deep folder as the older file.
    fs::rename(fs::path(folder) / "menu.dat", deep / "menu.dat");
    const std::vector<char> before = FileBytes(deep / "menu.dat");
    ASSERT_EQ(before.size(), 68u);

    state.SaveFolder = deep.string();
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Pick(kMode, 1));
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(host.Messages()[0].text.rfind("menu.dat was not written: ", 0), 0u) << host.Messages()[0].text;
    // The failed write leaves the user's pick, CapMode 1, in state instead of loading the old
    // file.
    EXPECT_EQ(state.Menu.F2.CapMode, 1);
    EXPECT_EQ(FileBytes(deep / "menu.dat"), before);
}
#endif

#if !defined(_WIN32)  // a full card is played with a POSIX file size limit
// A card that takes only part of the file: the warning names the file and the reason,
// and the earlier menu.dat stays whole.
TEST_F(CameraPageTest, AWriteCutShortIsSaidWithItsReason)
{
    Open(model::kTc460);
    ASSERT_TRUE(dialog->Click(kGenerate));
    const std::vector<char> before = FileBytes(fs::path(folder) / "menu.dat");
    host.ClearMessages();
    ASSERT_TRUE(dialog->Pick(kMode, 2));
    {
        // The size limit holds only inside this block, so Generate has room for 10 bytes and the
        // limit ends before the checks.
        const FileSizeLimit limit(10);
        dialog->Click(kGenerate);
    }
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
    EXPECT_EQ(host.Messages()[0].text, "menu.dat was not written: the card is full. Free some space and try again. "
                                       "The settings already on the card were not changed.");
    EXPECT_EQ(FileBytes(fs::path(folder) / "menu.dat"), before);
    // Only menu.dat remains in the folder, so no partial or temporary file was left.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}
#endif

TEST_F(CameraPageTest, BrowseSetsTheFolderUnlessCancelled)
{
    Open(model::kTc460);
    host.QueueFolderAnswer(std::string("/media/card"));
    // Each Browse click takes the next queued answer of the host's folder picker, and a chosen
    // folder updates both state and the box.
    ASSERT_TRUE(dialog->Click(kBrowse));
    EXPECT_EQ(state.SaveFolder, "/media/card");
    EXPECT_EQ(dialog->Text(kSaveFolder), "/media/card");

    // A cancelled picker, given as nullopt, leaves the folder unchanged, though the picker was
    // still called.
    host.QueueFolderAnswer(std::nullopt);
    ASSERT_TRUE(dialog->Click(kBrowse));
    EXPECT_EQ(state.SaveFolder, "/media/card");
    EXPECT_EQ(host.FolderPickerCalls(), 2);

    // A folder the user picked is taken however deep it lies.
    const std::string deep = "/media/card/" + std::string(300, 'p');
    host.QueueFolderAnswer(deep);
    ASSERT_TRUE(dialog->Click(kBrowse));
    EXPECT_EQ(state.SaveFolder, deep);
    EXPECT_EQ(dialog->Text(kSaveFolder), deep);

    // The folder box only shows the folder: typing there would be silently ignored.
    EXPECT_FALSE(dialog->TypeText(kSaveFolder, "/elsewhere"));
    EXPECT_TRUE(dialog->ControlState(kSaveFolder).readOnly);
    EXPECT_EQ(dialog->Text(kSaveFolder), deep);
}

}  // namespace
