#pragma once

#include "core/send_record.h"
#include "core/trace.h"

// The diagnostic lines of CFG.BIN reading and writing. No behaviour depends on them.

// One line per field of a loaded record, `gpsMail` only for the models that have it.
// Texts are read only up to their field's width; passwords show only their length.
void TraceSendSettings(const SendSettings& record, const GpsMailSettings* gpsMail, const TraceFn& trace);
