#pragma once

#include "platform/dialog.h"

namespace platform {

// A page's behaviour: the host calls these while the page is open.
class Page {
public:
    virtual ~Page() = default;
    virtual void OnInit(Dialog& dialog) = 0;
    virtual void OnCommand(Dialog& dialog, int id, Notify notify) = 0;
    // The title bar's close button or Alt+F4; the page decides whether it ends.
    virtual void OnClose(Dialog& dialog) = 0;
    virtual void OnTimer(Dialog& /*dialog*/, int /*timerId*/) {}
};

}  // namespace platform
