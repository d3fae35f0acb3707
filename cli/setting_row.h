#pragma once

#include <string>
#include <vector>

// One setting of a settings file as the setup pages would show it.
struct SettingRow {
    std::string key;    // the record field, the same in every language: for scripts and comparisons
    std::string name;   // the pages' label, in the chosen language
    std::string value;  // the value as the pages show it
    bool secret = false;  // a password: masked unless asked for
};

using SettingRows = std::vector<SettingRow>;
