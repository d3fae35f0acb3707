// A menu.dat that is there but cannot be taken is said when the page opens, and nothing
// replaces it before the user presses Generate.

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/model_codes.h"
#include "tests/core/faulty_reads.h"
#include "tests/core/test_files.h"
#include "tests/pages/camera/camera_page_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace camera_page;

constexpr std::uint16_t kModel = model::kTc570Wifi;  // family 2: a 68-byte menu.dat
constexpr const char* kFactoryMode = "Video";       // this model's default
constexpr const char* kFileMode = "Camera";         // what the card's file holds
// Ending shared by the notices whose case still lets Generate write; the leading space joins it to
// the first sentence. The folder case carries its own ending instead.
constexpr const char* kReplaced =
    " The page shows the factory settings; Generate will replace the file with the settings shown.";

// What Prepare leaves in the save folder before the page opens: nothing, a valid file for kModel,
// 60 bytes that are not the 68 the model reads, or a folder named menu.dat.
enum class OnCard { Nothing, CardFile, SixtyBytes, Folder };

struct Case {
    const char* name;
    OnCard onCard;
    // When set, the test points state.Files at it, so that one call of the given kind fails with
    // the given errno.
    std::optional<FaultyReads> fault;
    std::string notice;  // "" for none
};

// gtest prints a parameter through PrintTo, so failure output shows the case name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class CameraPageUnreadFile : public CameraPageTest, public ::testing::WithParamInterface<Case> {
protected:
    void Prepare(OnCard onCard)
    {
        const fs::path menuFile = fs::path(folder) / "menu.dat";
        if (onCard == OnCard::CardFile) {
            MenuStore store;
            LoadMenuDefaults(store, Family(kModel), kModel);
            // Mode position 0 differs from the factory default, so seeing "Camera" after Open
            // shows that the file itself was read.
            store.F2.CapMode = 0;
            WriteFile(kModel, store);
        } else if (onCard == OnCard::SixtyBytes) {
            WriteRawFile(menuFile.string(), std::vector<std::uint8_t>(60, 0x5A));
        } else if (onCard == OnCard::Folder) {
            fs::create_directory(menuFile);
        }
    }

    // Every name in the folder with the bytes it holds; a folder holds none.
    std::vector<std::pair<std::string, std::vector<std::uint8_t>>> FolderContent() const
    {
        std::vector<std::pair<std::string, std::vector<std::uint8_t>>> content;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            content.emplace_back(name, entry.is_regular_file() ? ReadRawFile(entry.path().string())
                                                               : std::vector<std::uint8_t>{});
        }
        // directory_iterator yields names in no set order; sorting makes the before and after
        // lists comparable.
        std::sort(content.begin(), content.end());
        return content;
    }
};

TEST_P(CameraPageUnreadFile, IsSaidWhenThePageOpensAndReplacedOnlyByGenerate)
{
    Case c = GetParam();
    Prepare(c.onCard);
    const auto before = FolderContent();
    // c is a local copy that lives to the end of the test, so the pointer into its optional stays
    // valid for both openings.
    if (c.fault) state.Files = &*c.fault;

    Open(kModel);

    if (c.notice.empty()) {
        EXPECT_TRUE(host.Messages().empty());
    } else {
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(host.Messages()[0].caption, "Warning");
        EXPECT_EQ(host.Messages()[0].text, c.notice);
    }
    // The file's mode shows only when a file was there and no notice came: interrupted opens,
    // fstats and reads still end in a read file, while the other failures fall back to the factory
    // mode.
    EXPECT_EQ(Entry(kMode), c.onCard == OnCard::CardFile && c.notice.empty() ? kFileMode : kFactoryMode);
    if (c.fault) {
        // The injected failure was met exactly once during the first Open.
        EXPECT_EQ(c.fault->Hits(), 1);
    }
    Close();
    // Opening and closing alone leave every name and byte in the folder as it was.
    EXPECT_EQ(FolderContent(), before);

    if (c.onCard == OnCard::Folder) return;  // Generate refuses that name, as its own test shows
    Open(kModel);
    // Cleared after Open so that the single expected message is Generate's own.
    host.ClearMessages();
    ASSERT_TRUE(dialog->Click(kGenerate));
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].text, "Generate Success!\r\n" + folder);
    // Generate writes the model's 68-byte file whether the folder held nothing, a 60-byte file or
    // a valid one.
    EXPECT_EQ(fs::file_size(fs::path(folder) / "menu.dat"), 68u);
    EXPECT_EQ(ReadFile(kModel).F2.CapMode, state.Menu.F2.CapMode);
}

