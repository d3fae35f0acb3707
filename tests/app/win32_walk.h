#pragma once

#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <string>
#include <vector>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_dialog.h"
#include "platform/win32/win32_host.h"
#include "tests/app/user_actions.h"

// Playing the user's part in the Windows program, through the controls' own messages.
namespace win32_walk {

inline std::string TextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return platform::win32::Narrow(text);
}

// Acknowledges every message box of this thread as a user would, noting what it said.
// It runs from a thread timer, which ticks inside the message box's own loop.
class MessageBoxAnswerer {
public:
    MessageBoxAnswerer()
    {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 20, &MessageBoxAnswerer::Tick);
    }
    ~MessageBoxAnswerer()
    {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    MessageBoxAnswerer(const MessageBoxAnswerer&) = delete;
    MessageBoxAnswerer& operator=(const MessageBoxAnswerer&) = delete;

    std::vector<std::string> texts;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) { EnumThreadWindows(GetCurrentThreadId(), &Answer, 0); }
    static BOOL CALLBACK Answer(HWND window, LPARAM)
    {
        wchar_t className[16] = {};
        GetClassNameW(window, className, 16);
        // A message box is a system dialog ("#32770") with an OK button; no page has a
        // button of that id.
        HWND ok = GetDlgItem(window, IDOK);
        wchar_t okClass[16] = {};
        if (ok) GetClassNameW(ok, okClass, 16);
        if (std::wstring(className) != L"#32770" || !IsWindowVisible(window) || std::wstring(okClass) != L"Button")
            return TRUE;
        EnumChildWindows(window, &ReadText, 0);
        PostMessageW(window, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    static BOOL CALLBACK ReadText(HWND child, LPARAM)
    {
        wchar_t className[16] = {};
        GetClassNameW(child, className, 16);
        if (std::wstring(className) == L"Static" && GetWindowTextLengthW(child) > 0 && current_)
            current_->texts.push_back(TextOf(child));
        return TRUE;
    }

    static inline MessageBoxAnswerer* current_ = nullptr;
    UINT_PTR timer_ = 0;
};

// Plays one visit's actions on a Windows page.
inline void Play(platform::win32::Win32Dialog& dialog, const std::vector<UserAction>& actions)
{
    for (const UserAction& action : actions) {
        if (dialog.HasEnded()) return;
        if (action.kind == UserAction::Kind::Close) {
            SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
            continue;
        }
        HWND control = dialog.ControlWindow(action.id);
        ASSERT_NE(control, nullptr) << action.id;
        if (!dialog.IsShown(action.id) || !dialog.IsEnabled(action.id)) continue;
        switch (action.kind) {
        case UserAction::Kind::Pick:
            if (action.index >= dialog.EntryCount(action.id)) break;
            // A test cannot click into a dropped list; it selects the entry and sends the
            // notification the combo box sends for a user's pick.
            SetFocus(control);
            SendMessageW(control, CB_SETCURSEL, static_cast<WPARAM>(action.index), 0);
            SendMessageW(dialog.Window(), WM_COMMAND, MAKEWPARAM(action.id, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(control));
            break;
        case UserAction::Kind::Type:
            // Typed over the whole text, key by key, then on to the next field.
            SetFocus(control);
            SendMessageW(control, EM_SETSEL, 0, -1);
            if (action.text.empty()) SendMessageW(control, WM_CHAR, VK_BACK, 1);
            for (wchar_t unit : platform::win32::Widen(action.text)) SendMessageW(control, WM_CHAR, unit, 1);
            SetFocus(dialog.Window());
            break;
        case UserAction::Kind::Click:
            SendMessageW(control, BM_CLICK, 0, 0);
            break;
        case UserAction::Kind::Close:
            break;
        }
    }
}

// Plays a walk plan on the Windows host, page by page as the pages open, and notes the
// pages in the order they opened.
inline void PlayPlan(platform::win32::Win32Host& host, const WalkPlan& plan, std::vector<int>& visited)
{
    host.onShown = [&plan, &visited, counts = std::map<int, std::size_t>{}](platform::win32::Win32Dialog& dialog) mutable {
        visited.push_back(dialog.TemplateId());
        const std::size_t visit = counts[dialog.TemplateId()]++;
        const auto pagePlans = plan.visits.find(dialog.TemplateId());
        if (pagePlans != plan.visits.end() && visit < pagePlans->second.size()) Play(dialog, pagePlans->second[visit]);
        if (!dialog.HasEnded()) SendMessageW(dialog.Window(), WM_SYSCOMMAND, SC_CLOSE, 0);
        if (!dialog.HasEnded()) {
            ADD_FAILURE() << "page " << dialog.TemplateId() << " stayed open after its close box";
            dialog.End(0);
        }
    };
}

}  // namespace win32_walk
