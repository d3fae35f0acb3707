/*
 * Builds card folders and writes menu.dat and CFG.BIN into them with the program's own writers,
 * starting from StateFor's model state. It runs the command-line front end in process and captures
 * both output streams. On POSIX it can also run the command in a child process as an ordinary
 * user. The child's output comes back through two unnamed temporary files, because strings cannot
 * cross the process boundary.
 */
#include "tests/cli/cli_fixture.h"

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <stdexcept>

#include "cli/commands.h"
#include "core/catalogue.h"
#include "core/menu_file.h"
#include "core/send_file.h"

namespace fs = std::filesystem;

CardFolder::CardFolder()
{
    // Opens the folder to every user, so an unprivileged child can reach the cards inside it.
    fs::permissions(Path(), fs::perms::all);
}

std::string CardFolder::Card(const std::string& name) const
{
    const std::string card = Path() + "/" + name;
    fs::create_directory(card);
    return card;
}

AppState StateFor(std::uint16_t modelCode, const std::string& folder)
{
    AppState state;
    // The code keeps the group in the high byte and the slot in the low byte. For example, 0x0206
    // gives group 2, slot 6.
    state.ModelGroup = modelCode >> 8;
    state.ModelIndex = modelCode & 0xFF;
    state.ModelCode = modelCode;
    const catalogue::Slot entry = catalogue::Lookup(state.ModelGroup, state.ModelIndex);
    // A catalogue layout id of 0 counts as none and falls back to the default layout.
    state.CameraLayoutId = entry.cameraLayoutId != 0 ? entry.cameraLayoutId : catalogue::kLayoutDefault;
    state.SaveFolder = folder;
    return state;
}

void WriteMenu(const std::string& folder, std::uint16_t modelCode, const std::function<void(MenuStore&)>& edit)
{
    AppState state = StateFor(modelCode, folder);
    const int family = catalogue::MenuFamily(modelCode, state.CameraLayoutId);
    LoadMenuDefaults(state.Menu, family, modelCode);
    if (family == 1) state.Menu.F1.Flag = 0x8081;  // as Generate sets it
    if (edit) edit(state.Menu);
    const MenuFileContext context{.folder = folder, .family = family, .modelCode = modelCode, .standardOffsetMinutes = 0, .trace = {}};
    // A writer failure becomes an exception, so a test fails at setup and not later on a missing
    // file.
    if (!WriteMenuFile(state.Menu, context)) throw std::runtime_error("cannot write menu.dat into " + folder);
}

void WriteSend(const std::string& folder, std::uint16_t modelCode, const std::function<void(AppState&)>& edit)
{
    AppState state = StateFor(modelCode, folder);
    LoadSendDefaults(state, {});
    if (edit) edit(state);
    if (!WriteSendSettingsFile(state, {})) throw std::runtime_error("cannot write CFG.BIN into " + folder);
}

CliRun RunCliWith(const std::vector<std::string>& arguments)
{
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.exitCode = RunCli(arguments, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

#if !defined(_WIN32)
namespace {

// A file that is gone once closed, shared with a child process.
class SharedScratchFile {
public:
    // The file has no name and is removed when closed. A forked child shares its open file, so
    // what the child writes is visible to the parent.
    SharedScratchFile() : file_(std::tmpfile())
    {
        if (file_ == nullptr) throw std::runtime_error("cannot make a scratch file");
    }
    ~SharedScratchFile() { std::fclose(file_); }
    SharedScratchFile(const SharedScratchFile&) = delete;
    SharedScratchFile& operator=(const SharedScratchFile&) = delete;

    void Write(const std::string& text)
    {
        // The flush puts the bytes in the file before the child ends, since its stdio buffers are
        // not shared.
        std::fwrite(text.data(), 1, text.size(), file_);
        std::fflush(file_);
    }
    std::string ReadAll()
    {
        // Rewinding is needed because the writes left the shared offset at the end of the file.
        std::rewind(file_);
        std::string text;
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file_)) > 0) text.append(buffer, count);
        return text;
    }

private:
    std::FILE* file_;
};

}  // namespace

CliRun RunCliUnprivileged(const std::vector<std::string>& arguments)
{
    SharedScratchFile out;
    SharedScratchFile err;
    CliRun run;
    // The lambda runs in the child, and its return value becomes the run's exit code.
    run.exitCode = RunAsOrdinaryUser([&] {
        const CliRun inChild = RunCliWith(arguments);
        out.Write(inChild.out);
        err.Write(inChild.err);
        return inChild.exitCode;
    });
    // The parent reads both files only after RunAsOrdinaryUser has returned.
    run.out = out.ReadAll();
    run.err = err.ReadAll();
    return run;
}
#endif
