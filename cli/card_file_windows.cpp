// A card's settings file read with the Windows calls, through the wide "\\?\" form of its
// UTF-8 path, so that a card folder in any language and at any depth is the one read.
#include <windows.h>

#include <algorithm>
#include <optional>

#include "cli/card_file.h"
#include "core/windows_path.h"

namespace {

CardFileProblem ProblemOfOpen(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return CardFileProblem::Missing;
    case ERROR_ACCESS_DENIED: return CardFileProblem::NoPermission;
    default: return CardFileProblem::Unreadable;
    }
}

CardFile Failed(CardFile file, CardFileProblem problem, DWORD error)
{
    file.problem = problem;
    file.errorNumber = static_cast<int>(error);
    file.bytes.clear();
    return file;
}

class Handle {
public:
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle()
    {
        if (IsOpen()) ::CloseHandle(handle_);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    bool IsOpen() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

template <typename Accepts>
CardFile ReadIf(std::string_view folder, std::string_view name, Accepts accepts)
{
    CardFile file;
    file.path = std::string(folder) + "/" + std::string(name);
    const std::optional<std::wstring> wide = ExtendedLengthPath(file.path);
    if (!wide) return Failed(std::move(file), CardFileProblem::Missing, ERROR_INVALID_NAME);

    // Windows refuses to open a folder as a file with "access denied"; it is no file at all.
    const DWORD attributes = ::GetFileAttributesW(wide->c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = ::GetLastError();
        return Failed(std::move(file), ProblemOfOpen(error), error);
    }
    if ((attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) return Failed(std::move(file), CardFileProblem::NotAFile, 0);

    const Handle handle(::CreateFileW(wide->c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!handle.IsOpen()) {
        const DWORD error = ::GetLastError();
        return Failed(std::move(file), ProblemOfOpen(error), error);
    }
    if (::GetFileType(handle.Get()) != FILE_TYPE_DISK) return Failed(std::move(file), CardFileProblem::NotAFile, 0);
    LARGE_INTEGER size{};
    if (::GetFileSizeEx(handle.Get(), &size) == 0) {
        return Failed(std::move(file), CardFileProblem::Unreadable, ::GetLastError());
    }
    file.size = static_cast<long long>(size.QuadPart);
    if (!accepts(static_cast<std::size_t>(size.QuadPart))) return Failed(std::move(file), CardFileProblem::WrongSize, 0);

    file.bytes.resize(static_cast<std::size_t>(size.QuadPart));
    std::size_t done = 0;
    while (done < file.bytes.size()) {
        DWORD count = 0;
        const DWORD wanted = static_cast<DWORD>(file.bytes.size() - done);
        if (::ReadFile(handle.Get(), file.bytes.data() + done, wanted, &count, nullptr) == 0 || count == 0) {
            const DWORD error = count == 0 && ::GetLastError() == ERROR_SUCCESS ? ERROR_HANDLE_EOF : ::GetLastError();
            return Failed(std::move(file), CardFileProblem::Unreadable, error);
        }
        done += count;
    }
    file.problem = CardFileProblem::None;
    return file;
}

}  // namespace

CardFile ReadCardFile(std::string_view folder, std::string_view name, std::initializer_list<std::size_t> acceptedSizes)
{
    return ReadIf(folder, name, [&](std::size_t size) {
        return std::find(acceptedSizes.begin(), acceptedSizes.end(), size) != acceptedSizes.end();
    });
}

CardFile ReadCardFileAsIs(std::string_view folder, std::string_view name)
{
    return ReadIf(folder, name, [](std::size_t size) { return size <= kLargestKeptFile; });
}
