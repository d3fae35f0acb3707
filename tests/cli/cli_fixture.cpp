#include "tests/cli/cli_fixture.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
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
    state.ModelGroup = modelCode >> 8;
    state.ModelIndex = modelCode & 0xFF;
    state.ModelCode = modelCode;
    const catalogue::Slot entry = catalogue::Lookup(state.ModelGroup, state.ModelIndex);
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

namespace {

constexpr uid_t kNobody = 65534;

std::string ReadAll(int descriptor)
{
    std::string text;
    char buffer[4096];
    ssize_t count = 0;
    while ((count = ::read(descriptor, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
    return text;
}

}  // namespace

CliRun RunCliUnprivileged(const std::vector<std::string>& arguments)
{
    if (::geteuid() != 0) return RunCliWith(arguments);
    int pipes[2][2];
    if (::pipe(pipes[0]) != 0 || ::pipe(pipes[1]) != 0) throw std::runtime_error("cannot make a pipe");
    const pid_t child = ::fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child == 0) {
        ::close(pipes[0][0]);
        ::close(pipes[1][0]);
        if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) ::_exit(100);
        const CliRun run = RunCliWith(arguments);
        static_cast<void>(::write(pipes[0][1], run.out.data(), run.out.size()));
        static_cast<void>(::write(pipes[1][1], run.err.data(), run.err.size()));
        ::_exit(run.exitCode);
    }
    ::close(pipes[0][1]);
    ::close(pipes[1][1]);
    CliRun run;
    run.out = ReadAll(pipes[0][0]);
    run.err = ReadAll(pipes[1][0]);
    ::close(pipes[0][0]);
    ::close(pipes[1][0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (run.exitCode == 100) throw std::runtime_error("cannot drop root in the child");
    return run;
}
