#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/page.h"

namespace platform {

class HeadlessHost;

// An open page held in memory. Pages see the Dialog interface; tests also play the
// user's actions (which return false when the control could not take them) and read
// every control's state.
class HeadlessDialog final : public Dialog {
public:
    struct Control {
        ControlKind kind = ControlKind::Label;
        std::string text;
        int textLimit = 0;  // UTF-8 bytes; 0: no limit
        bool password = false;
        bool digitsOnly = false;
        bool readOnly = false;
        bool enabled = true;
        bool shown = true;
        bool defaultButton = false;
        bool ticked = false;
        int caret = 0;
        bool textSelected = false;  // the whole text, as SelectText leaves it
        std::uint32_t textColour = 0;
        bool hasTextColour = false;
        std::string accessibleName;
        std::vector<std::string> entries;
        int selected = -1;
        int pictureId = 0;
        Rect geometry;
    };

    HeadlessDialog(HeadlessHost& host, const DialogTemplate& dialogTemplate, Page& page);

    // Dialog
    int TemplateId() const override { return templateId_; }
    bool HasControl(int id) const override { return controls_.contains(id); }
    void SetCaption(std::string_view text) override { caption_ = text; }
    std::string Caption() const override { return caption_; }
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
    void SetSmallIcon(int iconGroupId) override { smallIcon_ = iconGroupId; }
    void SetPicture(int id, int imageId) override;
    void Repaint() override { ++repaintCount_; }
    void End(int result) override;

    // The user's actions.
    bool TypeText(int id, std::string_view text);  // replaces the edit's text, as a paste over all of it would
    // Key by key at the caret, each replacing a selected text and each heard by the page;
    // false when a key was refused (and the keys after it were not typed).
    bool TypeKeys(int id, std::string_view keys);
    bool LoseFocus(int id);
    bool Pick(int id, int index);
    bool Click(int id);
    bool PressEnter();  // the default button, if it can be pressed
    void Close();       // title bar close or Alt+F4
    void FireTimer(int timerId);

    // What a test inspects.
    const Control& ControlState(int id) const;
    std::vector<std::string> Entries(int id) const;
    int SmallIcon() const { return smallIcon_; }
    int RepaintCount() const { return repaintCount_; }
    bool IsEnded() const { return ended_; }
    int Result() const { return result_; }
    const DialogTemplate& Template() const { return template_; }

    void Init() { page_.OnInit(*this); }

private:
    Control* Find(int id);
    const Control* Find(int id) const;
    bool CanTakeInput(const Control* control) const;
    void SetCaretAfterTyping(int id, int caret, const std::string& typed);

    HeadlessHost& host_;
    const DialogTemplate& template_;
    Page& page_;
    int templateId_;
    std::string caption_;
    std::map<int, Control> controls_;
    int smallIcon_ = 0;
    int repaintCount_ = 0;
    bool ended_ = false;
    int result_ = 0;
};

}  // namespace platform
