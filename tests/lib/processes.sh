# Shell helpers shared by the scripts that run the real program: ending a background
# process, waiting a bounded time for a condition, a private HOME and XDG tree, and the
# report of a failure. Sourced, not run.

# Ends background process $1 (nothing when empty or gone) and reaps it.
stop() {
    if [ -n "$1" ] && kill -0 "$1" 2>/dev/null; then
        kill "$1" 2>/dev/null
        wait "$1" 2>/dev/null
    fi
}

# Runs "$@" until it succeeds, every 50 ms for at most 5 seconds.
within() {
    tries=0
    until "$@"; do
        [ "$tries" -lt 100 ] || return 1
        tries=$((tries + 1))
        sleep 0.05
    done
}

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
