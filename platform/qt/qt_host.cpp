/*
 * Carries the Host calls over to Qt. Each page runs as a QtDialog that lives on the stack of
 * RunPage. Messages and folder choices open as Qt dialogs over the owning page, timers go to that
 * page's QtDialog, and settings live in a QSettings store that is written through on every change.
 * Calls that take a Dialog& act on it only where it is a QtDialog. For any other Dialog the cast
 * yields null, so a message or folder dialog opens with no parent and a timer call does nothing.
 */
#include "platform/qt/qt_host.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "platform/language_id.h"
#include "platform/standard_offset.h"
#include "platform/qt/control_factory.h"
#include "platform/qt/qt_dialog.h"

namespace platform::qt {

namespace {

// Passes the length along, since a string_view need not end in a NUL.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

QtHost::QtHost()
    : settings_(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, "trailcam-setup",
                                            "trailcam-setup"))
{
}

QtHost::QtHost(const QString& settingsFile) : settings_(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
}

QtHost::~QtHost() = default;

int QtHost::RunPage(const DialogTemplate& dialogTemplate, Page& page)
{
    QtDialog dialog(dialogTemplate, page, pageResources_);
    // OnInit runs before Run, so the page sets up its controls before anything is on screen.
    page.OnInit(dialog);
    if (onShown) {
        // A zero-delay single shot fires only once Run's event loop is turning, which is after the
        // window is shown. The hook is captured by copy, so a later change to onShown leaves this
        // page's hook alone, and the shot is dropped if the dialog goes first.
        QTimer::singleShot(0, &dialog, [hook = onShown, &dialog] { hook(dialog, dialog); });
    }
    return dialog.Run();
}

void QtHost::ShowMessage(Dialog& owner, MessageKind kind, std::string_view caption,
                         std::string_view text)
{
    const QMessageBox::Icon icon =
        kind == MessageKind::Warning ? QMessageBox::Warning : QMessageBox::Information;
    QMessageBox box(icon, DisplayText(caption), DisplayText(text), QMessageBox::Ok,
                    dynamic_cast<QtDialog*>(&owner));
    // Plain text, so markup in a message is shown as it stands.
    box.setTextFormat(Qt::PlainText);
    // Blocks the page that owns it, not a page beneath it.
    box.setWindowModality(Qt::WindowModal);
    box.exec();
}

std::optional<std::string> QtHost::PickFolder(Dialog& owner, std::string_view startFolder)
{
    QString start = FromUtf8(startFolder);
    // An empty start folder, or one that is no directory, falls back to the home directory.
    if (start.isEmpty() || !QFileInfo(start).isDir()) start = QDir::homePath();
    const QString chosen = QFileDialog::getExistingDirectory(dynamic_cast<QtDialog*>(&owner),
                                                             QString(), start,
                                                             QFileDialog::ShowDirsOnly);
    // An empty answer means the user cancelled.
    if (chosen.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(chosen).toStdString();
}

void QtHost::StartTimer(Dialog& dialog, int timerId, int periodMs)
{
    if (auto* qtDialog = dynamic_cast<QtDialog*>(&dialog)) qtDialog->StartTimer(timerId, periodMs);
}

void QtHost::StopTimer(Dialog& dialog, int timerId)
{
    if (auto* qtDialog = dynamic_cast<QtDialog*>(&dialog)) qtDialog->StopTimer(timerId);
}

LocalDateTime QtHost::Now() const
{
    const QDateTime now = QDateTime::currentDateTime();
    return {now.date().year(), now.date().month(), now.date().day(),
            now.time().hour(), now.time().minute(), now.time().second()};
}

int QtHost::StandardOffsetMinutes() const
{
    return SystemStandardOffsetMinutes();
}

std::uint16_t QtHost::SystemLanguageId() const
{
    // The locale the user reads messages in, in the order the C library honours.
    for (const char* variable : std::array{"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset and the first set one wins: LC_ALL=de_DE.UTF-8 is
        // taken over LANG=en_US.UTF-8.
        if (value && *value) return LanguageIdFromLocale(value);
    }
    return LanguageIdFromLocale(QLocale::system().name().toStdString());
}

std::optional<std::string> QtHost::CurrentDirectory() const
{
    std::error_code error;
    // The error_code form reports failure instead of throwing.
    const std::filesystem::path directory = std::filesystem::current_path(error);
    if (error) return std::nullopt;
    return directory.string();
}

bool QtHost::FolderExists(std::string_view folder) const
{
    return !folder.empty() && QFileInfo(FromUtf8(folder)).isDir();
}

std::optional<std::string> QtHost::Setting(std::string_view key) const
{
    const QVariant value = settings_->value(FromUtf8(key));
    // An absent key gives an invalid QVariant.
    if (!value.isValid()) return std::nullopt;
    return value.toString().toStdString();
}

void QtHost::StoreSetting(std::string_view key, std::string_view value)
{
    settings_->setValue(FromUtf8(key), FromUtf8(value));
    // At once, so that a run that ends abruptly still leaves the choice behind.
    settings_->sync();
    // Only a convenience is lost; the choice holds for this run.
    if (settings_->status() != QSettings::NoError)
        Trace("Settings not kept in " + settings_->fileName().toStdString() + "\n");
}

void QtHost::Trace(std::string_view line)
{
    const char* enabled = std::getenv("TRAILCAM_TRACE");
    if (enabled && std::string_view(enabled) == "1") std::cerr << line << std::flush;
}

}  // namespace platform::qt
