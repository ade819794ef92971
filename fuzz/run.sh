#!/bin/sh
# Builds the fuzz target of the history-file reader (clang++, libFuzzer, address and
# undefined sanitizers) in its own build folder and runs it for a bounded time, 30
# seconds unless DUZOR_FUZZ_SECONDS says otherwise, printing one summary line. Fails on
# any crash or report, with the end of libFuzzer's log; the input that caused it is left
# in the build folder's artifacts/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DUZOR_FUZZ_BUILD:-$root/build/fuzz}
seconds=${DUZOR_FUZZ_SECONDS:-30}

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" >"$build/build.log" 2>&1 || {
    cat "$build/build.log" >&2
    exit 1
}

# New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
# libFuzzer's progress goes to a log; one summary line is printed, the log's end on a fault.
mkdir -p "$build/corpus" "$build/artifacts"
log="$build/fuzz.log"
status=0
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$build/history_file_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -dict="$root/fuzz/history.dict" -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 "$build/corpus" "$root/fuzz/corpus" >"$log" 2>&1 || status=$?
if [ "$status" -ne 0 ]; then
    tail -n 40 "$log" >&2
    echo "FAILED fuzzing: libFuzzer ended with code $status; the input is in $build/artifacts/" >&2
    exit "$status"
fi
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
done_line=$(grep 'DONE' "$log" | tail -n 1)
coverage=$(echo "$done_line" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
corpus=$(echo "$done_line" | sed -n 's/.*corp: \([0-9]*\).*/\1/p')
echo "fuzzing: ${runs:-?} inputs in $seconds seconds, coverage ${coverage:-?}," \
    "${corpus:-?} inputs in the corpus, no fault (log: $log)"
