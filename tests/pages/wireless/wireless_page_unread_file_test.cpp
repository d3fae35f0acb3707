// A CFG.BIN that is there but cannot be taken is said when the page opens, and nothing
// replaces it while the page is open.

#include <cerrno>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "tests/core/faulty_reads.h"
#include "tests/core/test_files.h"
#include "wireless_page_fixture.h"

using namespace wireless_page;

namespace {

namespace fs = std::filesystem;

// Shared tail of every warning about a file that is there but was not taken.
constexpr const char* kReplaced =
    " The page shows the factory settings; Generate will replace the file with the settings shown.";

// What Prepare puts in the save folder: nothing, a kTc460_4g FTP record, a full kNanoAWifi record
// of the same size, or 100 filler bytes.
enum class OnCard { Nothing, CardFile, OtherModelsFile, HundredBytes };

// One parameter row: a printable name, the card contents, an optional injected failure and the
// exact warning expected.
struct Case {
    const char* name;
    OnCard onCard;
    std::optional<FaultyReads> fault;
    std::string notice;  // "" for none
};

// Lets gtest name a case by its name field in failure output.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class WirelessPageUnreadFile : public WirelessPageTest, public ::testing::WithParamInterface<Case> {
protected:
    void Prepare(OnCard onCard)
    {
        if (onCard == OnCard::CardFile) {
            SendSettings record = DefaultRecord(kTc460_4g);
            record.bySendBy = send_by::kFtp;
            WriteFile(kTc460_4g, record);
        } else if (onCard == OnCard::OtherModelsFile) {
            WriteFile(kNanoAWifi, DefaultRecord(kNanoAWifi));  // the same size, the Wi-Fi flag
        } else if (onCard == OnCard::HundredBytes) {
            WriteRawFile(folder + "/CFG.BIN", std::vector<std::uint8_t>(100, 0x5A));
        }
    }
};

// Opens kTc460_4g over each prepared folder. It checks that there is one warning or none, which
// method was loaded, and that afterwards the folder holds the same file byte for byte, or no file.
TEST_P(WirelessPageUnreadFile, IsSaidWhenThePageOpensAndLeftAsItWas)
{
    Case c = GetParam();
    Prepare(c.onCard);
    const bool present = c.onCard != OnCard::Nothing;
    const std::vector<std::uint8_t> before = present ? ReadRawFile(folder + "/CFG.BIN") : std::vector<std::uint8_t>{};
    // state.Files then routes file calls through the fault, which lives in c for the rest of the
    // test.
    if (c.fault) state.Files = &*c.fault;

    Open(kTc460_4g);

    if (c.notice.empty()) {
        EXPECT_TRUE(host.Messages().empty());
    } else {
        ASSERT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(host.Messages()[0].kind, platform::MessageKind::Warning);
        EXPECT_EQ(host.Messages()[0].caption, "Warning");
        EXPECT_EQ(host.Messages()[0].text, c.notice);
    }
    // FTP shows only when the card's FTP record was actually taken; every rejected or failing case
    // falls back to the Email default.
    EXPECT_EQ(Entry(kSendMethod), c.onCard == OnCard::CardFile && c.notice.empty() ? "FTP" : "Email");
    if (c.fault) {
        // The fault fires exactly once; in the EINTR cases FTP still loads, so one interruption
        // does not lose the file.
        EXPECT_EQ(c.fault->Hits(), 1);
    }
    dialog->Close();
    EXPECT_EQ(fs::exists(folder + "/CFG.BIN"), present);
    if (present) {
        EXPECT_EQ(ReadRawFile(folder + "/CFG.BIN"), before);
    }
    // Counting the folder's entries catches any extra file the opening or closing left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), present ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WirelessPageUnreadFile,
    ::testing::Values(
        Case{"NoFile", OnCard::Nothing, std::nullopt, ""},
        Case{"AFileOfAnotherSize", OnCard::HundredBytes, std::nullopt,
             std::string("CFG.BIN in the save folder was not read: it is 100 bytes long, which is not the size of "
                         "this model's file.") + kReplaced},
        Case{"AnotherModelsFile", OnCard::OtherModelsFile, std::nullopt,
             std::string("CFG.BIN in the save folder was not read: it was made for another camera model.") +
                 kReplaced},
        Case{"AReadThatFailsWithEIO", OnCard::CardFile, FaultyReads(FaultyReads::Call::Read, EIO),
             std::string("CFG.BIN in the save folder could not be read: the system reported \"Input/output "
                         "error\".") + kReplaced},
        Case{"AnFstatThatFailsWithEIO", OnCard::CardFile, FaultyReads(FaultyReads::Call::Status, EIO),
             std::string("CFG.BIN in the save folder could not be read: the system reported \"Input/output "
                         "error\".") + kReplaced},
        Case{"AnInterruptedOpen", OnCard::CardFile, FaultyReads(FaultyReads::Call::Open, EINTR), ""},
        Case{"AnInterruptedFstat", OnCard::CardFile, FaultyReads(FaultyReads::Call::Status, EINTR), ""},
        Case{"AnInterruptedRead", OnCard::CardFile, FaultyReads(FaultyReads::Call::Read, EINTR), ""}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A later opening continues from memory and says nothing again.
TEST_F(WirelessPageTest, TheUnreadFileIsSaidOnlyOnTheFirstOpening)
{
    // 100 bytes is not this model's size, giving one warning at the first opening; after closing
    // and clearing the messages, a second Open must stay silent.
    WriteRawFile(folder + "/CFG.BIN", std::vector<std::uint8_t>(100, 0x5A));
    Open(kTc460_4g);
    ASSERT_EQ(host.Messages().size(), 1u);
    dialog->Close();
    host.ClearMessages();
    Open(kTc460_4g);
    EXPECT_TRUE(host.Messages().empty());
}

}  // namespace
