/*
 * Creates one temporary folder with mkdtemp on the first call, keeps it in a function-local static
 * so every caller shares its path, and removes it recursively at normal process exit.
 */
#include "tests/fuzz/scratch_folder.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>

namespace {

class Folder {
public:
    Folder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "trailcam_fuzz.XXXXXX").string();
        // mkdtemp rewrites the XXXXXX in pattern itself.
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a scratch folder");
        path_ = pattern;
    }
    ~Folder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    Folder(const Folder&) = delete;
    Folder& operator=(const Folder&) = delete;

    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

}  // namespace

const std::string& ScratchFolder()
{
    static const Folder folder;
    return folder.Path();
}
