#!/usr/bin/env bash
# Builds the Debian package from a finished build and checks what it holds: exactly the
# two programs, the desktop entry, the icon and valid AppStream metainfo, with the
# dependencies stated.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
appstream_id=$2
out_dir="$build_dir/package-check"
rm -rf "$out_dir"
mkdir -p "$out_dir"

fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build_dir" && cpack -G DEB -B "$out_dir" >"$out_dir/cpack.log" 2>&1) || { cat "$out_dir/cpack.log" >&2; fail "cpack did not build the package"; }
shopt -s nullglob
debs=("$out_dir"/*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "expected one .deb in $out_dir, found ${#debs[@]}"
deb=${debs[0]}

expected_files=$(sort <<LIST
./usr/bin/trailcam-cli
./usr/bin/trailcam-setup
./usr/share/applications/trailcam-setup.desktop
./usr/share/icons/hicolor/128x128/apps/trailcam-setup.png
./usr/share/metainfo/$appstream_id.metainfo.xml
LIST
)
actual_files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $NF}' | sort)
if [ "$actual_files" != "$expected_files" ]; then
    diff <(echo "$expected_files") <(echo "$actual_files") >&2 || true
    fail "the package's files differ from the list above (< expected, > packaged)"
fi

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = trailcam-setup ] || fail "package name is '$(field Package)'"
for dependency in libqt6widgets6 libqt6core6 libc6 qt6-qpa-plugins tzdata; do
    field Depends | grep -qw -- "$dependency" || fail "Depends lacks $dependency: $(field Depends)"
done
for recommended in fonts-noto-cjk qt6-translations-l10n; do
    field Recommends | grep -qw -- "$recommended" || fail "Recommends lacks $recommended: $(field Recommends)"
done

tree="$out_dir/tree"
dpkg-deb -x "$deb" "$tree"
if readelf -d "$tree/usr/bin/trailcam-cli" | grep -q 'libQt6Widgets'; then
    fail "trailcam-cli links Qt Widgets"
fi
if command -v appstreamcli >/dev/null 2>&1; then
    appstreamcli validate --no-net "$tree/usr/share/metainfo/$appstream_id.metainfo.xml" || fail "metainfo is not valid"
else
    echo "appstreamcli is not installed; metainfo validation skipped"
fi
if command -v desktop-file-validate >/dev/null 2>&1; then
    desktop-file-validate "$tree/usr/share/applications/trailcam-setup.desktop" || fail "desktop entry is not valid"
fi
echo "OK: $(basename "$deb")"
