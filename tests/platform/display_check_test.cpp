#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QTemporaryDir>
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
    DisplayEnvironment()
    {
        for (const char* name : kNames) {
            const char* value = std::getenv(name);
            saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
            unsetenv(name);
        }
    }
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

TEST(DisplayCheckTest, SaysWhetherThereIsNoDisplayOrAnUnreachableOne)
{
    DisplayEnvironment environment;
    const std::optional<std::string> none = platform::qt::DisplayProblem();
    ASSERT_TRUE(none);
    EXPECT_NE(none->find("none was found"), std::string::npos);
    EXPECT_NE(none->find("xvfb-run"), std::string::npos);

    setenv("DISPLAY", ":9999", 1);
    const std::optional<std::string> unreachable = platform::qt::DisplayProblem();
    ASSERT_TRUE(unreachable);
    EXPECT_NE(unreachable->find("cannot reach the display \":9999\""), std::string::npos);

    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
}

TEST(DisplayCheckTest, AListeningDisplaySocketIsReachable)
{
    DisplayEnvironment environment;
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    const std::string path = runtime.path().toStdString() + "/wayland-test";
    const int listening = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 1), 0);

    setenv("QT_QPA_PLATFORM", "wayland", 1);
    setenv("XDG_RUNTIME_DIR", runtime.path().toStdString().c_str(), 1);
    setenv("WAYLAND_DISPLAY", "wayland-test", 1);
    EXPECT_EQ(platform::qt::DisplayProblem(), std::nullopt);
    setenv("WAYLAND_DISPLAY", "wayland-absent", 1);
    EXPECT_TRUE(platform::qt::DisplayProblem());
    ::close(listening);
}

}  // namespace
