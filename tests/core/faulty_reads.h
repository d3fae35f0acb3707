#pragma once

#include <cerrno>
#include <string>

#include "core/file_system.h"

// The system's calls, but one kind of read call fails with a chosen errno, a given number
// of times in a row, the way a card that is failing or a signal arriving mid-read would.
class FaultyReads final : public PosixFileSystem {
public:
    enum class Call { Open, Status, Read };

    FaultyReads(Call call, int errorNumber, int times = 1) : call_(call), errorNumber_(errorNumber), left_(times) {}

    // How often the fault struck.
    int Hits() const { return hits_; }

    int OpenForReading(const std::string& path) override
    {
        return Fails(Call::Open) ? -1 : PosixFileSystem::OpenForReading(path);
    }
    int FileStatus(int descriptor, struct stat& status) override
    {
        return Fails(Call::Status) ? -1 : PosixFileSystem::FileStatus(descriptor, status);
    }
    ssize_t Read(int descriptor, void* buffer, std::size_t length) override
    {
        return Fails(Call::Read) ? -1 : PosixFileSystem::Read(descriptor, buffer, length);
    }

private:
    bool Fails(Call call)
    {
        if (call != call_ || left_ == 0) return false;
        --left_;
        ++hits_;
        errno = errorNumber_;
        return true;
    }

    Call call_;
    int errorNumber_;
    int left_;
    int hits_ = 0;
};

inline const char* NameOf(FaultyReads::Call call)
{
    switch (call) {
    case FaultyReads::Call::Open: return "open";
    case FaultyReads::Call::Status: return "fstat";
    case FaultyReads::Call::Read: return "read";
    }
    return "?";
}
