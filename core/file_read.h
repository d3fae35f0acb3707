#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The calls a read makes, which a test can fail (core/file_system.h, POSIX only).
class FileSystem;

// Reading a settings file from the card, with the reason when it could not be taken: a
// page that falls back to the defaults must be able to say why.

enum class ReadFailure {
    None,
    Missing,          // no file of that name: nothing was written there yet
    WrongSize,        // a regular file of a size the record does not have
    NotARegularFile,  // a folder, pipe or device has the file's name
    NoPermission,     // this user may not read the file
    Unreadable,       // the card failed a call of the read; errorNumber says how
    Rejected,         // read whole, but its content is no record of the selected model
};

struct ReadResult {
    ReadFailure failure = ReadFailure::None;
    int errorNumber = 0;  // errno of the failing call, 0 when none
    long long size = 0;   // the file's size, when it could be found out
    bool Ok() const { return failure == ReadFailure::None; }
    explicit operator bool() const { return Ok(); }
};

struct FileContent {
    ReadResult result;
    std::vector<std::uint8_t> bytes;  // the whole file when the result is Ok, else empty
};

// The whole content of the regular file at `path` when `acceptsSize` takes its size. A
// call that a signal interrupts is made again.
FileContent ReadRegularFile(const std::string& path, const std::function<bool(std::size_t)>& acceptsSize,
                            FileSystem& fileSystem);

// The same for a file of exactly `expectedSize` bytes, through the given calls or the
// system's own.
FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize, FileSystem& fileSystem);
FileContent ReadFileOfSize(const std::string& path, std::size_t expectedSize);

// The bytes alone, for a caller to whom any failure means the same.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize);
