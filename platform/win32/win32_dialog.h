#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/dialog.h"
#include "platform/dialog_template.h"
#include "platform/page.h"
#include "platform/win32/accessible_names.h"
#include "platform/win32/reading_order.h"

namespace platform::win32 {

// One open page as a native Windows dialog built from its template; the controls' own
// notifications turned into the page's.
class Win32Dialog final : public platform::Dialog {
public:
    using ShownHook = std::function<void(Win32Dialog&)>;

    Win32Dialog(const DialogTemplate& dialogTemplate, Page& page, HINSTANCE instance);
    ~Win32Dialog() override;
    Win32Dialog(const Win32Dialog&) = delete;
    Win32Dialog& operator=(const Win32Dialog&) = delete;

    // Runs the page modally until it ends and returns its result. An owner stays usable
    // while the page is open, so that a page can keep working beside the page it opened.
    // onShown is called once the page is on screen. Throws when the page cannot be opened.
    int Run(HWND owner, const ShownHook& onShown);

    HWND Window() const { return window_; }
    bool HasEnded() const { return ended_; }
    // The control's window, or nullptr.
    HWND ControlWindow(int id) const;
    // The name a screen reader is given for a control in place of its label, if any.
    std::string AnnotatedName(int id) const;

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

private:
    struct Control {
        int id = 0;
        ControlKind kind = ControlKind::Label;
        std::uint32_t style = kStyleNone;
        Rect pixelRect;             // the template's rectangle, for kPixels controls
        HWND window = nullptr;
        HWND typingWindow = nullptr;  // the edit the user types into, if any
        int byteLimit = 0;
        bool hasColour = false;
        COLORREF colour = 0;
        std::string pageName;       // set by the page
        std::string annotatedName;  // handed to screen readers
        int pickedEntry = -1;       // the entry the page last heard of or set
        HBITMAP picture = nullptr;
    };

    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK TypingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                            UINT_PTR subclassId, DWORD_PTR reference);
    INT_PTR Handle(UINT message, WPARAM wParam, LPARAM lParam);
    void Initialise(HWND window);
    void Command(HWND from, int code);
    void Deliver(int id, Notify notify);
    void PickRadio(const Control& picked);
    void PickFromList(Control& control);
    bool RefuseTyping(Control& control, std::wstring_view inserted);
    INT_PTR ColourFor(HDC deviceContext, HWND from, bool editBackground);
    void ScheduleLayoutRefresh();
    void RefreshLayout();
    void RestackAndName();
    void FitToText(Control& control);
    Control* Find(int id);
    const Control* Find(int id) const;
    Control* FindByWindow(HWND window);
    // Pixels, relative to the page's client area.
    Rect PlacedRect(HWND control) const;
    std::vector<PlacedControl> Placement() const;

    int templateId_;
    Page& page_;
    HINSTANCE instance_;
    std::vector<std::uint16_t> template_;
    std::vector<Control> controls_;  // template order, id 0 included
    std::vector<int> timers_;
    HWND window_ = nullptr;
    HWND owner_ = nullptr;
    const ShownHook* onShown_ = nullptr;
    HICON smallIcon_ = nullptr;
    HICON bigIcon_ = nullptr;
    bool ended_ = false;
    bool layoutRefreshPosted_ = false;
    wchar_t pendingHighSurrogate_ = 0;
    std::unique_ptr<AccessibleNames> names_;  // made when a control first needs a name
};

}  // namespace platform::win32
