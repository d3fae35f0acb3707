#!/usr/bin/env bash
# Fails when trailcam-cli is linked with Qt Widgets (or Qt Gui): on its link line as
# CMake wrote it, or among the libraries the built program needs.
set -euo pipefail
program=$1
link_line=$2
[ -s "$link_line" ] || { echo "FAIL: no link line at $link_line" >&2; exit 1; }
if grep -Eq 'Qt6?(::)?Widgets|libQt6Widgets|Qt6?(::)?Gui|libQt6Gui' "$link_line"; then
    echo "FAIL: the link line of trailcam-cli names Qt Widgets or Qt Gui:" >&2
    cat "$link_line" >&2
    exit 1
fi
if readelf -d "$program" | grep -E 'NEEDED.*libQt6(Widgets|Gui)'; then
    echo "FAIL: $program needs Qt Widgets or Qt Gui at run time" >&2
    exit 1
fi
echo "OK: trailcam-cli links no Qt Widgets"
