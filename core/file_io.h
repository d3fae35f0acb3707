#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#if defined(_WIN32)
#include "core/windows_file_system.h"
#else
#include "core/file_system.h"
#endif

// Reading and writing the settings files on the card. A write never leaves a
// half-written file behind: the bytes go to a temporary file in the same folder,
// which is flushed and renamed over the target only once all of it is there.

// Size in bytes of a regular file; 0 when it cannot be opened.
long long QueryFileSize(const std::string& path);

// The whole content of a regular file of exactly `expectedSize` bytes; nothing
// when the file is missing, of another size, not a regular file or unreadable.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path, std::size_t expectedSize);

// Why a write failed, in the terms the user can act on.
enum class WriteFailure {
    None,
    FileWriteProtected,    // the settings file itself is read-only
    FolderWriteProtected,  // the file could be written, but its folder takes no new file
    NotARegularFile,       // a folder, device, pipe or link loop has the file's name
    NoPermission,          // the folder or file may not be written by this user
    CardFull,              // no space left
    ReadOnlyCard,          // the file system is mounted read-only
    CardRemoved,           // the card went away or the device reported an I/O error
    NotDurable,            // the file was replaced, but the card did not confirm it holds it
    FileInUse,             // another program holds the file or its new copy open (Windows)
    Other,
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;  // errno of the failing call (on Windows its GetLastError), 0 when none
    bool opened = false;  // the new file could be created, whether or not the rest went well
    // Only a complete file that the card confirmed counts; NotDurable is no success.
    bool Ok() const { return failure == WriteFailure::None; }
    // The new content has replaced the old file, confirmed or not.
    bool Replaced() const { return Ok() || failure == WriteFailure::NotDurable; }
    explicit operator bool() const { return Ok(); }
};

// Replaces the file at `path` with `bytes`. A link is written through to the file it
// names when that is a regular file or missing. The new file keeps the old one's
// permission bits, and its owner and group where the system allows; leftovers of earlier
// interrupted writes of the same file are removed.
WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes);
WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fileSystem);
