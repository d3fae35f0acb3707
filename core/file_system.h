#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <string>

// The system calls with which a settings file is replaced (POSIX only). The writer makes
// them through this interface so that a test can make any one of them fail, the way a
// full, removed or read-only card would, or change the folder between two of them. Each
// returns what the system call returns and leaves errno set. Names are looked up in the
// folder that `folder` (a descriptor from OpenFolder) stands for, never through a link.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int OpenFolder(const std::string& path) = 0;
    // The folder or file a path leads to now, following links on the way.
    virtual int Status(const std::string& path, struct stat& status) = 0;
    virtual int FileStatus(int descriptor, struct stat& status) = 0;
    // `followLink`: the status of what a link leads to instead of the link's own.
    virtual int StatusAt(int folder, const std::string& name, struct stat& status, bool followLink) = 0;
    // The text of a link; `target` holds it when the result is not negative.
    virtual ssize_t ReadLinkAt(int folder, const std::string& name, std::string& target) = 0;
    virtual int OpenAt(int folder, const std::string& name, int flags, mode_t mode) = 0;
    virtual ssize_t Read(int descriptor, void* buffer, std::size_t length) = 0;
    virtual ssize_t Write(int descriptor, const void* buffer, std::size_t length) = 0;
    virtual int Sync(int descriptor) = 0;
    virtual int Close(int descriptor) = 0;
    virtual int ChangeOwner(int descriptor, uid_t owner, gid_t group) = 0;
    virtual int ChangeMode(int descriptor, mode_t mode) = 0;
    virtual int RenameAt(int folder, const std::string& from, const std::string& to) = 0;
    virtual int UnlinkAt(int folder, const std::string& name) = 0;
    // By path, for a file that is not being written (a copy taking back a new file).
    virtual int Unlink(const std::string& path) = 0;
    // Opens a file for reading without waiting on a pipe or device that has its name.
    virtual int OpenForReading(const std::string& path) = 0;
};

// The real calls.
class PosixFileSystem : public FileSystem {
public:
    int OpenFolder(const std::string& path) override;
    int Status(const std::string& path, struct stat& status) override;
    int FileStatus(int descriptor, struct stat& status) override;
    int StatusAt(int folder, const std::string& name, struct stat& status, bool followLink) override;
    ssize_t ReadLinkAt(int folder, const std::string& name, std::string& target) override;
    int OpenAt(int folder, const std::string& name, int flags, mode_t mode) override;
    ssize_t Read(int descriptor, void* buffer, std::size_t length) override;
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override;
    int Sync(int descriptor) override;
    int Close(int descriptor) override;
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override;
    int ChangeMode(int descriptor, mode_t mode) override;
    int RenameAt(int folder, const std::string& from, const std::string& to) override;
    int UnlinkAt(int folder, const std::string& name) override;
    int Unlink(const std::string& path) override;
    int OpenForReading(const std::string& path) override;
};
