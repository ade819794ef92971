#!/bin/sh
# Real-window smoke test: runs the real program on a private Xvfb server (no window
# manager), opens the Patterns screen with a click on its main-window button, checks that
# a close request to the screen is ignored, leaves the screen through its Exit button,
# then closes the main window as a window manager would (WM_DELETE_WINDOW) and checks
# that the program ended with code 0. Every wait is bounded. Where Xvfb cannot start,
# the test says SKIPPED and succeeds.
# Usage: real_window.sh PATH-TO-duzor-analyzer
set -u

program=${1:?usage: real_window.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
main_title="^Zentrova 'Duzor 6/33' Analyzer\$"
screen_title='^Patterns$'
client_height=440

work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-smoke.XXXXXX")
xvfb_pid=""
program_pid=""

cleanup() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

skip() {
    echo "SKIPPED real-window smoke test: $*"
    exit 0
}

fail() {
    echo "FAILED real-window smoke test: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- program output:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}

[ -x "$program" ] || fail "no program at $program"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (Debian package xvfb)"
command -v xdotool >/dev/null 2>&1 || skip "xdotool is not installed (Debian package xdotool)"

# A free display: Xvfb picks it and writes its number to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
        skip "Xvfb could not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
echo "real-window smoke test on Xvfb display $DISPLAY"

# Prints the id of the visible window whose title matches $1, waiting up to 10 seconds.
wait_for_window() {
    n=0
    while [ "$n" -lt 100 ]; do
        id=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}

# Succeeds once no visible window's title matches $1, waiting up to 10 seconds.
wait_until_gone() {
    n=0
    while [ "$n" -lt 100 ]; do
        if [ -z "$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null)" ]; then
            return 0
        fi
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}

# Clicks the client-area point ($2, $3) of window $1: the menu bar lies above the 440
# pixels of the client area, so its height is the window's height less 440.
click_client() {
    height=$(timeout 5 xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ -n "$height" ] || fail "cannot read the geometry of window $1"
    timeout 5 xdotool mousemove --window "$1" "$2" $(($3 + height - client_height)) click 1 ||
        fail "xdotool could not click window $1"
}

# Asks window $1 to close as a window manager does; false when that cannot be done here.
request_close() {
    command -v python3 >/dev/null 2>&1 && timeout 5 python3 "$here/close_window.py" "$1"
}

mkdir -m 700 "$work/runtime"
XDG_RUNTIME_DIR="$work/runtime" QT_QPA_PLATFORM=xcb "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(wait_for_window "$main_title") || fail "the main window did not appear"
echo "main window $main is shown"

# "Patterns" at (399, 260), 229 by 35.
click_client "$main" 513 277
screen=$(wait_for_window "$screen_title") || fail "the Patterns screen did not open"
echo "Patterns screen $screen is shown"

if request_close "$screen"; then
    sleep 0.5
    [ -n "$(timeout 5 xdotool search --onlyvisible --name "$screen_title" 2>/dev/null)" ] ||
        fail "the Patterns screen closed on a close request"
    echo "a close request to the screen is ignored"
    close_by_request=yes
else
    echo "NOTE: cannot send WM_DELETE_WINDOW (no python3 with libX11); the program is" \
        "ended through its Exit Program button instead"
    close_by_request=no
fi

# "Exit" at (7, 395), 625 by 40.
click_client "$screen" 319 415
wait_until_gone "$screen_title" || fail "the Patterns screen did not close on Exit"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with the screen"
main=$(wait_for_window "$main_title") || fail "the main window is gone after Exit"
echo "Exit closed the screen; the main window remains"

if [ "$close_by_request" = yes ]; then
    request_close "$main" || fail "cannot ask the main window to close"
else
    # "Exit Program" at (259, 260), 120 by 70.
    click_client "$main" 319 295
fi
n=0
while kill -0 "$program_pid" 2>/dev/null; do
    [ "$n" -lt 150 ] || fail "the program did not end when its main window was closed"
    n=$((n + 1))
    sleep 0.1
done
wait "$program_pid"
code=$?
program_pid=""
[ "$code" -eq 0 ] || fail "the program ended with code $code"
echo "PASSED real-window smoke test: the main window's close ended the program with code 0"
