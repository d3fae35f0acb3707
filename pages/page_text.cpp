/*
 * Applies text tables to a dialog, skipping any control id the template lacks, so one table can
 * serve templates of different shapes.
 */
#include "pages/page_text.h"

void ApplyLabels(platform::Dialog& dialog, std::span<const LabelEntry> labels, int uiLanguage)
{
    for (const LabelEntry& label : labels) {
        if (dialog.HasControl(label.controlId)) dialog.SetText(label.controlId, label.text.In(uiLanguage));
    }
}

void FillList(platform::Dialog& dialog, int id, const OptionList& list, int uiLanguage)
{
    dialog.ClearEntries(id);
    // Entries are added in list order, so an entry's index in the box is its index in the list.
    for (std::size_t entry = 0; entry < list.Size(); ++entry) dialog.AddEntry(id, list.At(uiLanguage, entry));
}