// The last argument turns each Case's name into the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, CameraPageUnreadFile,
    ::testing::Values(
        Case{"NoFile", OnCard::Nothing, std::nullopt, ""},
        Case{"AFileOfAnotherSize", OnCard::SixtyBytes, std::nullopt,
             std::string("menu.dat in the save folder was not read: it is 60 bytes long, which is not the size of "
                         "this model's file.") + kReplaced},
        Case{"AReadThatFailsWithEIO", OnCard::CardFile, FaultyReads(FaultyReads::Call::Read, EIO),
             std::string("menu.dat in the save folder could not be read: the system reported \"Input/output "
                         "error\".") + kReplaced},
        Case{"AnOpenThatAPermissionRefuses", OnCard::CardFile, FaultyReads(FaultyReads::Call::Open, EACCES),
             std::string("menu.dat in the save folder was not read: you have no permission to read it.") + kReplaced},
        Case{"AnInterruptedOpen", OnCard::CardFile, FaultyReads(FaultyReads::Call::Open, EINTR), ""},
        Case{"AnInterruptedFstat", OnCard::CardFile, FaultyReads(FaultyReads::Call::Status, EINTR), ""},
        Case{"AnInterruptedRead", OnCard::CardFile, FaultyReads(FaultyReads::Call::Read, EINTR), ""},
        Case{"AFolderNamedLikeTheFile", OnCard::Folder, std::nullopt,
             "menu.dat in the save folder was not read: that name belongs to a folder or a device, not to a file. "
             "The page shows the factory settings. Remove or rename what has that name, so that Generate can "
             "write menu.dat."}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST_F(CameraPageTest, TheUnreadFileNoticeSpeaksChinese)
{
    // A 44-byte file with the Chinese interface: both caption and text come in Chinese, the text
    // carrying the size 44.
    WriteRawFile((fs::path(folder) / "menu.dat").string(), std::vector<std::uint8_t>(44, 0x5A));
    state.UiLanguage = kChinese;
    Open(kModel);
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "警告");
    EXPECT_EQ(host.Messages()[0].text,
              "未能读取保存文件夹中的 menu.dat：该文件有 44 字节，与本型号的设置文件大小不符。"
              "本页显示的是出厂设置，“生成配置”将用本页的设置替换该文件。");
}

// The read-back after a write goes through the same calls: a signal during it is no failure.
TEST_F(CameraPageTest, AnInterruptedReadBackStillConfirmsTheWrite)
{
    for (const FaultyReads::Call call : {FaultyReads::Call::Open, FaultyReads::Call::Status, FaultyReads::Call::Read}) {
        SCOPED_TRACE(NameOf(call));
        // Opened before the fault is installed, so only the calls made during Generate meet it.
        Open(kModel);
        FaultyReads interrupted(call, EINTR);
        state.Files = &interrupted;
        host.ClearMessages();
        ASSERT_TRUE(dialog->Click(kGenerate));
        EXPECT_EQ(interrupted.Hits(), 1);
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].text, "Generate Success!\r\n" + folder);
        Close();
        // interrupted goes out of scope at the end of the iteration, so state must not keep
        // pointing at it.
        state.Files = nullptr;
    }
}

}  // namespace
