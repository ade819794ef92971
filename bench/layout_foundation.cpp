// Benchmarks of the foundation: loading the history, and the main window's layout timed on
// the recording double (paint_bench times the paint itself).
#include <benchmark/benchmark.h>

#include "app/screen_table.h"
#include "bench/layout_support.h"
#include "history/draw_history.h"
#include "history/initial_draws.h"

namespace duzor {
namespace {

void loadInitialHistory(benchmark::State& state) {
    for (auto _ : state) {
        DrawHistory history = loadDrawHistory(initialDrawRecords);
        benchmark::DoNotOptimize(history.drawCount());
    }
}
BENCHMARK(loadInitialHistory);

// A history of ten thousand draws, about what the calendar can hold.
void loadLargeHistory(benchmark::State& state) {
    std::vector<Draw> archive(10000, Draw{{1, 2, 3, 4, 5, 6}});
    const auto records = recordsOfArchive(archive);
    for (auto _ : state) {
        DrawHistory history = loadDrawHistory(records);
        benchmark::DoNotOptimize(history.drawCount());
    }
}
BENCHMARK(loadLargeHistory);

void mainWindowLayout(benchmark::State& state) {
    BenchServices services;
    const auto window = makeScreen(ScreenState::main, services);
    layoutLoop(state, *window);
}
BENCHMARK(mainWindowLayout);

}  // namespace
}  // namespace duzor

BENCHMARK_MAIN();
