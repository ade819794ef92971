#!/bin/sh
# The end of a run from outside while a modal window is open: each help dialog kind, the
# About box, each message and question, the recovery offer, the file dialogs of Ctrl+S,
# "Save As…" and Ctrl+O, the first start's message, the Add Ticket dialog of "My
# Tickets", the tickets' questions (at the end, over another's lock on the register, the
# recovery offer) and the import question after a real drag and drop of a file from another
# program (tests/drag_source, beside the program's build; the drop must be answered with a
# copy), each ended by SIGTERM, by SIGHUP and by the loss of its X server; and two signals
# at once. Every time the program must end (exit code 0 after a
# signal), report nothing from a sanitizer or the C library, leave no lock, and keep a
# draw or a ticket it held unsaved in its file or a recovery file.
# Where Xvfb or xdotool is missing, says SKIPPED and succeeds.
# Usage: modal_ends.sh PATH-TO-duzor-analyzer [CASE...]
set -u
program=${1:?usage: modal_ends.sh PATH-TO-duzor-analyzer [CASE...]}
shift
here=$(cd "$(dirname "$0")" && pwd)
test_name="modal end test"
work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-modal-ends.XXXXXX")
. "$here/lib.sh"
holder_pid=""
drag_pid=""
trap 'stop "$holder_pid"; stop "$drag_pid"; cleanup_x; rm -rf "$work"' EXIT
trap 'exit 1' INT TERM

command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED $test_name: no Xvfb"; exit 0; }
command -v xdotool >/dev/null 2>&1 || { echo "SKIPPED $test_name: no xdotool"; exit 0; }

kept_line="230,1997-04-19,7,9,12,13,31,33"  # the last built-in draw with 3 -> 33
recovery_name="draws.csv.recovered-20260101-120000"
held=""  # the line of a draw the run holds unsaved, when it does

# The built-in history as a data file, with draw 0 changed to $1 when given.
write_data_file() {
    mkdir -p "$data_dir"
    HOME="$work/home" XDG_DATA_HOME="$work/empty" XDG_RUNTIME_DIR="$work/home/runtime" \
        "$program" --export-history "$data" 2>>"$work/program.log" ||
        fail "cannot write the data file"
    if [ -n "${1:-}" ]; then
        sed -i "s/^0,1995-02-04,.*/0,1995-02-04,$1/" "$data"
    fi
}

# Opens the first help item of the window $1 by F1 and Enter, sent together: the program
# takes its key events in order, so Enter reaches the Help popup that F1 opened.
open_help_of() {
    press_keys "$1" F1 Return
}

# A fresh home, the program started in it, and its main window found ($main).
start_with_main_window() {
    make_home
    start_program
    main=$(wait_for_window "$main_title") || fail "no main window"
}

# Each setup starts the program, brings up one modal window and sets $title to its
# title (and $held to the draw it holds unsaved, if any).
setup_main_help() {
    start_with_main_window
    open_help_of "$main"
    title='^Frequency Analyses Help$'
}

# From the menu bar: Alt, past "File" to "About", its one item.
setup_about() {
    start_with_main_window
    press_keys "$main" alt Right Down Return
    title='^About'
}

# The help of a date screen, opened over the screen (the soak met this one).
setup_screen_help() {
    start_with_main_window
    click_client "$main" 204 417 || fail "cannot click the main window"
    dates=$(wait_for_window '^Frequency Chart - Select Date$') || fail "no date screen"
    open_help_of "$dates"
    title='^Frequency Chart - Select Date Help$'
}

setup_picture_dialog() {
    start_with_main_window
    press_keys "$main" ctrl+s
    title='^Save Picture$'
}

# The message of a failed save (the data folder is in the way, then cleared): the draw
# is held unsaved while it is open. The save runs on a thread of its own after the entry
# screen has closed: the way is cleared once its message says it failed.
setup_save_message() {
    make_home
    echo "in the way" >"$data_dir"
    start_program
    commit_last_draw 3 33
    wait_for_window "$message_title" >/dev/null || fail "no message about the failed save"
    rm "$data_dir"
    held=$kept_line
    title="$message_title"
}

# Another run holds the data file's lock: "... cannot be used ... this one ends now".
setup_locked_out() {
    make_home
    write_data_file
    # The holder is the process that keeps the descriptor, so that stopping it frees the lock.
    sh -c 'exec 9>"$1" && flock 9 && exec sleep 600' holder "$data.lock" &
    holder_pid=$!
    lock_is_held() { ! flock -n "$data.lock" true; }
    within lock_is_held || fail "the lock holder did not take the lock"
    start_program
    title="$message_title"
}

