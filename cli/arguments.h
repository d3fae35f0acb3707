#pragma once

#include <string>
#include <vector>

#include "core/ui_language.h"

// The command line, taken apart. `--lang`, `--help` and `--version` may stand anywhere;
// the other options after their command.
struct Arguments {
    int language = kEnglish;
    std::string command;  // empty: none given
    bool help = false;
    bool version = false;
    bool all = false;  // diff: also the clock and the time the file was generated
    bool json = false;
    bool showSecrets = false;
    std::string model;  // empty: infer it
    std::vector<std::string> paths;
    std::string error;  // what is wrong with the arguments, in `language`; empty when nothing
};

// `language` is the one the environment chose; `--lang` overrides it.
Arguments ParseArguments(const std::vector<std::string>& arguments, int language = kEnglish);
