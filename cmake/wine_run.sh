#!/usr/bin/env bash
# Runs a Windows program under Wine in the given prefix: wine_run.sh PREFIX PROGRAM [ARGS...]
# The prefix is made once, by whichever run comes first; runs in parallel wait for it.
set -euo pipefail
prefix=$1
shift

export WINEPREFIX=$prefix
export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines: nothing here needs them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine=$(command -v wine)

mkdir -p "$(dirname "$prefix")"
if [ ! -e "$prefix/.trailcam-ready" ]; then
    exec 9>"$prefix.lock"
    flock 9
    if [ ! -e "$prefix/.trailcam-ready" ]; then
        "$wine" wineboot -i </dev/null >/dev/null 2>&1 9>&-
        # Wine draws Chinese as boxes unless a CJK font is linked to the dialog fonts.
        # This is the test prefix's own set-up; a Windows PC links its own CJK fonts.
        link_key='HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink'
        for face in "MS Shell Dlg" "MS Shell Dlg 2" "Tahoma"; do
            "$wine" reg add "$link_key" /v "$face" /t REG_MULTI_SZ \
                /d 'NotoSansCJK-Regular.ttc,Noto Sans CJK SC' /f >/dev/null 2>&1
        done
        wineserver -w
        touch "$prefix/.trailcam-ready"
    fi
fi
# One Wine server and its system processes stay up across the many short test programs
# instead of starting for each, and go away by themselves half a minute after the last one.
# Whoever starts them starts them detached from its own output, which CTest reads to the end.
exec 9>"$prefix.lock"
flock 9
if wineserver -p30 >/dev/null 2>&1 9>&-; then
    "$wine" wineboot </dev/null >/dev/null 2>&1 9>&-
fi
exec 9>&-
exec "$wine" "$@"
