#!/bin/sh
# Wayland smoke test on Debian's weston (headless backend) with XWayland. In a Wayland
# session with XWayland the program runs on X11 (see the README): it is started with both
# WAYLAND_DISPLAY and DISPLAY set, and from the keyboard (Tab, Space, Enter, Escape; the
# headless compositor has no pointer) every screen opens through its button, transient
# for its opener, and closes again; a close request then ends the program with code 0
# and nothing printed. Without XWayland the program runs on Qt's Wayland platform: it is
# started with WAYLAND_DISPLAY alone and must run and print nothing, and its windows
# asked to maximise or to fill the screen keep their size. Last, on weston's X11 backend
# (an Xvfb of the test's own gives it a pointer), the maximise button that Qt's own
# decoration draws on the main window and on a screen is clicked: the program goes on, and
# each window is where it was, as it was. Every wait is bounded; where weston's headless
# backend cannot start, the test says SKIPPED.
# Usage: wayland.sh PATH-TO-duzor-analyzer
set -u

program=${1:?usage: wayland.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
test_name="Wayland smoke test"
. "$here/../lib/processes.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-wayland.XXXXXX")
weston_pid=""
program_pid=""
xvfb_pid=""
wm_pid=""

cleanup() {
    stop "$program_pid"
    stop "$weston_pid"
    stop_display
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

[ -x "$program" ] || fail "no program at $program"
for tool in weston Xwayland xdotool xprop python3 Xvfb weston-screenshooter; do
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
# The titles of the windows shown, for a failure's message.
shown_titles() {
    for window in $(timeout 5 xdotool search --onlyvisible --name . 2>/dev/null); do
        printf "'%s' " "$(timeout 5 xdotool getwindowname "$window" 2>/dev/null)"
    done
}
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

# Tab to the next button of the main window and Space on it; the screen $1 opens. On two
# loaded cores (the test command's builds beside it) nothing opened at all in 4 of about
# 30 runs, the main window alone on the screen: the Space was not acted on (a Space acted
# on opens a screen), and once the Tab before it was. Then the Space is sent once more.
# Had the Tab been lost as well, it would open the screen before this one and fail.
open_from_main() {
    key "$main" Tab
    key "$main" space
    within_seconds 10 window_named "^$1\$" && return 0
    [ "$(shown_titles)" = "'$(timeout 5 xdotool getwindowname "$main" 2>/dev/null)' " ] || return 1
    echo "nothing opened on Tab and Space towards '$1': Space sent again"
    key "$main" space
    within_seconds 10 window_named "^$1\$"
}

# The main window's buttons in focus order: the first Tab gives the first one the focus.
for title in "Frequency Analyzer" "Regression Analyzer" "Conjunction Analyzer" \
    "'OVERDUE' Chart" "Frequency Chart - Select Date" "Patterns" "Skipping Habit Table" \
    "Archives - Trend Graph Select Date" "Enter New or Change Old Data - Select Date" \
    "Random Numbers Generator"; do
    open_from_main "$title" || fail "'$title' did not open; shown: $(shown_titles)"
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

# --- Without XWayland, with a pointer: weston's X11 backend on an X server of its own.
# The program's Wayland requests (WAYLAND_DEBUG) say when a maximise was asked for and
# answered; weston's screenshots (its --debug lets the screenshooter in) show where each
# window is. A plain background and no panel leave nothing else on the screen.
stop "$weston_pid"
weston_pid=""
try_start_display none || fail "$display_problem"
printf '%s\n' '[shell]' 'background-color=0xff204060' 'panel-position=none' 'locking=false' \
    'animation=none' 'close-animation=none' 'startup-animation=none' 'focus-animation=none' \
    >"$work/weston.ini"
background=204060
weston --backend=x11-backend.so --socket=duzor-wayland-x11 --width=1024 --height=768 \
    --idle-time=0 --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
weston_pid=$!
weston_listens() { [ -S "$XDG_RUNTIME_DIR/duzor-wayland-x11" ]; }
within weston_listens || fail "weston's X11 backend did not start: $(tail -n 3 "$work/weston.log")"
export WAYLAND_DISPLAY=duzor-wayland-x11
mkdir "$work/shots"
screenshot="$here/screenshot.py"
# Takes a screenshot into $work/$1.png, the pointer parked in the corner it leaves out.
shot() {
    timeout 5 xdotool mousemove --sync 5 5 >/dev/null 2>&1
    rm -f "$work/shots"/*.png
    (cd "$work/shots" && timeout 10 weston-screenshooter) >/dev/null 2>&1 &&
        mv "$work/shots"/*.png "$work/$1.png" 2>/dev/null
}
# Runs "$@" until it succeeds, at most $1 times.
tries() {
    left=$1
    shift
    until "$@"; do
        left=$((left - 1))
        [ "$left" -gt 0 ] || return 1
        sleep 0.2
    done
}
# Shot $1 ($2: its box, as screenshot.py $3... prints it) is the same in two shots in a row.
settled() {
    name=$1
    shift
    shot "$name-now" && now=$(python3 "$screenshot" "$@") &&
        [ "$now" = "$last_box" ] && mv "$work/$name-now.png" "$work/$name.png"
    rc=$?
    last_box=$now
    return $rc
}
protocol_error() { grep -Eq "Protocol error|error [0-9]+: " "$work/protocol.log"; }
alive() { kill -0 "$program_pid" 2>/dev/null && ! protocol_error; }
# The program asked $1 times to be maximised and, the last time, fixed its size again.
answered() {
    [ "$(grep -c 'xdg_toplevel@[0-9]*\.unset_maximized()' "$work/protocol.log")" -ge "$1" ] &&
        grep 'xdg_toplevel@[0-9]*\.set_max_size(' "$work/protocol.log" | tail -n 1 |
        grep -vq 'set_max_size(0, 0)'
}
as_before() { shot now && python3 "$screenshot" same "$work/$1.png" "$work/now.png"; }
# Clicks the maximise button of the window whose frame is at ($2, $3) (the $1 that opened
# last, 40 pixels left of its right edge) and checks that the program asked for it, goes
# on, and shows the window as shot $1 did.
click_maximise() {
    timeout 5 xdotool mousemove --sync $(($2 + frame_width - 40)) $(($3 + 15)) click 1 \
        >/dev/null 2>&1 || fail "cannot click on weston's X11 window"
    clicks=$((clicks + 1))
    within answered "$clicks" || {
        alive || fail "the $1's maximise button ended the program:" \
            "$(grep -m 1 -E 'error [0-9]+: ' "$work/protocol.log")"
        fail "the $1's maximise button asked for nothing"
    }
    tries 25 as_before "$1" || fail "the $1 is not as it was after its maximise button"
    alive || fail "the program ended after the $1's maximise button"
}
clicks=0

env -u DISPLAY WAYLAND_DEBUG=client "$program" >"$work/protocol.log" 2>&1 &
program_pid=$!
last_box=""
tries 50 settled main box "$work/main-now.png" "$background" ||
    fail "the main window did not appear on weston's X11 backend"
# shellcheck disable=SC2086 # the four numbers of the box
set -- $last_box
main_left=$1 main_top=$2 frame_width=$3 frame_height=$4
# Qt's own decoration draws a maximise button, whatever the window's hints say.
click_maximise main "$main_left" "$main_top"

# A screen, opened by Space on the focused first button, stands over the main window
# somewhere; its frame is the main window's size, so its bottom right corner places it
# (the main window's caption, now inactive, is left out).
timeout 5 xdotool key space >/dev/null 2>&1 || fail "cannot press Space on weston's X11 window"
last_box=""
tries 50 settled screen changed "$work/main.png" "$work/screen-now.png" \
    "$main_left" "$main_top" "$frame_width" 30 || fail "no screen opened on weston's X11 backend"
# shellcheck disable=SC2086 # the four numbers of the box
set -- $last_box
screen_left=$(($1 + $3 - frame_width))
screen_top=$(($2 + $4 - frame_height))
[ "$screen_left" -ge 0 ] && [ "$screen_top" -ge 0 ] || fail "no screen's frame in $last_box"
click_maximise screen "$screen_left" "$screen_top"
[ "$(grep -o 'xdg_toplevel@[0-9]*\.set_maximized()' "$work/protocol.log" | sort -u | wc -l)" \
    -eq 2 ] || fail "the second click did not reach the screen's maximise button"
stop "$program_pid"
program_pid=""
echo "the maximise button of Qt's decoration on the main window and on a screen: no" \
    "protocol error, each window where it was, as it was"
echo "PASSED Wayland smoke test: on XWayland every screen works; on Wayland alone the" \
    "program runs and prints nothing, and keeps its windows' size, its maximise buttons" \
    "clicked too"
