#include "cli/card_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace {

CardFileProblem ProblemOfOpen(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
    case ENOTDIR: return CardFileProblem::Missing;
    case EACCES:
    case EPERM: return CardFileProblem::NoPermission;
    default: return CardFileProblem::Unreadable;
    }
}

CardFile Failed(CardFile file, CardFileProblem problem, int errorNumber)
{
    file.problem = problem;
    file.errorNumber = errorNumber;
    file.bytes.clear();
    return file;
}

template <typename Accepts>
CardFile ReadIf(std::string_view folder, std::string_view name, Accepts accepts)
{
    CardFile file;
    file.path = std::string(folder) + "/" + std::string(name);
    // Non-blocking, so that a pipe or device under the file's name cannot hang the command.
    const int descriptor = ::open(file.path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) return Failed(std::move(file), ProblemOfOpen(errno), errno);

    struct stat status {};
    if (::fstat(descriptor, &status) != 0) {
        const int errorNumber = errno;
        ::close(descriptor);
        return Failed(std::move(file), CardFileProblem::Unreadable, errorNumber);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(descriptor);
        return Failed(std::move(file), CardFileProblem::NotAFile, 0);
    }
    file.size = static_cast<long long>(status.st_size);
    if (!accepts(static_cast<std::size_t>(status.st_size))) {
        ::close(descriptor);
        return Failed(std::move(file), CardFileProblem::WrongSize, 0);
    }

    file.bytes.resize(static_cast<std::size_t>(status.st_size));
    std::size_t done = 0;
    while (done < file.bytes.size()) {
        const ssize_t count = ::read(descriptor, file.bytes.data() + done, file.bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) {
            const int errorNumber = count == 0 ? EIO : errno;
            ::close(descriptor);
            return Failed(std::move(file), CardFileProblem::Unreadable, errorNumber);
        }
        done += static_cast<std::size_t>(count);
    }
    ::close(descriptor);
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
