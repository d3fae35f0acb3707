#pragma once

#include <windows.h>

#include <string_view>

struct IAccPropServices;

namespace platform::win32 {

// Names controls for screen readers where no label before them names them, through the
// system's dynamic annotation service (MSAA's name, which UI Automation reads as well).
// Needs COM on the thread; without the service names stay as the labels give them.
class AccessibleNames {
public:
    AccessibleNames();
    ~AccessibleNames();
    AccessibleNames(const AccessibleNames&) = delete;
    AccessibleNames& operator=(const AccessibleNames&) = delete;

    // An empty name takes the annotation away.
    void Annotate(HWND control, std::wstring_view name);

private:
    IAccPropServices* service_ = nullptr;
};

}  // namespace platform::win32
