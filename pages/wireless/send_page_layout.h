#pragma once

#include "platform/dialog.h"

// The send page without its coordinate section (TC-460-4G, TC-580-4G, TC-580-5G and
// NANO-A-WIFI): the sections around it move up and spread out to close the gap, keeping
// their order. Apply once per opening.
void ApplyCompactLayout(platform::Dialog& dialog);
