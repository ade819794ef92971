#!/bin/sh
# Start-up against a bare Qt program: the analyzer and duzor_bare_window (the same window:
# a menu bar, a 640 x 440 client area, eleven buttons) each started on a private Xvfb
# server and ended right after their first paint is shown (DUZOR_EXIT_AFTER_FIRST_PAINT),
# timed side by side in pairs of runs, one of each in turns of order, with the peak resident
# memory of each run. Prints the medians and "startup ratio=... rss_ratio=...", each the
# median of the pairs' ratios.
# Usage: startup.sh BUILD-DIR (a build of the program and the benchmarks); the caller gives
# it a private HOME and XDG tree.
set -eu

build=${1:?usage: startup.sh BUILD-DIR}
program="$build/duzor-analyzer"
bare="$build/bench/duzor_bare_window"
runs=${DUZOR_STARTUP_RUNS:-60}  # pairs of runs

for tool in Xvfb python3; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "startup: $tool is missing (scripts/setup installs it)" >&2
        exit 1
    fi
done

work=$(mktemp -d "${TMPDIR:-/tmp}/duzor-startup.XXXXXX")
xvfb_pid=""
cleanup() {
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

# A free display: Xvfb picks it and writes its number to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" \
    >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
tries=0
while [ ! -s "$work/display" ]; do
    if ! kill -0 "$xvfb_pid" 2>/dev/null || [ "$tries" -ge 100 ]; then
        echo "startup: Xvfb could not start: $(tail -n 3 "$work/xvfb.log")" >&2
        exit 1
    fi
    tries=$((tries + 1))
    sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export DUZOR_EXIT_AFTER_FIRST_PAINT=1

# Each must end by itself after its first paint; a run that does not is a fault here, not
# a figure.
for command in "$program" "$bare"; do
    if ! timeout 30 "$command" >"$work/check.log" 2>&1; then
        echo "startup: $command did not end after its first paint:" >&2
        tail -n 5 "$work/check.log" >&2
        exit 1
    fi
done

# Each run of the one is paired with a run of the other, in turns of order, so that a
# drift of the machine falls on both alike; the ratios are the medians of the pairs'.
python3 - "$program" "$bare" "$runs" <<'EOF'
import os
import statistics
import subprocess
import sys
import time

program, bare, runs = sys.argv[1], sys.argv[2], int(sys.argv[3])


def run(command):
    """The wall time of one run to its end after its first paint, and its peak memory."""
    start = time.perf_counter()
    child = subprocess.Popen([command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    elapsed = time.perf_counter() - start
    if status != 0:
        sys.exit(f"startup: {command} failed")
    return elapsed, usage.ru_maxrss


for _ in range(3):
    run(program)
    run(bare)
pairs = []
for i in range(runs):
    if i % 2 == 0:
        a, b = run(program), run(bare)
    else:
        b, a = run(bare), run(program)
    pairs.append((a, b))

program_ms = statistics.median(a[0] for a, _ in pairs) * 1000
bare_ms = statistics.median(b[0] for _, b in pairs) * 1000
program_rss = statistics.median(a[1] for a, _ in pairs)
bare_rss = statistics.median(b[1] for _, b in pairs)
ratio = statistics.median(a[0] / b[0] for a, b in pairs)
rss_ratio = statistics.median(a[1] / b[1] for a, b in pairs)
print(f"startup analyzer_ms={program_ms:.1f} bare_ms={bare_ms:.1f} "
      f"analyzer_rss_kib={program_rss:.0f} bare_rss_kib={bare_rss:.0f} runs={runs}")
print(f"startup ratio={ratio:.2f} rss_ratio={rss_ratio:.2f}")
print(f"goal startup ratio<=1.10 {'met' if ratio <= 1.10 else 'MISSED'}")
print(f"goal startup rss_ratio<=1.05 {'met' if rss_ratio <= 1.05 else 'MISSED'}")
EOF
