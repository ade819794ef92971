#!/bin/sh
# Wayland smoke test on Debian's weston (headless backend) with XWayland. In a Wayland
# session with XWayland the program runs on X11 (see the README): it is started with both
# WAYLAND_DISPLAY and DISPLAY set, and from the keyboard (Tab, Space, Enter, Escape; the
# headless compositor has no pointer) every screen opens through its button, transient
# for its opener, and closes again; a close request then ends the program with code 0
# and nothing printed. Without XWayland the program runs on Qt's Wayland platform: it is
# started with WAYLAND_DISPLAY alone and must run and print nothing, and its windows
# asked to maximise or to fill the screen keep their size. Every wait is
# bounded; where weston's headless backend cannot start, the test says SKIPPED.
# Usage: wayland.sh PATH-TO-duzor-analyzer
set -u

program=${1:?usage: wayland.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
test_name="Wayland smoke test"
. "$here/../lib/processes.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-wayland.XXXXXX")
weston_pid=""
program_pid=""

cleanup() {
    stop "$program_pid"
    stop "$weston_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

[ -x "$program" ] || fail "no program at $program"
for tool in weston Xwayland xdotool xprop python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
done

use_private_home "$work"
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR XDG_SESSION_TYPE

weston --backend=headless-backend.so --socket=duzor-wayland --idle-time=0 --xwayland \
    --no-config >"$work/weston.log" 2>&1 &
weston_pid=$!
xwayland_display() {
    x=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$work/weston.log")
    [ -n "$x" ] && [ -S "$XDG_RUNTIME_DIR/duzor-wayland" ]
}
within xwayland_display ||
    skip "weston's headless backend did not start: $(tail -n 3 "$work/weston.log" | tr '\n' ' ')"
export WAYLAND_DISPLAY=duzor-wayland
echo "Wayland smoke test on weston with XWayland display $x"

# --- In the session with XWayland: X11 through XWayland.
DISPLAY=$x "$program" >"$work/program.log" 2>&1 &
program_pid=$!
export DISPLAY="$x"
window_named() {
    found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
gone() { ! window_named "$1"; }
# The keyboard focus of the headless XWayland follows a pointer that is nowhere: keys are
# sent to the window itself. xdotool then fails on asking that focus back; what the key
# did is checked instead.
key() { # window, key
    timeout 5 xdotool key --window "$1" "$2" >/dev/null 2>&1 || :
}
transient_for() {
    timeout 5 xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p'
}
within window_named "^Zentrova 'Duzor 6/33' Analyzer\$" || fail "the main window did not appear"
main=$found

# The main window's buttons in focus order: the first Tab gives the first one the focus.
for title in "Frequency Analyzer" "Regression Analyzer" "Conjunction Analyzer" \
    "'OVERDUE' Chart" "Frequency Chart - Select Date" "Patterns" "Skipping Habit Table" \
    "Archives - Trend Graph Select Date" "Enter New or Change Old Data - Select Date" \
    "Random Numbers Generator"; do
    key "$main" Tab
    key "$main" space
    within window_named "^$title\$" || fail "'$title' did not open"
    screen=$found
    [ "$(transient_for "$screen")" = "$(printf '0x%x' "$main")" ] ||
        fail "'$title' is not transient for the main window"
    case $title in
        *"Select Date")
            key "$screen" Return
            within window_named "^(Frequency Chart|Trend Graph|Enter New Data)\$" ||
                fail "Enter opened nothing on '$title'"
            [ "$(transient_for "$found")" = "$(printf '0x%x' "$screen")" ] ||
                fail "the screen opened from '$title' is not transient for it"
            key "$found" Escape
            within gone "^(Frequency Chart|Trend Graph|Enter New Data)\$" ||
                fail "Escape did not close the screen opened from '$title'"
            ;;
    esac
    key "$screen" Escape
    within gone "^$title\$" || fail "Escape did not close '$title'"
done
echo "every screen opened from the keyboard, transient for its opener, and closed"

timeout 5 python3 "$here/close_window.py" "$main" || fail "cannot ask the main window to close"
expect_clean_end "the program did not end when its main window was closed"
echo "the close request ended the program with code 0, nothing printed"

# --- Without XWayland: Qt's Wayland platform.
unset DISPLAY
"$program" >"$work/program.log" 2>&1 &
program_pid=$!
sleep 1.5 # long enough to connect, build the main window and show it
kill -0 "$program_pid" 2>/dev/null || fail "the program did not keep running on Wayland alone"
[ ! -s "$work/program.log" ] || fail "the program printed: $(head -n 3 "$work/program.log")"
stop "$program_pid"
program_pid=""
# A maximise and a full-screen request on the main window and on a screen, as a caption's
# double click or the compositor's keys ask for: answered without a protocol error, each
# window back at its fixed size (the Qt test of the windows on this compositor).
windows_test="$(dirname "$program")/tests/qt_tests"
[ -x "$windows_test" ] || fail "no $windows_test beside the program"
QT_QPA_PLATFORM=wayland "$windows_test" --gtest_filter='WaylandWindows.*' \
    >"$work/windows.log" 2>&1 || fail "maximise on Wayland: $(tail -n 5 "$work/windows.log")"
grep -q '^\[  PASSED  \] 1 test' "$work/windows.log" && ! grep -q SKIPPED "$work/windows.log" ||
    fail "the Wayland window test did not run: $(tail -n 5 "$work/windows.log")"
echo "maximise and full screen on Wayland alone: no protocol error, every size kept"
echo "PASSED Wayland smoke test: on XWayland every screen works; on Wayland alone the" \
    "program runs and prints nothing, and keeps its windows' size"
