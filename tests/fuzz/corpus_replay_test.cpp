// Replays the committed fuzz corpora through the same properties the fuzz targets check,
// so that the normal test run keeps them green without a fuzzing compiler.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/properties.h"

namespace {

namespace fs = std::filesystem;

using Property = std::string (*)(std::span<const std::uint8_t>);

void Replay(const std::string& corpus, Property property)
{
    const fs::path folder = fs::path(TRAILCAM_FUZZ_CORPUS) / corpus;
    int inputs = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> input{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_EQ(property(input), "") << entry.path().filename();
        ++inputs;
    }
    EXPECT_GT(inputs, 0) << "no corpus in " << folder;
}

TEST(FuzzCorpus, MenuFile) { Replay("menu_file", MenuFileProperties); }

TEST(FuzzCorpus, SendFile) { Replay("send_file", SendFileProperties); }

TEST(FuzzCorpus, TextChecks) { Replay("text_checks", TextCheckProperties); }

TEST(FuzzCorpus, CliShow) { Replay("cli_show", CliShowProperties); }

}  // namespace
