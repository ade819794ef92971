#!/bin/sh
# Builds the fuzz target of the history-file reader (clang++, libFuzzer, address and
# undefined sanitizers) in its own build folder and runs it for a bounded time, 30
# seconds unless DUZOR_FUZZ_SECONDS says otherwise. Fails on any crash or report; the
# input that caused it is left in the build folder's artifacts/.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DUZOR_FUZZ_BUILD:-$root/build/fuzz}
seconds=${DUZOR_FUZZ_SECONDS:-30}

cmake -S "$root/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build"

# New inputs go to the build folder's corpus; the seeds in fuzz/corpus stay as they are.
mkdir -p "$build/corpus" "$build/artifacts"
ASAN_OPTIONS="halt_on_error=1:detect_leaks=1" \
UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
    "$build/history_file_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=16384 -dict="$root/fuzz/history.dict" -artifact_prefix="$build/artifacts/" \
    -print_final_stats=1 "$build/corpus" "$root/fuzz/corpus"
