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
test_name="File menu smoke test"
. "$here/../lib/processes.sh"

set_up_run duzor-file-menu

[ -x "$program" ] || fail "no program at $program"
command -v Xvfb >/dev/null 2>&1 || skip "Xvfb is not installed (Debian package xvfb)"
for tool in openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || fail "$tool is missing (scripts/setup installs it)"
done

use_private_home "$work"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM QT_SCALE_FACTOR

start_display openbox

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
expect_clean_end "Ctrl+Q did not end the program"
echo "PASSED File menu smoke test: the argument's file, Ctrl+O and a second start's file" \
    "reached the import question; Ctrl+Q ended the program"