setup_unreadable_recovery() {
    make_home
    write_data_file
    echo "not a history" >"$data_dir/$recovery_name"
    start_program
    title="$message_title"
}

setup_recovery_offer() {
    make_home
    write_data_file 1,2,3,4,5,6
    mv "$data" "$data_dir/$recovery_name"
    write_data_file
    start_program
    title="$message_title"
}

# A second commit over a file another program changed: "Reload / Save As… / Not Now".
setup_changed_file_question() {
    make_home
    start_program
    commit_last_draw 3 33
    within grep -qx "$kept_line" "$data" || fail "the first commit was not saved"
    sed -i 's/^0,1995-02-04,.*/0,1995-02-04,1,2,3,4,5,6/' "$data"
    dates=$(wait_for_window "$entry_date_title") || fail "no date screen"
    click_client "$dates" 473 340
    entry=$(wait_for_window "$entry_title") || fail "the entry screen did not open again"
    click_client "$entry" "$(number_x 33)" "$(number_y 33)"
    click_client "$entry" "$(number_x 32)" "$(number_y 32)"
    click_client "$entry" 492 107
    held="230,1997-04-19,7,9,12,13,31,32"
    title="$message_title"
}

# The same, the question put off, then Exit Program: "Retry / Save As… / Discard".
setup_exit_question() {
    setup_changed_file_question
    question=$(wait_for_window "$title") || fail "no question about the changed file"
    press_keys "$question" Escape
    wait_until_gone "$title" || fail "the question did not close"
    press_keys "$(wait_for_window "$entry_date_title")" Escape
    wait_until_gone "$entry_date_title" || fail "the date screen did not close"
    click_client "$(wait_for_window "$main_title")" 319 295  # Exit Program
    title="$message_title"
    # The end waits for the save first, past 200 ms with a "Saving…" notice of that title.
    wait_for_modal_window "$title" >/dev/null || fail "no question on Exit Program"
}

# Ctrl+O: the file dialog of File > Import Draws.
setup_import_dialog() {
    start_with_main_window
    press_keys "$main" ctrl+o
    title='^Import Draws from CSV$'
}

# A new user's first start: the word on where the built-in history ends.
setup_first_start() {
    make_home
    rm "$work/home/config/duzor-analyzer/duzor-analyzer.conf"
    start_program
    title="$message_title"
}

# Ctrl+T, then Insert in the table of "My Tickets": the Add Ticket dialog over it.
setup_ticket_dialog() {
    start_with_main_window
    press_keys "$main" ctrl+t
    tickets=$(wait_for_window '^My Tickets$') || fail "no My Tickets window"
    press_keys "$tickets" Insert
    title='^Add Ticket$'
}

# The same, then Quit (Ctrl+Q, the way of Exit Program) on the main window under My
# Tickets, which stays open: "Retry / Save As… / Discard 1 Ticket".
setup_ticket_exit_question() {
    add_unsaved_ticket
    press_keys "$main" ctrl+q
    title="$message_title"
    wait_for_modal_window "$title" >/dev/null || fail "no question for the ticket on Exit Program"
}

# Another run holds the register's lock: "Save Elsewhere… / Read Only" as My Tickets opens.
setup_ticket_lock_question() {
    make_home
    mkdir -p "$data_dir"
    sh -c 'exec 9>"$1" && flock 9 && exec sleep 600' holder "$data_dir/tickets.csv.lock" &
    holder_pid=$!
    tickets_locked=yes
    register_locked() { ! flock -n "$data_dir/tickets.csv.lock" true; }
    within register_locked || fail "the lock holder did not take the register's lock"
    start_program
    main=$(wait_for_window "$main_title") || fail "no main window"
    press_keys "$main" ctrl+t
    title="$message_title"
}

# A recovery file of the tickets left by an earlier run: offered back at the start.
setup_ticket_recovery_offer() {
    make_home
    mkdir -p "$data_dir"
    printf 'label,numbers,first_draw,last_draw,stake\nkept,4 8 15 16 23 33,1995-02-04,,\n' \
        >"$data_dir/tickets.csv.recovered-20260101-120000"
    held_ticket=",4 8 15 16 23 33,"
    start_program
    title="$message_title"
}

