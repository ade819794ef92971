# Shell helpers for the tests that drive the real program on a private X server: a
# server of its own (Xvfb) with a window manager when one is installed, a private HOME
# and XDG tree, the windows found by title, clicks in client coordinates, keys, and the
# commit of a draw through the screens as a user makes it. Sourced, not run.
# The caller sets $here (this folder), $work (a private folder) and $program, and calls
# cleanup_x at exit.

. "$here/../lib/processes.sh"

client_height=440
main_title="^Zentrova 'Duzor 6/33' Analyzer\$"
entry_date_title='^Enter New or Change Old Data - Select Date$'
entry_title='^Enter New Data$'
message_title='^Duzor 6/33 Analyzer$'
xvfb_pid=""
wm_pid=""
program_pid=""

# Starts Xvfb on a free display and, when installed, openbox on it; exports DISPLAY.
# Returns 1 when Xvfb cannot start; fails when openbox does not.
start_x() {
    wm=none
    command -v openbox >/dev/null 2>&1 && wm=openbox
    try_start_display "$wm" || case $? in
        1) return 1 ;;
        *) fail "$display_problem" ;;
    esac
}

stop_x() { stop_display; }

cleanup_x() {
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null
        wait "$program_pid" 2>/dev/null
    fi
    stop_x
}

# A private HOME and XDG tree under $work/home; the data file is $data.
make_home() {
    rm -rf "$work/home"
    mkdir -p "$work/home/data" "$work/home/config" "$work/home/cache"
    mkdir -m 700 "$work/home/runtime"
    first_start_seen "$work/home/config"
    data_dir="$work/home/data/duzor-analyzer"
    data="$data_dir/draws.csv"
}

# Starts the program in the background with the private tree; its output goes to
# $work/program.log (appended).
start_program() {
    HOME="$work/home" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config" \
        XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/home/runtime" \
        XDG_STATE_HOME="$work/home/state" \
        QT_QPA_PLATFORM=xcb DUZOR_SAVE_REPORT=1 "$program" "$@" >>"$work/program.log" 2>&1 &
    program_pid=$!
}

# Waits up to $1 seconds (default 20) for the program to end; sets $code to its exit
# code. (A zombie still answers kill -0, so its state is read from /proc.)
wait_program() {
    n=0
    limit=$((${1:-20} * 10))
    while kill -0 "$program_pid" 2>/dev/null &&
        ! grep -q '^State:.*Z' "/proc/$program_pid/status" 2>/dev/null; do
        [ "$n" -lt "$limit" ] || return 1
        n=$((n + 1))
        sleep 0.1
    done
    wait "$program_pid"
    code=$?
    program_pid=""
}

# Prints the id of the visible window whose title matches $1, waiting up to 10 seconds.
wait_for_window() {
    n=0
    while [ "$n" -lt 100 ]; do
        id=$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}

# Prints the id of the visible modal window (a message or a question) whose title
# matches $1, waiting up to 10 seconds. The "Saving…" notice that a wait for a slow disk
# shows has the title of the messages too, but is not modal.
wait_for_modal_window() {
    n=0
    while [ "$n" -lt 100 ]; do
        for id in $(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            if timeout 5 xprop -id "$id" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_MODAL
            then
                echo "$id"
                return 0
            fi
        done
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}

# Succeeds once no visible window's title matches $1, waiting up to 10 seconds.
wait_until_gone() {
    n=0
    while [ "$n" -lt 100 ]; do
        [ -z "$(timeout 5 xdotool search --onlyvisible --name "$1" 2>/dev/null)" ] && return 0
        n=$((n + 1))
        sleep 0.1
    done
    return 1
}

# Clicks the client-area point ($2, $3) of window $1 (the menu bar lies above the 440
# pixels of the client area).
click_client() {
    height=$(timeout 5 xdotool getwindowgeometry "$1" 2>/dev/null |
        sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    [ -n "$height" ] || return 1
    timeout 5 xdotool mousemove --window "$1" "$2" $(($3 + height - client_height)) click 1
}

# Presses the keys $2... in window $1 after giving it the focus.
press_keys() {
    window=$1
    shift
    timeout 5 xdotool windowfocus --sync "$window" 2>/dev/null
    timeout 5 xdotool key --clearmodifiers "$@"
}

# The grid point of number $1 on the "Enter New Data" screen.
number_x() { echo $((41 * (($1 - 1) / 7) + 100)); }
number_y() { echo $((39 * (($1 - 1) % 7) + 158)); }

# From the main window: opens "Enter New Data" for the last draw, toggles the numbers
# $@ and saves. The last draw of the built-in history is 3 7 9 12 13 31.
commit_last_draw() {
    main=$(wait_for_window "$main_title") || fail "no main window"
    click_client "$main" 453 382 || fail "cannot click the main window"
    dates=$(wait_for_window "$entry_date_title") || fail "the entry date screen did not open"
    click_client "$dates" 473 340 || fail "cannot click the date screen"
    entry=$(wait_for_window "$entry_title") || fail "the entry screen did not open"
    for number in "$@"; do
        click_client "$entry" "$(number_x "$number")" "$(number_y "$number")" ||
            fail "cannot click number $number"
        sleep 0.1
    done
    click_client "$entry" 492 107 || fail "cannot press Save"
    wait_until_gone "$entry_title" || fail "the entry screen did not close on Save"
}

# The files of the data folder other than the data file.
other_files() {
    ls -A "$data_dir" 2>/dev/null | grep -v '^draws\.csv$' || true
}

# A ticket added in My Tickets over a register that cannot be saved (a folder stands at
# its name); the message of the failed save closed: the ticket is held unsaved
# (held_ticket: its numbers as the register writes them).
add_unsaved_ticket() {
    make_home
    mkdir -p "$data_dir/tickets.csv"
    start_program
    main=$(wait_for_window "$main_title") || fail "no main window"
    press_keys "$main" ctrl+t
    tickets=$(wait_for_window '^My Tickets$') || fail "no My Tickets window"
    press_keys "$tickets" Insert
    dialog=$(wait_for_window '^Add Ticket$') || fail "no Add Ticket dialog"
    press_keys "$dialog" Tab
    timeout 5 xdotool type --delay 5 "4 8 15 16 23 33"
    timeout 5 xdotool key Return
    box=$(wait_for_window "$message_title") || fail "no message about the ticket's failed save"
    press_keys "$box" Return
    wait_until_gone "$message_title" || fail "the message did not close"
    held_ticket=",4 8 15 16 23 33,"
}
