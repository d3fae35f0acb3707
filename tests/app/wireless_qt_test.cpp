#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/navigation.h"
#include "tests/app/qt_walk.h"
#include "core/app_state.h"
#include "core/fixed_text.h"
#include "core/model_codes.h"
#include "platform/qt/qt_dialog.h"
#include "platform/qt/qt_host.h"
#include "resources/templates/gps_mailbox_template.h"
#include "resources/templates/main_page_template.h"
#include "resources/templates/send_page_template.h"
#include "resources/templates/wireless_page_template.h"

namespace {

constexpr int kNanoAWifiSlot = 2;
constexpr int kTc580_4gSlot = 6;

bool IsEnded(QDialog& window) { return static_cast<platform::qt::QtDialog&>(window).HasEnded(); }

// Every visible field has a name a screen reader announces, and a drop-down that stands
// under or beside a label is that label's buddy.
void ExpectFieldsNamed(QDialog& window, const platform::DialogTemplate& pageTemplate)
{
    using platform::ControlKind;
    for (const platform::ControlTemplate& control : pageTemplate.controls) {
        const auto* widget = window.findChild<QWidget*>(QString::number(control.id));
        ASSERT_NE(widget, nullptr) << control.id;
        if (widget->isHidden() || (control.kind != ControlKind::Edit && control.kind != ControlKind::DropDown)) continue;
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << control.id;
    }
}

QWidget* BuddyOf(QDialog& window, int labelId)
{
    return window.findChild<QLabel*>(QString::number(labelId))->buddy();
}

// Main page → Wireless Setup on TC-580-4G → GPS page → OK → Next Page, then the page in
// Chinese and the Wi-Fi model's page in both languages, on the offscreen platform.
using WirelessWalkTest = QtWalkFixture<::testing::Test>;

TEST_F(WirelessWalkTest, MainPageToWirelessPageToGpsPageAndOn)
{
    using namespace wireless_page;
    const auto mainPage = [](Step step) {
        return [step](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), main_page::kTemplateId);
            step(window, dialog);
        };
    };
    const auto openWireless = [](int slot, int language) {
        return [=](QDialog& window, platform::Dialog&) {
            Pick(window, main_page::kLanguageList, language);
            Pick(window, main_page::kGroup2ModelList, slot);
            Click(window, main_page::kWirelessSetupButton);
        };
    };
    const auto lookAndClose = [](const char* screenshot) {
        return [=](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), kTemplateId);
            ExpectFieldsNamed(window, Template());
            SaveScreenshot(window, screenshot);
            window.close();
            EXPECT_TRUE(IsEnded(window));
        };
    };
    const auto gpsPage = [this](const char* screenshot) {
        return [=, this](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), gps_mailbox_page::kTemplateId);
            EXPECT_TRUE(state.GpsMailboxPageOpen);
            ExpectFieldsNamed(window, gps_mailbox_page::Template());
            Type(window, gps_mailbox_page::kServer, "smtp.example.org");
            Type(window, gps_mailbox_page::kPort, "465");
            Type(window, gps_mailbox_page::kAddress, "gps@example.org");
            Type(window, gps_mailbox_page::kPassword, "secret");
            Type(window, gps_mailbox_page::kInboxAddress, "farmer@example.org");
            SaveScreenshot(window, screenshot);
            Click(window, gps_mailbox_page::kOk);
            EXPECT_TRUE(IsEnded(window));
        };
    };

    std::deque<Step> steps{
        mainPage(openWireless(kTc580_4gSlot, 1)),
        [&](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), kTemplateId);
            EXPECT_EQ(dialog.Caption(), "Wireless Parameter Settings");
            ExpectFieldsNamed(window, Template());
            EXPECT_EQ(BuddyOf(window, kCountryLabel), window.findChild<QWidget*>(QString::number(kCountry)));
            // The outbox server shares its label "Server" with the FTP server; a reader hears
            // the name that carries its group.
            auto* outboxServer = window.findChild<QWidget*>(QString::number(kOutboxServer));
            EXPECT_EQ(QAccessible::queryAccessibleInterface(outboxServer)->text(QAccessible::Name), "Outbox server");
            SaveScreenshot(window, "wireless_tc580_4g_en.png");
            // Neither Enter nor Escape ends the page; only Next Page and the close box do.
            auto* server = window.findChild<QLineEdit*>(QString::number(kOutboxServer));
            server->setFocus();
            QTest::keyClick(server, Qt::Key_Return);
            QTest::keyClick(&window, Qt::Key_Escape);
            EXPECT_FALSE(IsEnded(window));
            EXPECT_TRUE(messages.empty());
            Click(window, kGpsMailbox);  // the GPS page runs over this one until its OK
            EXPECT_FALSE(state.GpsMailboxPageOpen);
            Type(window, kOutboxServer, "smtp.example.org");
            Type(window, kOutboxPort, "25");
            Type(window, kOutboxAddress, "camera@example.org");
            Type(window, kOutboxPassword, "secret");
            Click(window, kNextPage);  // the ticked box shows the GPS page once more
            EXPECT_TRUE(IsEnded(window));
        },
        gpsPage("gps_mailbox_en.png"),
        gpsPage("gps_mailbox_en_again.png"),
        // Next Page goes on to the send settings page; closing it returns to the main page.
        [](QDialog& window, platform::Dialog& dialog) {
            EXPECT_EQ(dialog.TemplateId(), send_page::kTemplateId);
            window.close();
        },
        mainPage(openWireless(kTc580_4gSlot, 0)),
        [&](QDialog& window, platform::Dialog& dialog) {
            ASSERT_EQ(dialog.TemplateId(), kTemplateId);
            Click(window, kGpsMailbox);  // unticked, then ticked: the GPS page in Chinese
            Click(window, kGpsMailbox);
            lookAndClose("wireless_tc580_4g_zh.png")(window, dialog);
        },
        gpsPage("gps_mailbox_zh.png"),
        mainPage(openWireless(kNanoAWifiSlot, 0)),
        lookAndClose("wireless_wifi_zh.png"),
        mainPage(openWireless(kNanoAWifiSlot, 1)),
        lookAndClose("wireless_wifi_en.png"),
        mainPage([](QDialog& window, platform::Dialog&) { window.close(); }),
    };
    PlayWalk(host, steps);

    EXPECT_EQ(RunNavigation(state, host), 0);
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(messages.empty()) << messages.front();
    // The walk ended on another model; TC-580-4G's edits wait for it.
    const AppState::ModelSendSettings& tc580 = state.SendByModel.at(model::kTc5804G);
    EXPECT_EQ(FieldText(tc580.gpsMail.szGpsAddr), "farmer@example.org");
    EXPECT_EQ(tc580.gpsMail.iPort, 465);
    EXPECT_EQ(FieldText(tc580.record.sSmtpSet.szAddr), "camera@example.org");
}

}  // namespace
