#pragma once

#include "core/app_state.h"
#include "platform/host.h"

// The choices that outlast a run, kept in the host's settings store: the save folder the
// user last picked with Browse, the interface language and the model.

// The first start: the language and the model of the last run, else the system's language;
// the save folder of the last run while it is there, else the one removable volume mounted
// (the card), else the current directory.
void RestoreChoicesOnFirstStart(AppState& state, platform::Host& host);

// Makes `language` the interface language, tells the host and remembers it.
void SwitchUiLanguage(AppState& state, platform::Host& host, int language);

void RememberModel(const AppState& state, platform::Host& host);
void RememberSaveFolder(const AppState& state, platform::Host& host);
