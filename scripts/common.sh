# Shared by run.sh and test.sh: install what is missing, then configure and build.

# Debian packages the build and the tests need (tzdata: the time-zone tests use real zone
# names; qt6-translations-l10n: Qt's own texts in the Chinese interface); the last three
# build and check the .deb.
BUILD_PACKAGES=(g++ cmake make qt6-base-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-noto-cjk tzdata
                qt6-translations-l10n dpkg-dev appstream desktop-file-utils)

# The Windows build: the MinGW-w64 cross compiler, GoogleTest's sources to build with it,
# Wine to run the Windows test programs (Xvfb and xauth give their windows a display,
# ImageMagick and xdotool take their screenshots), NSIS for the installer and unzip to
# check the portable archive.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix googletest wine wine64 xvfb xauth imagemagick xdotool nsis unzip)

missing_packages() {
    local package
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q '^install ok installed$' || echo "$package"
    done
}

ensure_packages() {
    local missing
    missing=$(missing_packages "$@")
    [ -z "$missing" ] && return 0
    echo "Installing: $missing"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null 2>&1; then
            sudo="sudo"
        else
            echo "These packages are missing and installing them needs root: $missing" >&2
            exit 1
        fi
    fi
    # shellcheck disable=SC2086
    $sudo apt-get update -q
    # shellcheck disable=SC2086
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends $missing
}

build_project() {
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build -j"$(nproc)"
}

# The Windows programs, cross-compiled into build-windows/ (CMakePresets.json, "windows").
build_windows() {
    cmake --preset windows
    cmake --build --preset windows -j"$(nproc)"
}
