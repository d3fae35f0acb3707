/*
 * Decides, before Qt starts, whether the display Qt would use can be reached. On Linux it does
 * this by opening and at once closing a socket to the X11 or Wayland server named in the
 * environment. QT_QPA_PLATFORM selects which display is probed; when it is unset, either display
 * is enough. When none can be reached, it returns one sentence with a command to run instead. On
 * other systems no problem is ever reported.
 */
#include "platform/qt/display_check.h"

#include "platform/terminal_text.h"

#ifdef __linux__
#include <netdb.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <string_view>
#endif

namespace platform::qt {

#ifndef __linux__
// Elsewhere the desktop is the system's own and always there.
std::optional<std::string> DisplayProblem(std::string_view) { return std::nullopt; }
#else
namespace {

// X display number n listens on TCP port 6000 + n.
constexpr int kX11TcpPortBase = 6000;

std::string_view Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

// `abstract`: the name lives in the abstract namespace, where X servers also listen.
bool ConnectsToUnixSocket(const std::string& path, bool abstract = false)
{
    sockaddr_un address{};
    const std::size_t offset = abstract ? 1 : 0;
    // The >= leaves a zeroed byte after a file path; an abstract name starts with the zero byte at
    // sun_path[0] that the zero-initialisation supplies.
    if (offset + path.size() >= sizeof address.sun_path) return false;
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + offset, path.data(), path.size());
    // An abstract name's length is exact, since any trailing zero bytes would be part of the name;
    // a file path passes the whole structure and ends at its zero byte.
    const auto length = static_cast<socklen_t>(abstract ? offsetof(sockaddr_un, sun_path) + offset + path.size()
                                                        : sizeof address);
    const int descriptor = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) return false;
    // The connection only probes the server; the descriptor is closed whether or not it succeeded.
    const bool connected = ::connect(descriptor, reinterpret_cast<sockaddr*>(&address), length) == 0;
    ::close(descriptor);
    return connected;
}

bool ConnectsToTcp(const std::string& host, int port)
{
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return false;
    bool connected = false;
    // Each resolved address, such as IPv6 and then IPv4, is tried until one connects.
    for (addrinfo* candidate = found; candidate && !connected; candidate = candidate->ai_next) {
        const int descriptor = ::socket(candidate->ai_family, candidate->ai_socktype | SOCK_CLOEXEC, 0);
        if (descriptor < 0) continue;
        connected = ::connect(descriptor, candidate->ai_addr, candidate->ai_addrlen) == 0;
        ::close(descriptor);
    }
    ::freeaddrinfo(found);
    return connected;
}

// DISPLAY is [host]:number[.screen]; no host (or "unix") means the local socket.
bool ReachesX11Display(std::string_view display)
{
    // For "localhost:10.0", the host is "localhost", the number is "10" and the TCP port is 6010.
    const std::size_t colon = display.rfind(':');
    if (colon == std::string_view::npos) return false;
    const std::string host(display.substr(0, colon));
    // Without a screen part, find returns npos and substr keeps the rest of the string.
    const std::string number(display.substr(colon + 1, display.find('.', colon) - colon - 1));
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) return false;
    if (host.empty() || host == "unix") {
        const std::string socket = "/tmp/.X11-unix/X" + number;
        // "/tmp/.X11-unix/X0" is tried first as a file and then as an abstract name.
        return ConnectsToUnixSocket(socket) || ConnectsToUnixSocket(socket, true);
    }
    return ConnectsToTcp(host, kX11TcpPortBase + std::atoi(number.c_str()));
}

bool ReachesWaylandDisplay(std::string_view display)
{
    if (display.empty()) return false;
    // An absolute WAYLAND_DISPLAY is the socket path itself; otherwise the name is relative to
    // XDG_RUNTIME_DIR, and without that directory the display is unreachable.
    if (display.front() == '/') return ConnectsToUnixSocket(std::string(display));
    const std::string_view runtime = Environment("XDG_RUNTIME_DIR");
    return !runtime.empty() && ConnectsToUnixSocket(std::string(runtime) + "/" + std::string(display));
}

}  // namespace

std::optional<std::string> DisplayProblem(std::string_view command)
{
    const std::string_view platformName = Environment("QT_QPA_PLATFORM");
    const std::string_view x11 = Environment("DISPLAY");
    const std::string_view wayland = Environment("WAYLAND_DISPLAY");
    bool reachable = false;
    // Prefix tests, so platform names carrying options after the name still count.
    if (platformName.starts_with("wayland")) {
        reachable = ReachesWaylandDisplay(wayland);
    } else if (platformName.starts_with("xcb")) {
        reachable = ReachesX11Display(x11);
    } else if (!platformName.empty()) {
        return std::nullopt;  // offscreen, vnc and the like need no display
    } else {
        reachable = ReachesX11Display(x11) || ReachesWaylandDisplay(wayland);
    }
    if (reachable) return std::nullopt;
    const std::string runAs = "xvfb-run " + TerminalSafe(command);
    // When neither variable is set, the advice states that no display exists, rather than naming
    // one.
    if (x11.empty() && wayland.empty())
        return "trailcam-setup needs a graphical display and none was found; on a machine without one, "
               "run it as: " + runAs;
    // The message names the display that was probed; when QT_QPA_PLATFORM is unset, this is the
    // X11 one.
    const std::string_view display = platformName.starts_with("wayland") ? wayland : x11;
    return "trailcam-setup cannot reach the display \"" + TerminalSafe(display) +
           "\"; check that it is running, or run the program as: " + runAs;
}

#endif

}  // namespace platform::qt
