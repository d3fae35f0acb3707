/*
 * Reads one card file through ReadRegularFile with a size test, and turns its ReadFailure into the
 * card's own CardFileProblem, keeping the error number and the size.
 */
#include "cli/card_file.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "core/file_read.h"
#include "core/file_system.h"

namespace {

CardFileProblem ProblemOf(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::None: return CardFileProblem::None;
    case ReadFailure::Missing: return CardFileProblem::Missing;
    case ReadFailure::NotARegularFile: return CardFileProblem::NotAFile;
    case ReadFailure::NoPermission: return CardFileProblem::NoPermission;
    case ReadFailure::WrongSize: return CardFileProblem::WrongSize;
    case ReadFailure::Unreadable:
    // A rejected read is shown as Unreadable, like a failed one.
    case ReadFailure::Rejected: return CardFileProblem::Unreadable;
    }
    return CardFileProblem::Unreadable;
}

CardFile ReadIf(std::string_view folder, std::string_view name, const std::function<bool(std::size_t)>& accepts)
{
    CardFile file;
    // Joined with '/', whatever the platform.
    file.path = std::string(folder) + "/" + std::string(name);
    PosixFileSystem fileSystem;
    FileContent content = ReadRegularFile(file.path, accepts, fileSystem);
    // Error number and size are kept even on failure, for the problem text.
    file.problem = ProblemOf(content.result.failure);
    file.errorNumber = content.result.errorNumber;
    file.size = content.result.size;
    file.bytes = std::move(content.bytes);
    return file;
}

}  // namespace

CardFile ReadCardFile(std::string_view folder, std::string_view name, std::initializer_list<std::size_t> acceptedSizes)
{
    // The lambda holds the initializer list by reference, and it is used only during this call.
    return ReadIf(folder, name, [&](std::size_t size) {
        return std::find(acceptedSizes.begin(), acceptedSizes.end(), size) != acceptedSizes.end();
    });
}

CardFile ReadCardFileAsIs(std::string_view folder, std::string_view name)
{
    // Accepts any size up to kLargestKeptFile; a larger file is refused by the size test.
    return ReadIf(folder, name, [](std::size_t size) { return size <= kLargestKeptFile; });
}
