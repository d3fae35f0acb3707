/*
 * Windows entry point. It sets up COM and the standard common controls, runs the page navigation,
 * and turns any std::exception into a bilingual error box and exit code 1.
 */
#include <windows.h>

#include <commctrl.h>
#include <objbase.h>

#include <exception>
#include <string>

#include "app/navigation.h"
#include "core/app_state.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_host.h"

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    // The folder picker and the screen-reader names are COM objects of this thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    int exitCode = 0;
    try {
        // State and host are built inside the try, so an exception thrown while building them is
        // also shown in the box.
        AppState state;
        platform::win32::Win32Host host(instance);
        exitCode = RunNavigation(state, host);
    } catch (const std::exception& error) {
        const std::wstring text = L"The program cannot go on.\r\n程序无法继续运行。\r\n\r\n" +
                                  platform::win32::Widen(error.what());
        MessageBoxW(nullptr, text.c_str(), L"Trail Camera Setup", MB_OK | MB_ICONERROR);
        exitCode = 1;
    }
    // COM is released only if its start succeeded, so each successful CoInitializeEx is matched by
    // exactly one CoUninitialize.
    if (SUCCEEDED(com)) CoUninitialize();
    return exitCode;
}
