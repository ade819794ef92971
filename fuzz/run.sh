#!/bin/sh
# Builds the fuzz targets of the history-file reader, the draw import and the ticket
# register reader (clang++, libFuzzer, address and undefined sanitizers) in their own
# build folder and runs each for a third of a bounded time, 30 seconds in all unless
# DUZOR_FUZZ_SECONDS says otherwise.
# Prints one summary line per target; on a crash or report it prints the end of the
# target's log and fails, the input that caused it left in the build folder's artifacts/.
# With --build-only it builds them and runs nothing. DUZOR_JOBS sets the number of
# parallel build jobs (all cores when unset).
#     fuzz/run.sh [--build-only]
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DUZOR_FUZZ_BUILD:-$root/build/fuzz}
seconds=${DUZOR_FUZZ_SECONDS:-30}
each=$((seconds / 3))
[ "$each" -ge 1 ] || each=1
jobs=${DUZOR_JOBS:-$(nproc 2>/dev/null || echo 2)}

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if ! cmake --build "$build" -j "$jobs" >"$build/build.log" 2>&1; then
    cat "$build/build.log"
    exit 1
fi
[ "${1:-}" != --build-only ] || exit 0

# run TARGET SEEDS DICT: new inputs go to the build folder's corpus of the target; the
# seeds in fuzz/ stay as they are.
run() {
    target=$1
    log="$build/$target.log"
    mkdir -p "$build/corpus-$target" "$build/artifacts"
    if ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
        UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
        "$build/$target" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 \
        -max_len=16384 -dict="$3" -artifact_prefix="$build/artifacts/" \
        -print_final_stats=1 "$build/corpus-$target" "$2" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        done_line=$(grep 'DONE' "$log" | tail -n 1)
        cov=$(echo "$done_line" | sed -n 's/.*cov: \([0-9]*\).*/\1/p')
        corp=$(echo "$done_line" | sed -n 's/.*corp: \([0-9]*\).*/\1/p')
        echo "$target: ${runs:-?} runs in $each s, coverage ${cov:-?}, corpus ${corp:-?}, no faults"
    else
        echo "$target: FAILED; the end of $log:"
        tail -n 60 "$log"
        exit 1
    fi
}

run history_file_fuzz "$root/fuzz/corpus" "$root/fuzz/history.dict"
run draw_import_fuzz "$root/fuzz/corpus-import" "$root/fuzz/import.dict"
run ticket_register_fuzz "$root/fuzz/corpus-tickets" "$root/fuzz/tickets.dict"
