#!/usr/bin/env bash
# Installs what is missing, builds the Linux programs into build/ and the Windows programs
# into build-windows/, and runs every test of both through CTest (the Windows ones under Wine).
set -euo pipefail
cd "$(dirname "$0")"
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${WINDOWS_PACKAGES[@]}"
build_project
linux_status=0
ctest --test-dir build --output-on-failure -j"$(nproc)" || linux_status=$?

# The Windows suite runs even when the Linux one failed, so that one run reports both.
windows_start=$SECONDS
build_windows
windows_status=0
ctest --preset windows -j"$(nproc)" || windows_status=$?
echo "Windows build and tests: $((SECONDS - windows_start)) s"
[ "$linux_status" -eq 0 ] && [ "$windows_status" -eq 0 ]
