#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>

// The system calls with which a settings file is replaced. The writer makes them through
// this interface so that a test can make any one of them fail, the way a full, removed or
// read-only card would. Each returns what the system call returns and leaves errno set.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates and opens a new file from a name ending in XXXXXX, which it fills in.
    virtual int MakeTemporary(std::string& pattern) = 0;
    virtual ssize_t Write(int descriptor, const void* buffer, std::size_t length) = 0;
    virtual int Sync(int descriptor) = 0;
    virtual int Close(int descriptor) = 0;
    virtual int ChangeOwner(int descriptor, uid_t owner, gid_t group) = 0;
    virtual int ChangeMode(int descriptor, mode_t mode) = 0;
    virtual int Rename(const std::string& from, const std::string& to) = 0;
    virtual int Unlink(const std::string& path) = 0;
    virtual int OpenFolder(const std::string& folder) = 0;
};

// The real calls.
class PosixFileSystem : public FileSystem {
public:
    int MakeTemporary(std::string& pattern) override;
    ssize_t Write(int descriptor, const void* buffer, std::size_t length) override;
    int Sync(int descriptor) override;
    int Close(int descriptor) override;
    int ChangeOwner(int descriptor, uid_t owner, gid_t group) override;
    int ChangeMode(int descriptor, mode_t mode) override;
    int Rename(const std::string& from, const std::string& to) override;
    int Unlink(const std::string& path) override;
    int OpenFolder(const std::string& folder) override;
};

using SystemFileSystem = PosixFileSystem;
