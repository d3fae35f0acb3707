/*
 * Implements the PosixFileSystem calls by passing each straight to the POSIX function that does
 * the same job, adding only the flags that call needs. Nothing here retries or checks anything:
 * each method returns the system call's value unchanged, so -1 with errno set reports failure, and
 * a descriptor opened here is the caller's to close.
 */
#include "core/file_system.h"

#include <fcntl.h>
#include <unistd.h>

#include <climits>

int PosixFileSystem::OpenFolder(const std::string& path)
{
    // O_DIRECTORY makes the open fail with ENOTDIR unless the path names a folder, and O_CLOEXEC
    // keeps the descriptor out of any program started by exec.
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

int PosixFileSystem::Status(const std::string& path, struct stat& status) { return ::stat(path.c_str(), &status); }

int PosixFileSystem::FileStatus(int descriptor, struct stat& status) { return ::fstat(descriptor, &status); }

int PosixFileSystem::StatusAt(int folder, const std::string& name, struct stat& status, bool followLink)
{
    // With followLink false, a symbolic link is described itself rather than the file it points
    // to.
    return ::fstatat(folder, name.c_str(), &status, followLink ? 0 : AT_SYMLINK_NOFOLLOW);
}

ssize_t PosixFileSystem::ReadLinkAt(int folder, const std::string& name, std::string& target)
{
    char text[PATH_MAX];
    const ssize_t length = ::readlinkat(folder, name.c_str(), text, sizeof text);
    // readlinkat writes no terminator, so the target is built from the returned length; on -1 the
    // target is left as it was.
    if (length >= 0) target.assign(text, static_cast<std::size_t>(length));
    return length;
}

int PosixFileSystem::OpenAt(int folder, const std::string& name, int flags, mode_t mode)
{
    return ::openat(folder, name.c_str(), flags, mode);
}

ssize_t PosixFileSystem::Read(int descriptor, void* buffer, std::size_t length)
{
    return ::read(descriptor, buffer, length);
}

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

int PosixFileSystem::RenameAt(int folder, const std::string& from, const std::string& to)
{
    return ::renameat(folder, from.c_str(), folder, to.c_str());
}

int PosixFileSystem::UnlinkAt(int folder, const std::string& name) { return ::unlinkat(folder, name.c_str(), 0); }

int PosixFileSystem::Unlink(const std::string& path) { return ::unlink(path.c_str()); }

int PosixFileSystem::OpenForReading(const std::string& path)
{
    // O_NONBLOCK keeps the open from waiting, for example on a FIFO with no writer.
    return ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
}
