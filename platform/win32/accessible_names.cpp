/*
 * Wraps the system's accessible property service: the constructor asks COM for it once, Annotate
 * sets or clears a control's client-area name through it, and the destructor releases it. When
 * creation fails, service_ stays null and every Annotate call does nothing.
 */
#include "platform/win32/accessible_names.h"

#include <initguid.h>
#include <oleacc.h>

#include <string>

namespace platform::win32 {

AccessibleNames::AccessibleNames()
{
    void* service = nullptr;
    if (SUCCEEDED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                                   &service)))
        service_ = static_cast<IAccPropServices*>(service);
}

AccessibleNames::~AccessibleNames()
{
    if (service_) service_->Release();
}

void AccessibleNames::Annotate(HWND control, std::wstring_view name)
{
    if (!service_) return;
    MSAAPROPID property = PROPID_ACC_NAME;
    if (name.empty()) {
        service_->ClearHwndProps(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, &property, 1);
        return;
    }
    // Copied into a std::wstring because the service takes a null-terminated string, which a
    // string_view does not promise to end in.
    const std::wstring text(name);
    service_->SetHwndPropStr(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF, property, text.c_str());
}

}  // namespace platform::win32
