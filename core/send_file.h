#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/app_state.h"
#include "core/file_io.h"
#include "core/trace.h"

// CFG.BIN: the send settings of the selected model, scrambled, 1320 bytes or, for the
// two models with the GPS mailbox, 1500 bytes.

// Path of CFG.BIN in a folder: folder + '/' + "CFG.BIN".
std::string SendFilePath(std::string_view folder);

// The layout and model flag a file for the selected model carries: 8192 for Wi-Fi,
// 23 for the two GPS-mailbox models, 22 for every other.
std::uint16_t ExpectedStructFlag(const AppState& state, const TraceFn& trace);

// Writes state.sSendSet (with state.sGpsMail for the GPS-mailbox models) into
// SaveFolder as CFG.BIN, through a temporary file that replaces the old one only once it
// is complete. The file carries the flag of the model selected now, whatever flag the
// record in memory holds. The records in memory are left exactly as they were. A new file
// is readable by its owner alone: it holds passwords. Without a SaveFolder nothing is
// written or read.
WriteResult WriteSendSettingsFile(const AppState& state, const TraceFn& trace);

// Loads CFG.BIN from SaveFolder by the read rules, through state.Files. Fails, saying why
// and leaving the records alone, when the file is missing, unreadable or of another size
// than the model's record. A file of another model's flag resets sSendSet to zeros with
// this model's flag and is rejected. With `verify`, succeeds only when the file's time
// stamp equals state.GenerationStamp; the loaded record stays either way. Core dumps are
// off from the first call on: the file holds passwords.
ReadResult ReadSendSettingsFile(AppState& state, bool verify, const TraceFn& trace);

// The defaults the wireless page falls back to when no usable CFG.BIN was read.
void LoadSendDefaults(AppState& state, const TraceFn& trace);
