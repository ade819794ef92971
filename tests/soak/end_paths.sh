#!/bin/sh
# The ends of a run from outside, with the real program on a private X server: it holds
# a draw whose save failed (its data folder was in the way, then cleared), and then gets
# SIGTERM, SIGHUP or SIGINT, or loses its X server; each time the draw must be in the data
# file afterwards and nothing else left beside it. Last, a save that cannot go through
# (another program changed the file) ends in a recovery file on SIGTERM, which the next
# start offers back and takes; and a ticket of My Tickets whose register cannot be saved,
# kept in a recovery file by SIGTERM and by the loss of the X server with the window open,
# and taken back by the next start. Where Xvfb or xdotool is missing, says SKIPPED and
# succeeds.
# Usage: end_paths.sh PATH-TO-duzor-analyzer
set -u
program=${1:?usage: end_paths.sh PATH-TO-duzor-analyzer}
here=$(cd "$(dirname "$0")" && pwd)
test_name="end-path test"
work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-ends.XXXXXX")
. "$here/lib.sh"
trap 'cleanup_x; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED $test_name: no Xvfb"; exit 0; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIPPED $test_name: no xdotool"; exit 0; }

changed_line="230,1997-04-19,7,9,12,13,31,33"

# A run that commits a draw while the data folder is blocked by a file of that name; the
# save fails and says so; the folder is then cleared.
run_with_unsaved_draw() {
    make_home
    echo "in the way" >"$data_dir"
    start_program
    commit_last_draw 3 33
    box=$(wait_for_window "$message_title") || fail "no message about the failed save"
    press_keys "$box" Return
    wait_until_gone "$message_title" || fail "the message did not close"
    grep -q "commit draw 230 1997-04-19 7,9,12,13,31,33" "$work/program.log" ||
        fail "the program did not report the commit"
    rm "$data_dir"
}

for signal in TERM HUP INT; do
    start_x || { echo "SKIPPED $test_name: Xvfb could not start"; exit 0; }
    : >"$work/program.log"
    run_with_unsaved_draw
    kill "-$signal" "$program_pid"
    wait_program || fail "SIG$signal did not end the program"
    [ "$code" -eq 0 ] || fail "SIG$signal: exit code $code"
    grep -qx "$changed_line" "$data" || fail "SIG$signal: the draw is not in the file"
    [ -z "$(other_files)" ] || fail "SIG$signal: left beside the file: $(other_files)"
    echo "SIG$signal: the unsaved draw was saved on the way out"
    stop_x
done

start_x || fail "Xvfb could not start again"
: >"$work/program.log"
run_with_unsaved_draw
stop_x
wait_program || fail "the program did not end without its X server"
grep -qx "$changed_line" "$data" || fail "lost display: the draw is not in the file"
[ -z "$(other_files)" ] || fail "lost display: left beside the file: $(other_files)"
echo "lost display (exit code $code): the unsaved draw was saved on the way out"

# Another program changes the file after the first commit: the second is not written
# over it; SIGTERM puts the draws in a recovery file that the next start takes back.
start_x || fail "Xvfb could not start again"
: >"$work/program.log"
make_home
start_program
commit_last_draw 3 33
n=0
until grep -qx "$changed_line" "$data" 2>/dev/null; do
    [ "$n" -lt 100 ] || fail "the first commit was not saved"
    n=$((n + 1))
    sleep 0.1
done
sed -i 's/^0,1995-02-04,.*/0,1995-02-04,1,2,3,4,5,6/' "$data"
theirs=$(cat "$data")
dates=$(wait_for_window "$entry_date_title") || fail "no date screen"
click_client "$dates" 473 340
entry=$(wait_for_window "$entry_title") || fail "the entry screen did not open again"
click_client "$entry" "$(number_x 33)" "$(number_y 33)"
click_client "$entry" "$(number_x 32)" "$(number_y 32)"
click_client "$entry" 492 107
question=$(wait_for_window "$message_title") || fail "no question about the changed file"
press_keys "$question" Escape
wait_until_gone "$message_title" || fail "the question did not close"
kill -TERM "$program_pid"
wait_program || fail "SIGTERM did not end the program"
[ "$(cat "$data")" = "$theirs" ] || fail "the changed file was written over"
recovered=$(ls "$data_dir" | grep '^draws\.csv\.recovered-' | head -n 1)
[ -n "$recovered" ] || fail "no recovery file"
grep -qx "230,1997-04-19,7,9,12,13,31,32" "$data_dir/$recovered" ||
    fail "the recovery file lacks the draw"
grep -q "kept in .*$recovered" "$work/program.log" || fail "the recovery file was not named"
echo "a save refused over a changed file went to $recovered"

start_program
question=$(wait_for_window "$message_title") || fail "the next start did not offer it back"
press_keys "$question" Return  # Take Back
wait_until_gone "$message_title" || fail "the offer did not close"
main=$(wait_for_window "$main_title") || fail "no main window"
click_client "$main" 319 295  # Exit Program
wait_program || fail "Exit Program did not end the program"
[ "$code" -eq 0 ] || fail "exit code $code after taking the recovery file back"
grep -qx "230,1997-04-19,7,9,12,13,31,32" "$data" || fail "the draw taken back is not saved"
[ -z "$(other_files)" ] || fail "left beside the file: $(other_files)"

# My Tickets over a register that cannot be saved (a folder stands at its name): a ticket
# added there is kept in a recovery file beside it by SIGTERM and by the loss of the X
# server, with the window open; the next start, the way cleared, offers it back and "Take
# Back" saves it to the register.
for how in TERM X; do
    start_x || fail "Xvfb could not start again"
    : >"$work/program.log"
    add_unsaved_ticket
    case $how in
        X) stop_x ;;
        *) kill "-$how" "$program_pid" ;;
    esac
    wait_program || fail "$how: the program did not end with My Tickets open"
    kept=$(ls "$data_dir" | grep '^tickets\.csv\.recovered-' | head -n 1)
    [ -n "$kept" ] || fail "$how: no recovery file of the tickets"
    grep -q ',4 8 15 16 23 33,' "$data_dir/$kept" || fail "$how: the recovery file lacks the ticket"
    grep -q "kept in .*$kept" "$work/program.log" || fail "$how: the recovery file was not named"
    [ ! -e "$data_dir/tickets.csv.lock" ] || fail "$how: the tickets' lock was left"
    rmdir "$data_dir/tickets.csv"
    [ "$how" = X ] && { start_x || fail "Xvfb could not start again"; }
    start_program
    question=$(wait_for_window "$message_title") || fail "$how: the next start did not offer the tickets back"
    press_keys "$question" Return  # Take Back
    wait_until_gone "$message_title" || fail "$how: the offer did not close"
    click_client "$(wait_for_window "$main_title")" 319 295  # Exit Program
    wait_program || fail "$how: Exit Program did not end the program"
    grep -q ',4 8 15 16 23 33,' "$data_dir/tickets.csv" || fail "$how: the ticket taken back is not saved"
    [ -z "$(ls "$data_dir" | grep '^tickets\.csv\.recovered-')" ] || fail "$how: the recovery file was left"
    echo "My Tickets, $how: the unsaved ticket went to $kept and was taken back"
    stop_x
done
echo "PASSED $test_name: each end kept the draw and the ticket; the recovery files were taken back"
