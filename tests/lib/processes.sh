# Shell helpers shared by the scripts that run the real program: the script's private
# folder and what ends at its exit, ending a background process, waiting a bounded time
# for a condition, an X server of the script's own with a window manager, the check of a
# clean end of the program, a private HOME and XDG tree, and the report of a skip or a
# failure. Sourced, not run.

# Makes the script's private folder $work (its name starting with $1) in the temporary
# folder, and sets the traps: at the exit, the program ($program_pid), the window manager
# and the X server of start_display end and $work is removed; INT and TERM exit with 1.
set_up_run() {
    work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
    xvfb_pid=""
    wm_pid=""
    program_pid=""
    trap end_run EXIT
    trap 'exit 1' INT TERM
}
end_run() {
    stop "$program_pid"
    stop_display
    rm -rf "$work"
}

# Ends background process $1 (nothing when empty or gone) and reaps it.
stop() {
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}

# Runs "$@" until it succeeds, every 50 ms for at most 5 seconds.
within() { within_seconds 5 "$@"; }

# Runs the command that follows $1 until it succeeds, every 50 ms for at most $1 seconds.
within_seconds() {
    within_tries=$(($1 * 20))
    shift
    tries=0
    until "$@"; do
        [ "$tries" -lt "$within_tries" ] || return 1
        tries=$((tries + 1))
        sleep 0.05
    done
}

# Starts an X server of the script's own with window manager $1 on it (see
# try_start_display) and exports DISPLAY; where Xvfb cannot start, the test is skipped,
# and where the window manager does not, it fails.
start_display() {
    try_start_display "$1" || case $? in
        1) skip "$display_problem" ;;
        *) fail "$display_problem" ;;
    esac
}

# Starts Xvfb on a free display, which it picks itself and writes to file descriptor 3
# (-noreset: the check that it answers is its first client, and a server that resets as
# its last client goes away refuses the window manager that connects meanwhile),
# then window manager $1 on it (openbox; xfwm4, Xfce's, without its compositor, as on a
# machine without one; or none), and exports DISPLAY. Sets $xvfb_pid and $wm_pid for
# stop_display. Waits for Xvfb's display number (at most 10 seconds) and for the window
# manager to announce itself on the root window (at most 5). Returns 1 when Xvfb does
# not start, 2 when the window manager does not, with what went wrong in
# $display_problem. Its files are $work/display, $work/xvfb.log and $work/wm.log.
# A server that wrote its number but cannot be reached (another test's server was
# ending on that display as this one began) is stopped and started again, three times
# at most.
try_start_display() {
    attempt=1
    while :; do
        try_start_display_once "$1" && return 0
        result=$?
        [ "$result" -eq 3 ] && [ "$attempt" -lt 3 ] || break
        stop_display
        attempt=$((attempt + 1))
    done
    [ "$result" -eq 3 ] && return 2
    return "$result"
}
# One try of try_start_display; returns 3 when the server it started cannot be reached.
try_start_display_once() {
    display_problem=""
    wm_pid=""
    rm -f "$work/display"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    if ! within_seconds 10 display_written || [ ! -s "$work/display" ]; then
        display_problem="Xvfb could not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
        return 1
    fi
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    if ! within server_answers; then
        display_problem="Xvfb on $DISPLAY cannot be reached: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
        return 3
    fi
    case $1 in
        openbox) openbox --sm-disable >"$work/wm.log" 2>&1 & ;;
        xfwm4) xfwm4 --compositor=off >"$work/wm.log" 2>&1 & ;;
        none) return 0 ;;
        *)
            display_problem="no window manager '$1' (openbox, xfwm4 or none)"
            return 2
            ;;
    esac
    wm_pid=$!
    if ! within wm_announced; then
        display_problem="$1 did not start: $(tail -n 3 "$work/wm.log" | tr '\n' ' ')"
        server_answers || return 3
        return 2
    fi
}
# Xvfb has written its display number, or has ended.
display_written() {
    [ -s "$work/display" ] || ! kill -0 "$xvfb_pid" 2>/dev/null
}
wm_announced() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
server_answers() { kill -0 "$xvfb_pid" 2>/dev/null && timeout 5 xprop -root >/dev/null 2>&1; }

# Ends the window manager and the X server of start_display.
stop_display() {
    stop "${wm_pid:-}"
    stop "${xvfb_pid:-}"
    wm_pid=""
    xvfb_pid=""
}

# Waits (at most 5 seconds) for the program $program_pid to end, which was asked to, and
# checks that it ended with code 0 and printed nothing to $work/program.log; reports a
# failure otherwise, with "$1" when it does not end.
expect_clean_end() {
    within program_ended || fail "$1"
    wait "$program_pid"
    code=$?
    program_pid=""
    [ "$code" -eq 0 ] || fail "the program ended with code $code"
    [ ! -s "$work/program.log" ] || fail "the program printed: $(head -n 3 "$work/program.log")"
}
program_ended() { ! kill -0 "$program_pid" 2>/dev/null; }

# Makes a HOME and XDG tree of its own under folder $1 (a 0700 runtime folder) and
# exports it, so that nothing of the user's is read or written.
use_private_home() {
    mkdir -p "$1/home" "$1/data" "$1/config" "$1/cache"
    mkdir -m 700 "$1/runtime"
    export HOME="$1/home" XDG_DATA_HOME="$1/data" XDG_CONFIG_HOME="$1/config" \
        XDG_CACHE_HOME="$1/cache" XDG_RUNTIME_DIR="$1/runtime" XDG_STATE_HOME="$1/state"
    first_start_seen "$1/config"
}

# The settings, under config folder $1, of a user who has read the first start's word on
# the built-in history and ticked "Don't show this again": the tests that are not about
# that message start the program as that user.
first_start_seen() {
    mkdir -p "$1/duzor-analyzer"
    printf '[start]\nhistoryEndNoticeDismissed=true\n' >"$1/duzor-analyzer/duzor-analyzer.conf"
}

# Reports that the test named $test_name was skipped because of "$*", and exits with 0:
# only for what the machine lacks, never for what the program does.
skip() {
    echo "SKIPPED $test_name: $*"
    exit 0
}

# Reports that the test named $test_name failed because of "$*", with the end of the
# program's output ($work/program.log) when there is one, and exits with 1.
fail() {
    echo "FAILED $test_name: $*" >&2
    if [ -n "${work:-}" ] && [ -s "$work/program.log" ]; then
        echo "--- program output:" >&2
        tail -n 20 "$work/program.log" >&2
    fi
    exit 1
}
