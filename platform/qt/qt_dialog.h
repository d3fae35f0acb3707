#pragma once

#include <QDialog>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>
#include <map>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/page.h"
#include "platform/qt/dialog_units.h"
#include "platform/qt/page_resources.h"
#include "platform/qt/typing_validator.h"

namespace platform::qt {

// One open page as a Qt dialog: the template's controls as widgets (each named
// by its template id, see QObject::objectName), Qt signals turned into the
// page's notifications.
class QtDialog final : public QDialog, public platform::Dialog {
    Q_OBJECT
public:
    QtDialog(const DialogTemplate& dialogTemplate, Page& page, PageResources& resources);
    ~QtDialog() override;

    // Shows the page and returns, once the page has called End, its result.
    // Other windows stay usable, as pages have no owner window.
    int Run();
    bool HasEnded() const { return ended_; }

    void StartTimer(int timerId, int periodMs);
    void StopTimer(int timerId);

    int TemplateId() const override { return templateId_; }
    bool HasControl(int id) const override;

    void SetCaption(std::string_view text) override;
    std::string Caption() const override;

    void SetText(int id, std::string_view text) override;
    std::string Text(int id) const override;
    void SetTextLimitBytes(int id, int bytes) override;
    void SetPasswordMask(int id, bool masked) override;
    void SetCaret(int id, int position) override;
    void SelectText(int id) override;
    void SetTextColour(int id, std::uint32_t rgb) override;
    void SetAccessibleName(int id, std::string_view name) override;

    void Enable(int id, bool enabled) override;
    bool IsEnabled(int id) const override;
    void Show(int id, bool shown) override;
    bool IsShown(int id) const override;

    void ClearEntries(int id) override;
    void AddEntry(int id, std::string_view text) override;
    void SelectEntry(int id, int index) override;
    int SelectedEntry(int id) const override;
    int EntryCount(int id) const override;
    std::string EntryText(int id, int index) const override;

    void SetTicked(int id, bool ticked) override;
    bool IsTicked(int id) const override;

    Rect Geometry(int id) const override;
    void SetGeometry(int id, Rect pixels) override;
    FontMeasures DialogFontMeasures() const override;

    void SetSmallIcon(int iconGroupId) override;
    void SetPicture(int id, int imageId) override;
    void Repaint() override;

    void End(int result) override;

public slots:
    // Escape does nothing on a page.
    void reject() override {}

protected:
    // The title bar's close and Alt+F4: the page decides whether it ends.
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Control {
        int id = 0;
        ControlKind kind = ControlKind::Label;
        QWidget* widget = nullptr;
        TypingValidator* validator = nullptr;  // edits and editable drop-downs
        bool namedByPage = false;
        // The name of a field no shown label names, for screen readers: a label never
        // shown, whose buddy the field is.
        QLabel* nameLabel = nullptr;
        // Entries added before the page is shown, put into the list at once when it is.
        QStringList pendingEntries;
    };

    void AddControl(const ControlTemplate& controlTemplate);
    void WireNotifications(const Control& control);
    void Deliver(int id, Notify notify);
    void PickRadio(QWidget& picked);
    void RelateLabelsToControls();
    void NameByHiddenLabel(Control& control, const QString& name);
    void OrderTabStops();
    void CentreLabelsOnTheirControls();
    void FitDropDownsToEntries();
    void ScheduleFit();
    // Relations and Tab order follow every change of a shown page; before the page is
    // shown they are worked out once, when it is.
    void PlacesChanged(bool tabOrderToo);
    void AddPendingEntries(Control& control);
    QSize FrameAllowance() const;
    QWidget* CreateContent(QSize pageSize);
    Control* Find(int id);
    const Control* Find(int id) const;

    int templateId_;
    Page& page_;
    PageResources& resources_;
    DialogUnits units_;
    QWidget* content_ = nullptr;  // the controls' parent: the window, or the inside of a scroll area
    std::vector<Control> controls_;  // template order, id 0 included
    std::map<int, QTimer*> timers_;
    QEventLoop* loop_ = nullptr;
    bool ended_ = false;
    int result_ = 0;
    bool fitScheduled_ = false;
};

}  // namespace platform::qt
