#pragma once

#include <cstdint>
#include <vector>

#include "platform/dialog_template.h"

namespace platform::win32 {

// A page's template as the in-memory extended dialog template (DLGTEMPLATEEX) that the
// system's dialog manager builds windows from: the template's font and size, and each
// control as its native class (edit, combo box, button, static) in template order. The
// words are DWORD-aligned from the start of the buffer, as the dialog manager requires.
std::vector<std::uint16_t> BuildDialogTemplate(const DialogTemplate& dialogTemplate);

// The window style of a control of the given kind and template style.
std::uint32_t ControlWindowStyle(ControlKind kind, std::uint32_t templateStyle);

}  // namespace platform::win32
