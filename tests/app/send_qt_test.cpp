/*
 * Drives the Qt program through the main page, the wireless page, the GPS mailbox page on models
 * that have one, and the send page. It keeps a deque of steps, and PlayWalk takes one step each
 * time a page is shown. Each step first checks that the shown page is the one it expects. On the
 * send page it checks the caption, the coordinate section, the layout and the accessible names,
 * and saves a screenshot. It then generates, goes back and returns, and checks that the edited
 * address survived. After navigation ends it checks that every step was used, that the fixture's
 * messages hold one success line, and that the unscrambled CFG.BIN has the row's size and flag.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>

#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "tests/app/qt_walk.h"
#include "core/app_state.h"
#include "core/scramble.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/main_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"

namespace {

// Positions in the main page's language list; kCloudPosition is the position CloudWithOutbox picks
// in the wireless page's send method list.
constexpr int kChineseEntry = 0;
constexpr int kEnglishEntry = 1;
constexpr int kCloudPosition = 3;

// In the real font: the sections keep their order without touching, every shown control
// lies inside the page and inside its section, and no one-line text is cut.
void ExpectLaidOutCleanly(QDialog& window)
{
    using namespace send_page;
    // The seven sections in top-to-bottom order; the loop expects them on screen in this order.
    const int sections[] = {kDestinationGroup, kCoordinateGroup, kImageSizeGroup, kMaxSendGroup,
                            kSendModeGroup,    kRemoteGroup,     kSavePathGroup};
    // Bottom edge of the last shown section; starting at 0, the first shown section only needs a
    // top that is not negative.
    int bottom = 0;
    for (int id : sections) {
        const QWidget* group = window.findChild<QWidget*>(QString::number(id));
        // A hidden section leaves bottom unchanged, so the next shown section is compared with the
        // last shown one.
        if (group->isHidden()) continue;
        // Two of the template's sections share an edge; rounding may put it on one pixel row.
        EXPECT_GE(group->geometry().top(), bottom) << id;
        bottom = group->geometry().bottom();
        // Every other shown direct child that reaches into this section must lie wholly inside it;
        // group boxes are left out because sections may lie on them.
        for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child == group || child->isHidden() || qobject_cast<const QGroupBox*>(child)) continue;
            const QRect rect = child->geometry();
            // The comparisons are strict, so a control that only touches a section's edge does not
            // count as overlapping it.
            const bool overlaps = rect.bottom() > group->geometry().top() && rect.top() < group->geometry().bottom() &&
                                  rect.left() < group->geometry().right() && rect.right() > group->geometry().left();
            if (overlaps) {
                EXPECT_TRUE(group->geometry().contains(rect)) << child->objectName().toStdString();
            }
        }
    }
    // Second pass over all shown direct children: each must fit in the window, and one-line labels
    // and buttons must be at least as wide as their size hint.
    for (const QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (child->isHidden()) continue;
        const std::string name = child->objectName().toStdString();
        EXPECT_TRUE(window.rect().contains(child->geometry())) << name;
        const auto* label = qobject_cast<const QLabel*>(child);
        // Word-wrapped labels are left out because they can fold their text over several lines, so
        // their width hint is no test of cut text.
        if ((label && !label->wordWrap()) || qobject_cast<const QAbstractButton*>(child)) {
            EXPECT_LE(child->sizeHint().width(), child->width()) << name;
        }
    }
}

// Every shown edit and list has a name for a screen reader.
void ExpectFieldsNamed(QDialog& window)
{
    using namespace send_page;
    // Every template control must exist as a widget named by its numeric id; the ASSERT leaves the
    // function at the first missing one.
    for (const platform::ControlTemplate& control : Template().controls) {
        const auto* widget = window.findChild<QWidget*>(QString::number(control.id));
        ASSERT_NE(widget, nullptr) << control.id;
        // Only edits and drop-downs need an accessible name, and only while they are shown.
        const bool field = control.kind == platform::ControlKind::Edit || control.kind == platform::ControlKind::DropDown;
        if (field && !widget->isHidden()) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << control.id;
        }
    }
    // A field beside or under its label is that label's buddy.
    const std::pair<int, int> pairs[] = {{kImageSizeLabel, kImageSize}, {kRemoteIntervalLabel, kRemoteInterval},
                                         {kSendModeLabel, kSendMode},   {kEmail1Label, kEmail1},
                                         {kPhone2Label, kPhone2},       {kRemoteEmailLabel, kRemoteEmail}};
    // Each label's buddy must be exactly the field widget paired with it.
    for (const auto& [label, field] : pairs) {
        EXPECT_EQ(window.findChild<QLabel*>(QString::number(label))->buddy(),
                  window.findChild<QWidget*>(QString::number(field)))
            << label;
    }
}

// Reads the whole file and unscrambles it in place; a missing file reads as no bytes, so the size
// assertion reports it.
std::vector<std::uint8_t> PlainFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    UnscrambleBytes(bytes.data(), static_cast<int>(bytes.size()));
    return bytes;
}

// One parameter row: the model list slot and language list entry to pick, the steps for the
// wireless page and the GPS page, and the expected CFG.BIN size and flag. The screenshot name also
// gives the test its name.
struct Walk {
    int modelSlot;
    int languageEntry;
    const char* screenshot;
    Step fillWireless;
    Step gpsPage;  // empty for models without the mailbox
    std::size_t fileSize;
    // Compared with bytes 12 and 13 of the plain file, read as a little-endian 16-bit number.
    std::uint16_t structFlag;
    bool coordinatesShown;
};

// Fills the four outbox fields that every row's wireless step uses.
void FillOutbox(QDialog& window, platform::Dialog&)
{
    using namespace wireless_page;
    Type(window, kOutboxServer, "smtp.example.org");
    Type(window, kOutboxPort, "25");
    Type(window, kOutboxAddress, "camera@example.org");
    Type(window, kOutboxPassword, "secret");
}

// Clicking OK last is what ends the GPS page, so that its step returns control to the wireless
// page.
void FillGpsMailbox(QDialog& window, platform::Dialog&)
{
    using namespace gps_mailbox_page;
    Type(window, kServer, "smtp.gps.example.org");
    Type(window, kPort, "587");
    Type(window, kAddress, "gps@example.org");
    Type(window, kPassword, "pw");
    Type(window, kInboxAddress, "where@example.org");
    Click(window, kOk);
}

// Main page → Wireless Setup → (GPS page) → Next Page → send page: Generate, Previous
// Page, Next Page, the edits kept, close → main page → exit; on the offscreen platform.
class SendWalkTest : public QtWalkFixture<::testing::TestWithParam<Walk>> {
protected:
    // A step for the page expected next; another page is closed at once, so that a
    // walk gone wrong fails instead of waiting for a user.
    static Step Expecting(int templateId, Step step)
    {
        // templateId and step are captured by value, so the returned step stays valid after Then
        // or Next returns.
        return [templateId, step](QDialog& window, platform::Dialog& dialog) {
            if (dialog.TemplateId() == templateId) {
                step(window, dialog);
            } else {
                ADD_FAILURE() << "page " << dialog.TemplateId() << " where " << templateId << " was expected";
                window.close();
            }
        };
    }
    // Then appends a step for a later page. Next puts a step at the front, for a page that the
    // current step is about to open, ahead of any page queued already.
    void Then(int templateId, Step step) { steps.push_back(Expecting(templateId, std::move(step))); }
    void Next(int templateId, Step step) { steps.push_front(Expecting(templateId, std::move(step))); }

    // The test expects this deque to be empty after navigation, so every planned page must have
    // been shown.
    std::deque<Step> steps;
};

TEST_P(SendWalkTest, GenerateGoBackAndClose)
{
    // The steps capture walk and chinese by reference; that is sound because they all run inside
    // RunNavigation, before the test body returns.
    const Walk& walk = GetParam();
    const bool chinese = walk.languageEntry == kChineseEntry;
    Then(main_page::kTemplateId, [&](QDialog& window, platform::Dialog&) {
        Pick(window, main_page::kLanguageList, walk.languageEntry);
        Pick(window, main_page::kGroup2ModelList, walk.modelSlot);
        Click(window, main_page::kWirelessSetupButton);
    });
    // On a model with the mailbox, Next Page shows the GPS page again before the send page, so a
    // second GPS step is queued in front first.
    const auto nextPage = [&](QDialog& window, platform::Dialog& dialog) {
        if (walk.gpsPage) Next(gps_mailbox_page::kTemplateId, walk.gpsPage);
        Click(window, wireless_page::kNextPage);
        // Next Page must have ended the wireless dialog; its caption labels the failure.
        EXPECT_TRUE(static_cast<platform::qt::QtDialog&>(window).HasEnded()) << dialog.Caption();
    };
    Then(wireless_page::kTemplateId, [&](QDialog& window, platform::Dialog& dialog) {
        walk.fillWireless(window, dialog);
        // The GPS page opens over the wireless page, so its step is queued at the front before the
        // button is clicked.
        if (walk.gpsPage) {
            Next(gps_mailbox_page::kTemplateId, walk.gpsPage);
            Click(window, wireless_page::kGpsMailbox);
        }
        nextPage(window, dialog);
    });
    // The first visit to the send page, where all the page checks run.
    Then(send_page::kTemplateId, [&](QDialog& window, platform::Dialog& dialog) {
        EXPECT_EQ(dialog.Caption(), chinese ? "发送设置" : "Send Settings");
        EXPECT_EQ(dialog.IsShown(send_page::kCoordinateGroup), walk.coordinatesShown);
        // The address is typed only where the field is enabled, and it is checked only under the
        // same condition on the second visit.
        if (dialog.IsEnabled(send_page::kEmail1)) Type(window, send_page::kEmail1, "me@example.org");
        SaveScreenshot(window, walk.screenshot);
        ExpectLaidOutCleanly(window);
        ExpectFieldsNamed(window);
        Click(window, send_page::kGenerate);
        Click(window, send_page::kPreviousPage);
    });
    Then(wireless_page::kTemplateId, nextPage);
    // The second visit to the send page: the typed address must have been kept across the round
    // trip. Closing it returns to the main page.
    Then(send_page::kTemplateId, [&](QDialog& window, platform::Dialog& dialog) {
        if (dialog.IsEnabled(send_page::kEmail1)) {
            EXPECT_EQ(dialog.Text(send_page::kEmail1), "me@example.org");
        }
        window.close();
    });
    // Closing the main page ends the program, so RunNavigation returns.
    Then(main_page::kTemplateId, [](QDialog& window, platform::Dialog&) { window.close(); });
    PlayWalk(host, steps);

    EXPECT_EQ(RunNavigation(state, host), 0);
    EXPECT_TRUE(steps.empty());
    // Exactly one message: the success text in the walk's language, a newline, then the card
    // folder's path. A second Generate or an error would add another.
    EXPECT_EQ(messages, std::vector<std::string>{(chinese ? "成功生成配置文件!\n" : "Generate Success!\n") +
                                                 folder.path().toStdString()});
    const std::vector<std::uint8_t> file = PlainFile(folder.path().toStdString() + "/CFG.BIN");
    ASSERT_EQ(file.size(), walk.fileSize);
    // << binds tighter than |, so this is file[12] + 256 * file[13]. For example, 22 needs bytes
    // 22 and 0, and 8192 needs bytes 0 and 32.
    EXPECT_EQ(file[12] | file[13] << 8, walk.structFlag);
}

// Picks the send method at kCloudPosition, fills the two FTP fields the walk uses, then the
// outbox.
void CloudWithOutbox(QDialog& window, platform::Dialog& dialog)
{
    Pick(window, wireless_page::kSendMethod, kCloudPosition);
    Type(window, wireless_page::kFtpServer, "owner@example.org");
    Type(window, wireless_page::kFtpUser, "13800000000");
    FillOutbox(window, dialog);
}

// Fills the network account and password before the outbox.
void WifiNetwork(QDialog& window, platform::Dialog& dialog)
{
    Type(window, wireless_page::kNetAccount, "farm-wifi");
    Type(window, wireless_page::kNetPassword, "hunter22");
    FillOutbox(window, dialog);
}

// Four models in both languages. Only slot 6 has a GPS step and writes 1500 bytes; only slot 8
// expects the coordinate section to be shown.
INSTANTIATE_TEST_SUITE_P(
    Models, SendWalkTest,
    ::testing::Values(Walk{4, kEnglishEntry, "send_tc460_4g_en.png", FillOutbox, nullptr, 1320, 22, false},
                      Walk{4, kChineseEntry, "send_tc460_4g_zh.png", FillOutbox, nullptr, 1320, 22, false},
                      Walk{6, kEnglishEntry, "send_tc580_4g_en.png", FillOutbox, FillGpsMailbox, 1500, 23, false},
                      Walk{6, kChineseEntry, "send_tc580_4g_zh.png", FillOutbox, FillGpsMailbox, 1500, 23, false},
                      Walk{2, kEnglishEntry, "send_nano_a_wifi_en.png", WifiNetwork, nullptr, 1320, 8192, false},
                      Walk{2, kChineseEntry, "send_nano_a_wifi_zh.png", WifiNetwork, nullptr, 1320, 8192, false},
                      Walk{8, kEnglishEntry, "send_tc590_4g_cloud_en.png", CloudWithOutbox, nullptr, 1320, 22, true},
                      Walk{8, kChineseEntry, "send_tc590_4g_cloud_zh.png", CloudWithOutbox, nullptr, 1320, 22, true}),
    [](const ::testing::TestParamInfo<Walk>& info) {
        // Each test is named after its screenshot, cut before the first dot, so the names differ
        // as the picture files do.
        const std::string screenshot = info.param.screenshot;
        return screenshot.substr(0, screenshot.find('.'));
    });

}  // namespace
