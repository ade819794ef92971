# Shell helpers shared by the scripts that run the real program: ending a background
# process, waiting a bounded time for a condition, and a private HOME and XDG tree.
# Sourced, not run.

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
}
