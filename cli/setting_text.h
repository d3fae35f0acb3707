#pragma once

#include <string>
#include <string_view>

#include "cli/merged_settings.h"

// A value as printed: a password masked unless secrets are shown (an empty one stays
// empty, which says it is not set).
std::string PrintedValue(const SettingVariant& variant, bool showSecrets);

// A setting's value in one line for the terminal: the value, or each model group's value
// when they differ; control characters written out as \xNN.
std::string SettingLine(const MergedSetting& setting, bool showSecrets, int language);
