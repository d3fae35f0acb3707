#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>

#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/app_state.h"
#include "platform/dialog.h"
#include "platform/qt/qt_host.h"

// Playing the user's part in the real program on the offscreen platform, through the
// widgets' own signals as a click, pick or typing would.

using Step = std::function<void(QDialog&, platform::Dialog&)>;

// Plays `steps` one per page as the pages open; a page opened after the last step is a
// failure and is closed, so the walk still ends.
inline void PlayWalk(platform::qt::QtHost& host, std::deque<Step>& steps)
{
    host.onShown = [&steps](QDialog& window, platform::Dialog& dialog) {
        if (steps.empty()) {
            ADD_FAILURE() << "a page opened after the walk ended: " << dialog.TemplateId();
            window.close();
            return;
        }
        Step step = std::move(steps.front());
        steps.pop_front();
        step(window, dialog);
    };
}

inline void Pick(QDialog& window, int id, int index)
{
    auto* list = window.findChild<QComboBox*>(QString::number(id));
    ASSERT_NE(list, nullptr) << id;
    list->setCurrentIndex(index);
    emit list->activated(index);
}

inline void Click(QDialog& window, int id)
{
    auto* button = window.findChild<QAbstractButton*>(QString::number(id));
    ASSERT_NE(button, nullptr) << id;
    button->click();
}

inline void Type(QDialog& window, int id, const char* text)
{
    auto* edit = window.findChild<QLineEdit*>(QString::number(id));
    ASSERT_NE(edit, nullptr) << id;
    edit->setText(QString::fromUtf8(text));
}

inline void SaveScreenshot(QDialog& window, const std::string& name)
{
    QDir().mkpath(TRAILCAM_SCREENSHOT_DIR);
    EXPECT_TRUE(window.grab().save(QString(TRAILCAM_SCREENSHOT_DIR) + "/" + QString::fromStdString(name)));
}

// A walk runs in a folder of its own (the save folder at first start, as no removable
// volume is offered) and acknowledges each message box as a user would, noting what it said.
template <typename TestBase>
class QtWalkFixture : public TestBase {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        previousDirectory = std::filesystem::current_path();
        std::filesystem::current_path(folder.path().toStdString());
        host.listRemovableVolumes = [] { return std::vector<std::string>{}; };
        messageWatcher.setInterval(20);
        QObject::connect(&messageWatcher, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                messages.push_back(box->text().toStdString());
                box->accept();
            }
        });
        messageWatcher.start();
    }
    void TearDown() override { std::filesystem::current_path(previousDirectory); }

    QTemporaryDir folder;
    std::filesystem::path previousDirectory;
    QTimer messageWatcher;
    std::vector<std::string> messages;
    AppState state;
    platform::qt::QtHost host;
};
