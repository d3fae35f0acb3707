#!/usr/bin/env bash
# Runs the Windows page sweep on the X display it is given (xvfb-run) and takes a picture of
# each page window as the sweep asks for it: win32_screenshots.sh FOLDER COMMAND...
set -euo pipefail
folder=$1
shift
mkdir -p "$folder"
export TRAILCAM_SCREENSHOTS=1

coproc SWEEP { "$@"; }
sweep=$SWEEP_PID
answer=${SWEEP[1]}
while IFS= read -r line <&"${SWEEP[0]}"; do
    line=${line%$'\r'}  # Windows ends its lines with CR LF
    if [[ $line == "screenshot "* ]]; then
        read -r _ file caption <<<"$line"
        # The page window by its caption, taken as a literal text.
        pattern="^$(printf '%s' "$caption" | sed 's/[][\.*^$(){}+?|]/\\&/g')\$"
        window=$(xdotool search --onlyvisible --name "$pattern" | tail -n 1 || true)
        if [ -n "$window" ]; then
            import -window "$window" "$folder/$file"
        else
            echo "no window named '$caption' for $file" >&2
        fi
        echo taken >&"$answer"
    else
        printf '%s\n' "$line"
    fi
done
wait "$sweep"
