#!/bin/sh
# Real-window smoke test under a window manager: runs the real program on a private Xvfb
# server with openbox or xfwm4 (Xfce's, without its compositor) and checks, through the X
# properties, what a user sees: every frame whole on the screen (the main window's at the
# top-left corner, each screen's at the main window's, also after the main window was
# moved), screens transient for the window that opened them, neither maximisable nor
# resizable and without a task-bar entry of their own, as the help is, each of the window manager's
# ways to close a screen (its close button, Alt+F4, a close request) and Escape acting as
# its Exit, F1 then Enter opening the help, a minimised main window coming back with its
# open screen in front, My Tickets standing as a screen does and getting the keys back
# after its Add dialog, and the close button of the main window ending the program with
# code 0 and nothing printed. Every wait is bounded. Only where Xvfb itself cannot start
# does the test say SKIPPED and succeed.
# Usage: real_window.sh PATH-TO-duzor-analyzer [openbox | xfwm4]
set -u

program=${1:?usage: real_window.sh PATH-TO-duzor-analyzer [openbox | xfwm4]}
wm=${2:-openbox}
case $wm in
    openbox | xfwm4) ;;
    *) echo "real_window.sh: no window manager '$wm' (openbox or xfwm4)" >&2 && exit 2 ;;
esac
here=$(cd "$(dirname "$0")" && pwd)
test_name="window-manager smoke test"
. "$here/../lib/processes.sh"
main_title="^Zentrova 'Duzor 6/33' Analyzer\$"

set_up_run duzor-smoke

[ -x "$program" ] || fail "no program at $program"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (Debian package xvfb)"
for tool in "$wm" xdotool xprop xwininfo python3; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
done

# A home of its own: the program and openbox read and write nothing of the user's.
use_private_home "$work"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

# xfwm4 runs without its compositor; it places windows the same.
start_display "$wm"
echo "window-manager smoke test on Xvfb display $DISPLAY with $wm"

# --- What the X server and the window manager say about a window.
window_named() {
    found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
wait_for_window() { # title regex; sets $found
    within window_named "$1" || fail "no window '$1' appeared"
}
gone() { ! window_named "$1"; }
wait_until_gone() { within gone "$1" || fail "the window '$1' did not close"; }
property() { timeout 5 xprop -id "$1" "$2" 2>/dev/null; }
# The frame: "x y width height" from the client's place and _NET_FRAME_EXTENTS.
frame() {
    extents=$(property "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    timeout 5 xwininfo -id "$1" | awk -v e="$extents" '
        BEGIN { split(e, m, ",") }
        /Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /^  Width/ { w = $NF } /^  Height/ { h = $NF }
        END { print x - m[1], y - m[3], w + m[1] + m[2], h + m[3] + m[4] }'
}
screen_size=$(xwininfo -root | awk '/^  Width/ { w = $NF } /^  Height/ { h = $NF } END { print w, h }')
# Checks that the frame of window $1 ($2 its name) lies whole on the screen with its
# top-left corner at ($3, $4).
check_frame() {
    within frame "$1" >/dev/null || fail "$2 has no frame"
    set -- "$1" "$2" "$3" "$4" $(frame "$1") $screen_size
    [ "$5" -eq "$3" ] && [ "$6" -eq "$4" ] ||
        fail "the frame of $2 is at ($5, $6), not at ($3, $4)"
    [ "$5" -ge 0 ] && [ "$6" -ge 0 ] && [ $(($5 + $7)) -le "$9" ] && [ $(($6 + $8)) -le "${10}" ] ||
        fail "the frame of $2 ($7 x $8 at $5, $6) is not whole on the $9 x ${10} screen"
}
transient_for() { property "$1" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p'; }
hex() { printf '0x%x' "$1"; }
check_screen_window() { # window, name, opener
    [ "$(transient_for "$1")" = "$(hex "$3")" ] || fail "$2 is not transient for its opener"
    actions=$(property "$1" _NET_WM_ALLOWED_ACTIONS)
    case $actions in
        *MAXIMIZE* | *ACTION_RESIZE*) fail "$2 can be maximised or resized: $actions" ;;
    esac
    # openbox offers every dialog "minimise" whatever its hints; a minimised screen takes
    # its opener with it, which the part on minimising below checks.
    skips_taskbar "$1" || fail "$2 asks for a task-bar entry of its own: $(property "$1" _NET_WM_STATE)"
}
skips_taskbar() { property "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_SKIP_TASKBAR; }
wm_state() { property "$1" WM_STATE | sed -n 's/.*window state: //p'; }
is_state() { [ "$(wm_state "$1")" = "$2" ]; }
# xfwm4 writes a second window (0x0) after the active one.
active_is() { xprop -root _NET_ACTIVE_WINDOW | grep -Eq "# $(hex "$1")(,|\$)"; }
above() { # window $1 stacks above window $2
    xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //' | tr ',' '\n' | tr -d ' ' |
        awk -v a="$(hex "$1")" -v b="$(hex "$2")" '$0 == a { pa = NR } $0 == b { pb = NR }
            END { exit !(pa > pb && pb > 0) }'
}

# --- Doing what a user does.
# Clicks the client-area point ($2, $3) of window $1: the menu bar lies above the 440
# pixels of the client area, so its height is the window's height less 440.
click_client() {
    height=$(timeout 5 xdotool getwindowgeometry "$1" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ -n "$height" ] || fail "cannot read the geometry of window $1"
    timeout 5 xdotool mousemove --window "$1" "$2" $(($3 + height - 440)) click 1 ||
        fail "xdotool could not click window $1"
}
# Clicks the close button of the frame of window $1: the default themes of openbox and
# xfwm4 put it at the right end of the caption.
case $wm in
    openbox) close_button_from_right=11 ;;
    xfwm4) close_button_from_right=16 ;;
esac
click_close_button() {
    set -- $(frame "$1") "$1"
    top=$(property "$5" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | cut -d, -f3 | tr -d ' ')
    timeout 5 xdotool mousemove $(($1 + $3 - close_button_from_right)) $(($2 + top / 2)) click 1 ||
        fail "xdotool could not click the close button"
}
press() { # window, keys (one or more, separated by blanks)
    # The keys go out only once the window manager names the window active: xfwm4 takes
    # Alt+F4 for the window it holds active, which can lag behind xdotool's activation.
    timeout 5 xdotool windowactivate --sync "$1" 2>/dev/null
    within active_is "$1" || fail "window $1 did not become active to take $2"
    # shellcheck disable=SC2086
    timeout 5 xdotool key $2 || fail "xdotool could not press $2"
}

XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "$main_title"
main=$found
check_frame "$main" "the main window" 0 0
case $(property "$main" _NET_WM_ALLOWED_ACTIONS) in
    *MAXIMIZE*) fail "the main window can be maximised" ;;
    *MINIMIZE*) ;;
    *) fail "the main window cannot be minimised" ;;
