/*
 * Builds the display rows of a card file once for each model it may belong to, then merges them by
 * key. MergeRows keeps the first-seen key order and adds keys new to a later model next to their
 * predecessor. It groups the models that show an identical name and value into one variant, and
 * marks a setting settled when a single variant covers every model.
 */
#include "cli/merged_settings.h"

#include <algorithm>

#include "cli/menu_rows.h"
#include "cli/send_rows.h"

MergedSettings MergeRows(const std::vector<std::pair<const CameraModel*, SettingRows>>& perModel)
{
    MergedSettings merged;
    for (const auto& [model, rows] : perModel) {
        // A key this model has and the earlier ones lack goes after the key before it.
        auto insertAt = merged.begin();
        for (const SettingRow& row : rows) {
            // Keys and variants are found by linear search, so merging costs grow with the product
            // of row and setting counts.
            auto setting = std::find_if(merged.begin(), merged.end(), [&](const MergedSetting& s) { return s.key == row.key; });
            // Example: earlier models gave keys A, C and this model gives A, B, C, so B is
            // inserted right after A.
            if (setting == merged.end()) setting = merged.insert(insertAt, MergedSetting{row.key, {}, false});
            auto variant = std::find_if(setting->variants.begin(), setting->variants.end(), [&](const SettingVariant& v) {
                return v.name == row.name && v.value == row.value;
            });
            if (variant == setting->variants.end()) {
                setting->variants.push_back({{model}, row.name, row.value, row.secret});
            } else {
                variant->models.push_back(model);
            }
            // insert returns a valid iterator to the placed element, so this stays correct after
            // the vector has grown.
            insertAt = setting + 1;
        }
    }
    for (MergedSetting& setting : merged) {
        // A setting that some model lacks has fewer models than perModel and is never settled;
        // with no models the result is empty.
        setting.settled = setting.variants.size() == 1 && setting.variants.front().models.size() == perModel.size();
    }
    return merged;
}

MergedSettings SettingsOf(const CardSettingsFile& file, int language)
{
    std::vector<std::pair<const CameraModel*, SettingRows>> perModel;
    for (const CameraModel* model : file.models) {
        // Only the menu file name selects the menu layout; every other shown file is read as send
        // settings.
        perModel.emplace_back(model, file.name == kMenuFileName ? MenuRows(*model, file.plain, language)
                                                                : SendRows(*model, file.plain, language));
    }
    return MergeRows(perModel);
}
