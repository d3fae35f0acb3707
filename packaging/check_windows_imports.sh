#!/usr/bin/env bash
# Checks that each Windows program imports only DLLs that every Windows has: the compiler's
# own runtime (libstdc++, libgcc, winpthread) must be linked in, not shipped beside it.
# check_windows_imports.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
[ "$#" -gt 0 ] || { echo "FAIL: no program to check" >&2; exit 1; }

# The system's own DLLs, as Windows names them (in lower case).
system_dlls=(advapi32.dll comctl32.dll comdlg32.dll dwmapi.dll gdi32.dll gdiplus.dll imm32.dll kernel32.dll
             msvcrt.dll ole32.dll oleacc.dll oleaut32.dll propsys.dll shell32.dll shlwapi.dll ucrtbase.dll
             uiautomationcore.dll user32.dll uxtheme.dll version.dll windowscodecs.dll ws2_32.dll)
is_system_dll() {
    local known
    for known in "${system_dlls[@]}"; do [ "$1" = "$known" ] && return 0; done
    [[ "$1" == api-ms-win-*.dll ]]  # the system's API sets
}

status=0
for program in "$@"; do
    [ -f "$program" ] || { echo "FAIL: $program does not exist" >&2; status=1; continue; }
    imports=$("$objdump" -p "$program" | awk '/DLL Name:/ {print tolower($3)}')
    [ -n "$imports" ] || { echo "FAIL: $program imports nothing, so it is not what was built" >&2; status=1; continue; }
    for dll in $imports; do
        is_system_dll "$dll" || { echo "FAIL: $(basename "$program") imports $dll" >&2; status=1; }
    done
    echo "$(basename "$program"): $(echo $imports)"
done
exit "$status"
