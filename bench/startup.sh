#!/bin/sh
# Start-up against a bare Qt program: the analyzer and duzor_bare_window (the same window:
# a menu bar, a 640 x 440 client area, eleven buttons) each started on a private Xvfb
# server and ended right after their first paint is shown (DUZOR_EXIT_AFTER_FIRST_PAINT),
# timed side by side over repeated runs with hyperfine, in rounds of alternating order;
# then the peak resident memory of each. Prints the medians and "startup ratio=... rss_ratio=...".
# Usage: startup.sh BUILD-DIR (a build of the program and the benchmarks); the caller gives
# it a private HOME and XDG tree.
set -eu

build=${1:?usage: startup.sh BUILD-DIR}
program="$build/duzor-analyzer"
bare="$build/bench/duzor_bare_window"
runs=${DUZOR_STARTUP_RUNS:-60}  # in all, over four rounds

for tool in Xvfb hyperfine python3; do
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

# Rounds in turn order, so that a drift of the machine falls on both alike; the medians are
# over every run of every round.
round=1
while [ "$round" -le 4 ]; do
    if [ $((round % 2)) -eq 1 ]; then
        set -- --command-name analyzer "$program" --command-name bare "$bare"
    else
        set -- --command-name bare "$bare" --command-name analyzer "$program"
    fi
    hyperfine --shell=none --warmup 3 --runs $((runs / 4)) --style none \
        --export-json "$work/round-$round.json" "$@" >/dev/null
    round=$((round + 1))
done

python3 - "$work" "$program" "$bare" "$runs" <<'EOF'
import glob
import json
import os
import statistics
import subprocess
import sys

work, program, bare, runs = sys.argv[1], sys.argv[2], sys.argv[3], int(sys.argv[4])
times = {"analyzer": [], "bare": []}
for name in glob.glob(os.path.join(work, "round-*.json")):
    for result in json.load(open(name))["results"]:
        times[result["command"]].extend(result["times"])


def peak_rss_kib(command):
    child = subprocess.Popen([command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"startup: {command} failed while its memory was measured")
    return usage.ru_maxrss


# The peak resident memory of each, in turn, over a quarter as many runs.
peaks = {"analyzer": [], "bare": []}
for _ in range(max(runs // 4, 5)):
    peaks["analyzer"].append(peak_rss_kib(program))
    peaks["bare"].append(peak_rss_kib(bare))

program_ms = statistics.median(times["analyzer"]) * 1000
bare_ms = statistics.median(times["bare"]) * 1000
program_rss = statistics.median(peaks["analyzer"])
bare_rss = statistics.median(peaks["bare"])
ratio = program_ms / bare_ms
rss_ratio = program_rss / bare_rss
print(f"startup analyzer_ms={program_ms:.1f} bare_ms={bare_ms:.1f} "
      f"analyzer_rss_kib={program_rss:.0f} bare_rss_kib={bare_rss:.0f} "
      f"runs={len(times['analyzer'])}")
print(f"startup ratio={ratio:.2f} rss_ratio={rss_ratio:.2f}")
print(f"goal startup ratio<=1.10 {'met' if ratio <= 1.10 else 'MISSED'}")
print(f"goal startup rss_ratio<=1.05 {'met' if rss_ratio <= 1.05 else 'MISSED'}")
EOF
