#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/win32/wide_text.h"
#include "platform/win32/win32_dialog.h"
#include "platform/win32/win32_host.h"
#include "tests/platform/test_page.h"

namespace platform::win32::testing {

using namespace platform::testing;

// Delivers what waits in the thread's queue (posted keys, timers, paints) as the page's
// own message loop would, keyboard navigation included.
inline void Pump(HWND dialog)
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (IsDialogMessageW(dialog, &message)) continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

// A key pressed and released on the focused control, through the queue as the keyboard does.
inline void PressKey(HWND dialog, UINT key)
{
    HWND focus = GetFocus();
    PostMessageW(focus ? focus : dialog, WM_KEYDOWN, key, 1);
    PostMessageW(focus ? focus : dialog, WM_KEYUP, key, 0xC0000001);
    Pump(dialog);
}

// Characters as the keyboard types them into a control.
inline void Type(HWND control, std::wstring_view text)
{
    for (wchar_t unit : text) SendMessageW(control, WM_CHAR, unit, 1);
}

inline std::string WindowTextOf(HWND window)
{
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return Narrow(text);
}

// Runs the test page and plays `script` as soon as it is on screen; a page the script
// leaves open is ended with kScriptDone.
inline int RunScripted(Win32Host& host, Page& page, const DialogTemplate& dialogTemplate,
                       std::function<void(Win32Dialog&)> script)
{
    host.onShown = [&script](Win32Dialog& dialog) {
        script(dialog);
        if (!dialog.HasEnded()) dialog.End(kScriptDone);
    };
    return host.RunPage(dialogTemplate, page);
}

}  // namespace platform::win32::testing
