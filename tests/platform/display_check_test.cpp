/*
 * Tests platform::qt::DisplayProblem, which returns a message when the program cannot reach a
 * display and nullopt when it can. DisplayEnvironment clears the four display variables for one
 * test and restores them when it is destroyed. ListeningSocket stands up a Unix socket where an
 * X11 or Wayland server would listen. Each test then sets variables and compares the answer.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/qt/display_check.h"

namespace {

// Replaces the display variables for one test and puts them back afterwards.
class DisplayEnvironment {
public:
    // Saves each variable, or nullopt where unset, in kNames order and then unsets it, so each
    // test starts with no display configured.
    DisplayEnvironment()
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
    // Restores by index, relying on saved_ matching kNames one for one.
    ~DisplayEnvironment()
    {
        for (std::size_t i = 0; i < std::size(kNames); ++i) {
            if (saved_[i])
                setenv(kNames[i], saved_[i]->c_str(), 1);
            else
                unsetenv(kNames[i]);
        }
    }

private:
    static constexpr const char* kNames[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR"};
    std::vector<std::optional<std::string>> saved_;
};

// With nothing set, the advice names trailcam-setup, or the given program path. A DISPLAY of :9999
// with no server is unreachable, and QT_QPA_PLATFORM=offscreen needs no display.
TEST(DisplayCheckTest, SaysWhetherThereIsNoDisplayOrAnUnreachableOne)
{
    DisplayEnvironment environment;
    const std::optional<std::string> none = platform::qt::DisplayProblem();
    ASSERT_TRUE(none);
    EXPECT_NE(none->find("none was found"), std::string::npos);
    EXPECT_NE(none->find("run it as: xvfb-run trailcam-setup"), std::string::npos) << *none;
    // Started from a build tree, the advice names that path.
    const std::optional<std::string> fromBuild = platform::qt::DisplayProblem("./build/app/trailcam-setup");
    ASSERT_TRUE(fromBuild);
    EXPECT_NE(fromBuild->find("run it as: xvfb-run ./build/app/trailcam-setup"), std::string::npos) << *fromBuild;

    setenv("DISPLAY", ":9999", 1);
    const std::optional<std::string> unreachable = platform::qt::DisplayProblem();
    ASSERT_TRUE(unreachable);
    EXPECT_NE(unreachable->find("cannot reach the display \":9999\""), std::string::npos);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
}

// A listening socket standing in for a display server; `abstract` puts its name in the
// abstract namespace, where nothing touches the file system.
class ListeningSocket {
public:
    ListeningSocket(const std::string& name, bool abstract) : descriptor_(::socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // An abstract name starts with a zero byte at sun_path[0], so the name is copied one byte
        // in; the copy is capped so sun_path keeps its last byte zero.
        const std::size_t offset = abstract ? 1 : 0;
        std::memcpy(address.sun_path + offset, name.data(), std::min(name.size(), sizeof address.sun_path - 1 - offset));
        // For an abstract address the length covers only the family, the leading zero and the
        // name, since the address length decides where an abstract name ends; a path address
        // passes the whole struct.
        const auto length = static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + 1 + name.size()
                                                            : sizeof address);
        // listening_ is true only if both bind and listen succeed; the destructor closes the
        // descriptor either way.
        listening_ = ::bind(descriptor_, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                     ::listen(descriptor_, 1) == 0;
    }
    ~ListeningSocket() { ::close(descriptor_); }
    bool IsListening() const { return listening_; }

private:
    int descriptor_;
    bool listening_ = false;
};

TEST(DisplayCheckTest, AListeningX11SocketIsReachable)
{
    DisplayEnvironment environment;
    // A display number from the process id falls between 40000 and 49999, so concurrent test runs
    // rarely share it; the abstract socket named after the X11 path for that number is what
    // DisplayProblem is expected to accept.
    const std::string number = std::to_string(40000 + ::getpid() % 10000);
    const ListeningSocket server("/tmp/.X11-unix/X" + number, true);
    ASSERT_TRUE(server.IsListening());
    setenv("DISPLAY", (":" + number + ".0").c_str(), 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
    // Naming xcb explicitly does not change the answer for a reachable socket.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
}

// The Wayland socket is a real file in a temporary runtime directory; pointing WAYLAND_DISPLAY at
// an absent name there makes the display unreachable again.
TEST(DisplayCheckTest, AListeningWaylandSocketIsReachable)
{
    DisplayEnvironment environment;
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const ListeningSocket server(runtime.path().toStdString() + "/wayland-test", false);
    ASSERT_TRUE(server.IsListening());

    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toStdString().c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
    setenv("WAYLAND_DISPLAY", "wayland-absent", 1);
    EXPECT_TRUE(platform::qt::DisplayProblem());
}

}  // namespace