esac
echo "the main window's frame stands whole at the top-left corner; no maximise"

# Every screen through its button, left by one of the ways in turn; the date screens
# open their second-level screen with Enter first, which is left by its close button.
# Button centres of the main window's table.
turn=0
for launcher in "Frequency Analyzer:124:277" "Regression Analyzer:144:312" \
    "Conjunction Analyzer:164:347" "'OVERDUE' Chart:184:382" \
    "Frequency Chart - Select Date:204:417" "Patterns:513:277" \
    "Skipping Habit Table:493:312" "Archives - Trend Graph Select Date:473:347" \
    "Enter New or Change Old Data - Select Date:453:382" "Random Numbers Generator:433:417"; do
    title=${launcher%%:*}
    xy=${launcher#*:}
    click_client "$main" "${xy%:*}" "${xy#*:}"
    wait_for_window "^$title\$"
    screen=$found
    check_screen_window "$screen" "'$title'" "$main"
    check_frame "$screen" "'$title'" 0 0
    case $title in
        *"Select Date")
            press "$screen" Return
            case $title in
                "Frequency Chart"*) second="Frequency Chart" ;;
                "Archives"*) second="Trend Graph" ;;
                *) second="Enter New Data" ;;
            esac
            wait_for_window "^$second\$"
            check_screen_window "$found" "'$second'" "$screen"
            check_frame "$found" "'$second'" 0 0
            click_close_button "$found"
            wait_until_gone "^$second\$"
            window_named "^$title\$" || fail "'$title' closed with '$second'"
            ;;
    esac
    case $((turn % 4)) in
        0) how="its close button" && click_close_button "$screen" ;;
        1) how="Escape" && press "$screen" Escape ;;
        2) how="Alt+F4" && press "$screen" alt+F4 ;;
        3) how="a close request" && { timeout 5 python3 "$here/close_window.py" "$screen" ||
            fail "cannot send a close request"; } ;;
    esac
    wait_until_gone "^$title\$"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended when '$title' closed"
    echo "'$title' is transient for its opener with its frame on the screen; $how left it"
    turn=$((turn + 1))
done

# F1 then Enter opens the screen's first help item, over the screen.
click_client "$main" 144 312
wait_for_window "^Regression Analyzer\$"
screen=$found
# Sent together: the program takes its key events in order, so Enter reaches the popup.
press "$screen" "F1 Return"
wait_for_window "^Regression Analyses Help\$"
[ "$(transient_for "$found")" = "$(hex "$screen")" ] || fail "the help is not over its screen"
skips_taskbar "$found" || fail "the help asks for a task-bar entry of its own"
# Visible comes before focused: an Escape sent earlier would reach the screen under it.
within active_is "$found" || fail "the help did not get the keys"
timeout 5 xdotool key Escape
wait_until_gone "^Regression Analyses Help\$"
within active_is "$screen" || fail "the screen did not get the keys back after its help closed"
echo "F1 then Enter opened the screen's help over it; closed, the screen has the keys"

