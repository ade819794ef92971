#!/bin/sh
# The File menu and "Open With" of the real program on a private Xvfb server with
# openbox: a CSV file given as the argument reaches the import question at the start;
# Ctrl+O opens the file dialog, a CSV file typed there reaches the import question, Enter
# takes its new draw into the data file and the folder is kept for the next dialog; a
# second start given a CSV file hands it to the running program, which asks; and Ctrl+Q
# ends the program with code 0 and nothing printed. Every wait is bounded. Only where Xvfb itself cannot
# start does the test say SKIPPED and succeed.
# Usage: file_menu.sh PATH-TO-duzor-analyzer
set -u

program=${1:?usage: file_menu.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../lib/processes.sh"

work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-file-menu.XXXXXX")
xvfb_pid=""
wm_pid=""
program_pid=""

cleanup() {
    stop "$program_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

skip() {
    echo "SKIPPED File menu smoke test: $*"
    exit 0
}

fail() {
    echo "FAILED File menu smoke test: $*" >&2
    if [ -s "$work/program.log" ]; then
        echo "--- program output:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}

[ -x "$program" ] || fail "no program at $program"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (Debian package xvfb)"
for tool in openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
done

use_private_home "$work"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
xvfb_ready() {
    [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null && return 1; }
}
within xvfb_ready && [ -s "$work/display" ] ||
    skip "Xvfb could not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
DISPLAY=":$(head -n 1 "$work/display")"
export DISPLAY
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
within wm_ready || fail "openbox did not start: $(tail -n 3 "$work/openbox.log" | tr '\n' ' ')"

window_named() {
    found=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
    [ -n "$found" ]
}
wait_for_window() { within window_named "$1" || fail "no window '$1' appeared"; }
press() { # window, keys...
    window=$1
    shift
    timeout 5 xdotool windowactivate --sync "$window" key "$@" 2>/dev/null ||
        timeout 5 xdotool key "$@" || fail "xdotool could not press $*"
}

# A spreadsheet's CSV: the built-in history and one draw more, in a folder of its own.
mkdir -p "$work/sheets"
"$program" --export-history "$work/sheets/draws.csv" || fail "cannot export the history"
echo "231,1997-04-23,4,8,15,16,23,32" >>"$work/sheets/draws.csv"

cp "$work/sheets/draws.csv" "$work/sheets/more.csv"
echo "232,1997-04-26,5,9,14,20,27,33" >>"$work/sheets/more.csv"
data="$XDG_DATA_HOME/duzor-analyzer/draws.csv"

# Opened with the file: its question comes over the main window; No keeps the history.
"$program" "$work/sheets/draws.csv" >"$work/program.log" 2>&1 &
program_pid=$!
wait_for_window "^Zentrova 'Duzor 6/33' Analyzer\$"
main=$found
wait_for_window "^Import Draws\$"
press "$found" Escape
no_question() { ! window_named "^Import Draws\$"; }
within no_question || fail "the import question did not close on Escape"
[ ! -e "$data" ] || fail "declining the import wrote $data"
echo "a CSV file given as the argument was offered for import at the start"

press "$main" ctrl+o
wait_for_window "^Import Draws from CSV\$"
dialog=$found
timeout 5 xdotool windowactivate --sync "$dialog" type --delay 20 "$work/sheets/draws.csv" ||
    fail "cannot type the file name"
press "$dialog" Return
wait_for_window "^Import Draws\$"
question=$found
press "$question" Return
saved() { grep -q '^231,1997-04-23,4,8,15,16,23,32$' "$data" 2>/dev/null; }
within saved || fail "the imported draw did not reach $data"
grep -q "lastFolder=$work/sheets" "$XDG_CONFIG_HOME/duzor-analyzer/duzor-analyzer.conf" ||
    fail "the folder of the import was not kept for the next dialog"
echo "Ctrl+O: the file chosen in the dialog was imported after its question"

# The next dialog starts where the last one was.
press "$main" ctrl+o
wait_for_window "^Import Draws from CSV\$"
press "$found" Escape
gone() { ! window_named "^Import Draws from CSV\$"; }
within gone || fail "the file dialog did not close on Escape"

# A second start with a file hands it to the running program, which asks.
"$program" "$work/sheets/more.csv" >"$work/second.log" 2>&1 ||
    fail "the second start ended with code $?: $(head -n 3 "$work/second.log")"
wait_for_window "^Import Draws\$"
press "$found" Return
saved_more() { grep -q '^232,1997-04-26,5,9,14,20,27,33$' "$data" 2>/dev/null; }
within saved_more || fail "the draw of the second start's file did not reach $data"
echo "a second start handed its CSV file to the running program, which imported it"

press "$main" ctrl+q
ended() { ! kill -0 "$program_pid" 2>/dev/null; }
within ended || fail "Ctrl+Q did not end the program"
wait "$program_pid"
code=$?
program_pid=""
[ "$code" -eq 0 ] || fail "the program ended with code $code"
[ ! -s "$work/program.log" ] || fail "the program printed: $(head -n 3 "$work/program.log")"
echo "PASSED File menu smoke test: the argument's file, Ctrl+O and a second start's file" \
    "reached the import question; Ctrl+Q ended the program"
