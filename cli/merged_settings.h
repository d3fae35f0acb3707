#pragma once

#include <string>
#include <vector>

#include "cli/camera_models.h"
#include "cli/card.h"
#include "cli/setting_row.h"

// A file's settings for every model it may belong to. Where the models agree a setting
// has one variant; where they differ, one variant per distinct name and value, with the
// models it holds for, so nothing is shown as one model's when it is another's.

struct SettingVariant {
    std::vector<const CameraModel*> models;
    std::string name;
    std::string value;
    bool secret = false;
};

struct MergedSetting {
    std::string key;
    std::vector<SettingVariant> variants;
    // One name and value, for every model the file may belong to.
    bool settled = false;
};

using MergedSettings = std::vector<MergedSetting>;

// The settings of a shown card file, for each of its models.
MergedSettings SettingsOf(const CardSettingsFile& file, int language);

// The rows of several models merged; `perModel` pairs a model with its rows.
MergedSettings MergeRows(const std::vector<std::pair<const CameraModel*, SettingRows>>& perModel);
