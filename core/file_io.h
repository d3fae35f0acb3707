#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/file_read.h"

// The system calls a write makes, which a test can fail (core/file_system.h, POSIX only).
class FileSystem;

// Reading and writing the settings files on the card. A write never leaves a
// half-written file behind: the bytes go to a temporary file in the same folder,
// which is flushed and renamed over the target only once all of it is there.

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
    Other,
    LinkOutOfFolder,       // the file's name is a link to a file outside the folder
    BrokenLink,            // the file's name is a link to nothing
    PathTooLong,           // the folder's path is longer than the system takes
    NoFolder,              // no folder was chosen
    CardRemovedWhileWriting,  // the folder's path led to another file system by the end of the write
    FolderReplaced,        // the folder's path led to another folder by the end of the write
    NotVerified,           // the file was replaced, but did not read back the same
};

struct WriteResult {
    WriteFailure failure = WriteFailure::None;
    int errorNumber = 0;  // errno of the failing call, 0 when none
    bool opened = false;  // the new file could be created, whether or not the rest went well
    // Only a complete file that the card confirmed counts; NotDurable is no success.
    bool Ok() const { return failure == WriteFailure::None; }
    // The new content has replaced the old file, confirmed or not.
    bool Replaced() const
    {
        return Ok() || failure == WriteFailure::NotDurable || failure == WriteFailure::NotVerified;
    }
    // The write stopped before it touched the old file, so the card holds what it held.
    // Not so once the folder went away under the write: what the card holds is then unknown.
    bool EarlierFileKept() const
    {
        return !Replaced() && failure != WriteFailure::CardRemovedWhileWriting &&
               failure != WriteFailure::FolderReplaced;
    }
    explicit operator bool() const { return Ok(); }
};

// Who may read a settings file that a write creates; a file replaced keeps its own bits.
enum class NewFileAccess {
    Everyone,   // read and write for all, less the umask
    OwnerOnly,  // the file holds passwords
};

// Replaces the file at `path` with `bytes`, working inside the folder that the path leads
// to when the write begins, whatever happens to the path meanwhile, and reads it back from
// there. A name that is a link is written through only to a regular file of that same
// folder. The new file keeps the old one's permission bits, and its owner and group where
// the system allows; leftovers of earlier interrupted writes of the same file are removed.
WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes,
                               NewFileAccess access = NewFileAccess::Everyone);
WriteResult WriteFileReplacing(const std::string& path, std::span<const std::uint8_t> bytes, FileSystem& fileSystem,
                               NewFileAccess access = NewFileAccess::Everyone);