# Minimised, by the main window or by the screen alone where the window manager offers
# that, the main window comes back with the screen in front and active.
for minimised in "$main" "$screen"; do
    # xfwm4 offers no "minimise" on a screen, and keeps it when asked.
    if [ "$minimised" = "$screen" ] &&
        ! property "$screen" _NET_WM_ALLOWED_ACTIONS | grep -q MINIMIZE; then
        continue
    fi
    timeout 5 xdotool windowminimize "$minimised"
    within is_state "$main" Iconic || fail "the main window was not minimised"
    timeout 5 xdotool windowactivate "$main" 2>/dev/null
    within is_state "$main" Normal || fail "the main window did not come back"
    within is_state "$screen" Normal || fail "the screen did not come back with the main window"
    within active_is "$screen" || fail "the screen is not the active window"
    within above "$screen" "$main" || fail "the screen is not in front of the main window"
done
echo "a minimised main window came back with its open screen in front"

# Ctrl+S, a file name that exists, "Yes" to replacing it: once the file dialog and its
# question are gone, the screen has the keys again and the next key (Escape) acts,
# without anything activating the screen from outside.
picture="$HOME/picture.png"
: >"$picture"
press "$screen" ctrl+s
wait_for_window "^Save Picture\$"
skips_taskbar "$found" || fail "the file dialog asks for a task-bar entry of its own"
dialog=$found
within active_is "$dialog" || fail "the file dialog did not get the keys"
timeout 5 xdotool type --delay 5 "$picture"
timeout 5 xdotool key Return
two_named() { [ "$(timeout 5 xdotool search --onlyvisible --name "^Save Picture\$" | wc -l)" -ge 2 ]; }
within two_named || fail "no question whether to replace $picture"
# The question is visible before it has the keys: Alt+Y goes once it is the active window.
question_active() {
    active=$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')
    [ -n "$active" ] && [ "$((active))" -ne 0 ] && [ "$((active))" -ne "$dialog" ] &&
        [ "$(timeout 5 xdotool getwindowname "$((active))" 2>/dev/null)" = "Save Picture" ]
}
within question_active || fail "the question whether to replace $picture did not get the keys"
timeout 5 xdotool key alt+y
wait_until_gone "^Save Picture\$"
written() { [ -s "$picture" ]; }
within written || fail "Ctrl+S wrote no picture over the file"
within active_is "$screen" || fail "the screen did not get the keys back after the file dialog"
timeout 5 xdotool key Escape
wait_until_gone "^Regression Analyzer\$"
within active_is "$main" || fail "the main window did not get the keys back after the screen closed"
echo "after the file dialog and its question the next key acted; the main window has the keys"

# A screen opens at the main window's outer corner wherever the main window stands.
timeout 5 xdotool windowmove "$main" 200 150
moved() { [ "$(frame "$main" | cut -d' ' -f1,2)" = "200 150" ]; }
within moved || fail "the main window could not be moved"
check_frame "$main" "the moved main window" 200 150
click_client "$main" 513 277
wait_for_window "^Patterns\$"
check_frame "$found" "'Patterns' over the moved main window" 200 150
press "$found" Escape
wait_until_gone "^Patterns\$"
echo "a screen opens at the moved main window's corner"

# My Tickets (Ctrl+T) stands with the screens: transient for the main window, with no
# task-bar entry of its own, its frame at the main window's corner; once its Add dialog
# has closed the keys are its own again, and once it has closed the main window's.
press "$main" ctrl+t
wait_for_window "^My Tickets\$"
tickets=$found
[ "$(transient_for "$tickets")" = "$(hex "$main")" ] || fail "My Tickets is not transient for the main window"
skips_taskbar "$tickets" || fail "My Tickets asks for a task-bar entry of its own"
check_frame "$tickets" "My Tickets" 200 150
within active_is "$tickets" || fail "My Tickets did not get the keys"
timeout 5 xdotool key Insert
wait_for_window "^Add Ticket\$"
within active_is "$found" || fail "the Add Ticket dialog did not get the keys"
timeout 5 xdotool key Escape
wait_until_gone "^Add Ticket\$"
within active_is "$tickets" || fail "My Tickets did not get the keys back after its Add dialog"
timeout 5 xdotool key Escape
wait_until_gone "^My Tickets\$"
within active_is "$main" || fail "the main window did not get the keys back after My Tickets closed"
echo "My Tickets opens at the main window's corner, and its Add dialog gives the keys back to it"

click_close_button "$main"
expect_clean_end "the program did not end on the main window's close button"
echo "PASSED window-manager smoke test under $wm: the main window's close button ended the" \
    "program with code 0, nothing printed"
