#include "core/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int PosixFileSystem::MakeTemporary(std::string& pattern) { return ::mkostemp(pattern.data(), O_CLOEXEC); }

ssize_t PosixFileSystem::Write(int descriptor, const void* buffer, std::size_t length)
{
    return ::write(descriptor, buffer, length);
}

int PosixFileSystem::Sync(int descriptor) { return ::fsync(descriptor); }

int PosixFileSystem::Close(int descriptor) { return ::close(descriptor); }

int PosixFileSystem::ChangeOwner(int descriptor, uid_t owner, gid_t group)
{
    return ::fchown(descriptor, owner, group);
}

int PosixFileSystem::ChangeMode(int descriptor, mode_t mode) { return ::fchmod(descriptor, mode); }

int PosixFileSystem::Rename(const std::string& from, const std::string& to)
{
    return std::rename(from.c_str(), to.c_str());
}

int PosixFileSystem::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int PosixFileSystem::OpenFolder(const std::string& folder)
{
    return ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int PosixFileSystem::OpenForReading(const std::string& path)
{
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}

int PosixFileSystem::Status(int descriptor, struct stat& status) { return ::fstat(descriptor, &status); }

ssize_t PosixFileSystem::Read(int descriptor, void* buffer, std::size_t length)
{
    return ::read(descriptor, buffer, length);
}
