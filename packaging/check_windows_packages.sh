#!/usr/bin/env bash
# Builds the Windows installer and portable archive from a finished Windows build and checks
# what they hold: the archive exactly the programs; the installer, run silently under Wine
# into a folder of its own on a fresh Wine prefix (a PC it was never installed on), installs
# the programs, an uninstaller and the Start-menu entries, and its uninstaller takes them
# away again.
# check_windows_packages.sh BUILD_DIR VERSION WINE_RUNNER
set -euo pipefail
build_dir=$(cd "$1" && pwd)
version=$2
out_dir="$build_dir/package-check"
prefix="$out_dir/wine-prefix"
wine_run=("$3" "$prefix")
[ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true
rm -rf "$out_dir"
mkdir -p "$out_dir"
trap 'WINEPREFIX="$prefix" wineserver -k 2>/dev/null || true' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

programs=(trailcam-cli.exe)
[ -f "$build_dir/app/trailcam-setup.exe" ] && programs+=(trailcam-setup.exe)

(cd "$build_dir" && cpack -G "NSIS;ZIP" -B "$out_dir" >"$out_dir/cpack.log" 2>&1) ||
    { cat "$out_dir/cpack.log" >&2; fail "cpack did not build the packages"; }
installer="$out_dir/trailcam-setup-$version-win64.exe"
archive="$out_dir/trailcam-setup-$version-win64-portable.zip"
[ -f "$installer" ] || fail "no installer $installer"
[ -f "$archive" ] || fail "no portable archive $archive"

# The archive: one folder with exactly the programs in it.
expected=$(for program in "${programs[@]}"; do echo "trailcam-setup-$version-win64-portable/$program"; done | sort)
actual=$(unzip -Z1 "$archive" | grep -v '/$' | sort)
if [ "$actual" != "$expected" ]; then
    diff <(echo "$expected") <(echo "$actual") >&2 || true
    fail "the archive's files differ from the list above (< expected, > archived)"
fi

# The installer, silently, into a folder of the check's own.
install_dir="$out_dir/installed"
windows_path() { "${wine_run[@]}" winepath -w "$1" | tr -d '\r'; }
"${wine_run[@]}" "$installer" /S "/D=$(windows_path "$install_dir")" || fail "the installer failed"
for file in "${programs[@]}" Uninstall.exe; do
    [ -f "$install_dir/$file" ] || fail "the installer did not install $file: $(ls "$install_dir" 2>&1)"
done
# Both packages hold the very programs that were built and tested.
unzip -q "$archive" -d "$out_dir/unzipped"
for program in "${programs[@]}"; do
    built=$(find "$build_dir/app" "$build_dir/cli" -maxdepth 1 -name "$program" | head -1)
    cmp -s "$install_dir/$program" "$built" || fail "the installed $program differs from the built one"
    cmp -s "$out_dir/unzipped/trailcam-setup-$version-win64-portable/$program" "$built" ||
        fail "the archived $program differs from the built one"
done
start_menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Trail Camera Setup"
[ -f "$start_menu/Uninstall.lnk" ] || fail "no Start-menu entry for the uninstaller in $start_menu"
if [[ " ${programs[*]} " == *" trailcam-setup.exe "* ]]; then
    [ -f "$start_menu/Trail Camera Setup.lnk" ] || fail "no Start-menu entry for the program in $start_menu"
fi

# The uninstaller, run in place (_?=) so that it finishes before the check goes on.
"${wine_run[@]}" "$install_dir/Uninstall.exe" /S "_?=$(windows_path "$install_dir")" || fail "the uninstaller failed"
for program in "${programs[@]}"; do
    [ ! -e "$install_dir/$program" ] || fail "the uninstaller left $program"
done
[ ! -e "$start_menu" ] || fail "the uninstaller left the Start-menu folder: $(ls "$start_menu")"

echo "installer: $(stat -c %s "$installer") bytes, archive: $(stat -c %s "$archive") bytes"
for program in "${programs[@]}"; do
    echo "$program: $(stat -c %s "$out_dir/unzipped/trailcam-setup-$version-win64-portable/$program") bytes"
done
