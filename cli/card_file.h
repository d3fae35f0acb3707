#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One settings file of a card, read as it lies there, with the reason when it could
// not be: a card is checked to find out what it holds, so "unreadable" alone helps no one.

enum class CardFileProblem {
    None,
    Missing,       // no such file
    NotAFile,      // a folder or a device under that name
    NoPermission,  // this user may not read it
    Unreadable,    // the read itself failed
    WrongSize,     // of no size any camera's record has
};

struct CardFile {
    std::string path;
    std::vector<std::uint8_t> bytes;  // as stored, still scrambled; empty unless problem is None
    CardFileProblem problem = CardFileProblem::Missing;
    int errorNumber = 0;   // errno of the failing call (on Windows its GetLastError), 0 when none
    long long size = 0;    // size on the card, when it could be found out
    bool Ok() const { return problem == CardFileProblem::None; }
};

// Reads folder/name when its size is one of `acceptedSizes`.
CardFile ReadCardFile(std::string_view folder, std::string_view name, std::initializer_list<std::size_t> acceptedSizes);

// Reads folder/name whatever its size, up to kLargestKeptFile bytes: what a card held
// before a copy, to put back should the copy fail.
inline constexpr std::size_t kLargestKeptFile = 1 << 20;
CardFile ReadCardFileAsIs(std::string_view folder, std::string_view name);
