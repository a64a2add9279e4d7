#!/bin/sh
# Starts the built OVIX on a virtual X display of 1280 x 1024: the locale
# notice comes up over the start-up screen and is dismissed, the start-up
# screen is then the program's window and is photographed, and "Quit" ends
# the program through its restore message.
#
# usage: ovix_under_xvfb.sh <OVIX> <grab_screen> <picture.png>
# Exit 77 (skipped) when xvfb-run or xdotool is missing.
set -u

ovix=$1
grab=$2
picture=$3

if [ -z "${OVIX_INSIDE_XVFB:-}" ]; then
    for tool in xvfb-run xdotool; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "$tool is not installed: skipped"
            exit 77
        fi
    done
    OVIX_INSIDE_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" sh "$0" "$@"
fi

export QT_QPA_PLATFORM=xcb
notice="Information on changes made by the programme"
startup="OVIX Start-Up screen"

fail() {
    echo "FAILED: $*"
    echo "--- windows:"
    xdotool search --name "." getwindowname %@ 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The first window of that exact name within about 20 seconds.
find_window() {
    i=0
    while [ $i -lt 100 ]; do
        id=$(xdotool search --name "^$1\$" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        i=$((i + 1))
        sleep 0.2
    done
    return 1
}

# Waits until no window of that name is left.
gone() {
    i=0
    while [ $i -lt 50 ]; do
        xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
        i=$((i + 1))
        sleep 0.2
    done
    return 1
}

dismiss() {
    id=$(find_window "$1") || fail "no window \"$1\""
    xdotool windowfocus --sync "$id" key Return || fail "cannot press Enter in \"$1\""
    gone "$1" || fail "\"$1\" stayed after Enter"
}

"$ovix" &
pid=$!

find_window "$startup" >/dev/null || fail "the start-up screen did not appear"
dismiss "$notice"
find_window "$startup" >/dev/null || fail "the start-up screen is gone after the notice"

rm -f "$picture"
"$grab" "$picture" || fail "no picture of the screen"
echo "picture of the start-up screen: $picture"

# "Quit" lies centred, 9720 twips down the screen (2415 x 495 twips).
xdotool mousemove 640 664 click 1 || fail "cannot click Quit"
dismiss "$notice"

i=0
while kill -0 "$pid" 2>/dev/null; do
    i=$((i + 1))
    [ $i -gt 100 ] && fail "OVIX is still running after Quit"
    sleep 0.2
done
wait "$pid"
rc=$?
[ $rc -eq 0 ] || fail "OVIX ended with exit code $rc"
echo "OVIX started, showed its start-up screen and ended through Quit"
exit 0
