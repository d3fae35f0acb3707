#pragma once

#include <span>

#include "pages/texts.h"
#include "platform/dialog.h"

// Relabelling a page from its text tables.

// Sets each control's text in list order; ids the page's template lacks are skipped.
void ApplyLabels(platform::Dialog& dialog, std::span<const LabelEntry> labels, int uiLanguage);

// Empties a drop-down and adds the entries of the list in the current language.
void FillList(platform::Dialog& dialog, int id, const OptionList& list, int uiLanguage);
