#pragma once

#include <string>

// The Windows calls with which a settings file is replaced. The writer makes them through
// this interface so that a test can make any one of them fail, the way a full, removed,
// write-protected or busy card would. Each does what its Windows call does, returns whether
// it succeeded and leaves the call's error for GetLastError. Paths are the writer's own
// wide, absolute "\\?\" paths.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    // Creates a new file that must not exist yet, hidden and open for writing; nullptr when
    // it cannot be created.
    virtual void* CreateNew(const std::wstring& path) = 0;
    virtual bool Write(void* file, const void* buffer, unsigned long length, unsigned long& written) = 0;
    virtual bool Flush(void* file) = 0;
    virtual bool Close(void* file) = 0;
    virtual bool SetAttributes(const std::wstring& path, unsigned long attributes) = 0;
    // Puts `from` in place of `to`, replacing it, and returns only once the card holds it.
    virtual bool Replace(const std::wstring& from, const std::wstring& to) = 0;
    virtual bool Delete(const std::wstring& path) = 0;

    // Removes the file at a UTF-8 path through Delete; 0 when removed, otherwise -1 with
    // errno set as the C library's _wunlink would set it.
    int Unlink(const std::string& path);
};

// The real calls.
class WindowsFileSystem : public FileSystem {
public:
    void* CreateNew(const std::wstring& path) override;
    bool Write(void* file, const void* buffer, unsigned long length, unsigned long& written) override;
    bool Flush(void* file) override;
    bool Close(void* file) override;
    bool SetAttributes(const std::wstring& path, unsigned long attributes) override;
    bool Replace(const std::wstring& from, const std::wstring& to) override;
    bool Delete(const std::wstring& path) override;
};

using SystemFileSystem = WindowsFileSystem;