# A CSV file of two draws, one of them new, dragged from the drag source (copy and move
# offered, move proposed) over the main window and dropped there: the import question.
# Each step of the drag is waited for as the source reports it; the program's answer to
# the drag and to the drop must be a copy.
drag_source="$(dirname "$program")/tests/drag_source"
setup_dropped_file() {
    [ -x "$drag_source" ] || fail "no drag source at $drag_source"
    start_with_main_window
    printf 'date;n1;n2;n3;n4;n5;n6\r\n19.04.1997;3;7;9;12;13;31\r\n23.04.1997;1;2;3;4;5;6\r\n' \
        >"$work/new.csv"
    HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_CACHE_HOME="$work/home/cache" \
        XDG_RUNTIME_DIR="$work/home/runtime" QT_QPA_PLATFORM=xcb \
        "$drag_source" "$work/new.csv" >"$work/drag.log" 2>&1 &
    drag_pid=$!
    source=$(wait_for_window '^Drag Source$') || fail "no drag source window"
    timeout 5 xdotool mousemove --sync --window "$source" 60 60 mousedown 1 ||
        fail "cannot press the mouse button on the drag source"
    within grep -qx "drag started" "$work/drag.log" || fail "the drag did not start"
    # Over the main window, away from the source.
    timeout 5 xdotool mousemove --window "$main" 400 300 mousemove_relative 2 2
    within grep -qx "drag action: copy" "$work/drag.log" ||
        fail "the main window did not take the drag as a copy: $(tr '\n' ' ' <"$work/drag.log")"
    timeout 5 xdotool mouseup 1
    within grep -q "^drop action: " "$work/drag.log" || fail "the drop did not end the drag"
    grep -qx "drop action: copy" "$work/drag.log" ||
        fail "the drop was not answered with a copy: $(tr '\n' ' ' <"$work/drag.log")"
    title='^Import Draws$'
}

# "Save As…" of the exit question: its file dialog.
setup_save_as_dialog() {
    setup_exit_question
    question=$(wait_for_window "$title") || fail "no exit question"
    press_keys "$question" Right Return  # from "Retry" to "Save As…"
    title='^Save the Draw History As$'
}

# Ends the program as $1 says (TERM, HUP, TERM2: two at once, X: the X server goes)
# and checks what it leaves.
end_and_check() {
    how=$1
    case $how in
        X) stop_x ;;
        TERM2) kill -TERM "$program_pid"; kill -TERM "$program_pid" ;;
        *) kill "-$how" "$program_pid" ;;
    esac
    wait_program || fail "$case_name/$how: the program did not end"
    if [ "$how" != X ]; then
        [ "$code" -eq 0 ] || fail "$case_name/$how: exit code $code"
    fi
    ! grep -Eq "AddressSanitizer|runtime error|double free|corrupted|free\(\)|Aborted" \
        "$work/program.log" || fail "$case_name/$how: the end crashed"
    [ ! -e "$work/home/runtime/duzor-analyzer.lock" ] ||
        fail "$case_name/$how: the instance lock was left"
    if [ -z "$holder_pid" ]; then
        [ ! -e "$data.lock" ] || fail "$case_name/$how: the data file's lock was left"
    fi
    if [ -z "$tickets_locked" ]; then
        [ ! -e "$data_dir/tickets.csv.lock" ] || fail "$case_name/$how: the tickets' lock was left"
    fi
    if [ -n "$held" ]; then
        cat "$data" "$data_dir"/draws.csv.recovered-* 2>/dev/null | grep -qx "$held" ||
            fail "$case_name/$how: the unsaved draw was lost"
    fi
    if [ -n "$held_ticket" ]; then
        cat "$data_dir/tickets.csv" "$data_dir"/tickets.csv.recovered-* 2>/dev/null |
            grep -q -- "$held_ticket" || fail "$case_name/$how: the unsaved ticket was lost"
    fi
}

cases=${*:-"main_help about screen_help picture_dialog save_message locked_out
    unreadable_recovery recovery_offer changed_file_question exit_question save_as_dialog
    import_dialog first_start ticket_dialog ticket_exit_question ticket_lock_question
    ticket_recovery_offer dropped_file"}
for case_name in $cases; do
    for how in TERM HUP X; do
        start_x || { echo "SKIPPED $test_name: Xvfb could not start"; exit 0; }
        : >"$work/program.log"
        held=""
        held_ticket=""
        tickets_locked=""
        "setup_$case_name"
        wait_for_window "$title" >/dev/null || fail "$case_name: no window $title"
        end_and_check "$how"
        stop "$holder_pid"
        holder_pid=""
        stop "$drag_pid"
        drag_pid=""
        stop_x
    done
    echo "$case_name: ended by SIGTERM, SIGHUP and a lost X server with nothing lost"
done

# Two signals at once while a help dialog is open: the second is the same request.
start_x || fail "Xvfb could not start again"
: >"$work/program.log"
case_name=two_signals
held=""
held_ticket=""
tickets_locked=""
setup_screen_help
wait_for_window "$title" >/dev/null || fail "two signals: no help dialog"
end_and_check TERM2
stop_x
echo "two signals at once: one end, nothing lost"
echo "PASSED $test_name"
