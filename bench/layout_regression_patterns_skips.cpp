// Layout benchmarks of the Regression Analyzer, Patterns, Skipping Habit Table and Random
// Numbers Generator screens, timed on the recording double (no pixel is drawn: paint_bench
// times the paint itself): each full paint's layout, the two private redraws' layout, and the
// skip count over a history as long as the calendar can date.
#include <benchmark/benchmark.h>

#include "analyses/patterns.h"
#include "analyses/random_generator_screen.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_habit.h"
#include "bench/layout_support.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// The services of these screens: number 7 under test, the worked example's random set.
BenchServices screenServices() {
    BenchServices services;
    services.shared().testedNumber = 7;
    services.shared().randomNumbers = {33, 4, 17, 9, 1, 25};
    return services;
}

template <typename Window, ScreenState screenState>
void layoutScreen(benchmark::State& state) {
    BenchServices services = screenServices();
    Window window(services, identityOf(screenState));
    layoutLoop(state, window);
}
BENCHMARK(layoutScreen<RegressionAnalyzerWindow, ScreenState::regressionAnalyzer>)
    ->Name("layoutRegressionAnalyzer");
BENCHMARK(layoutScreen<PatternsWindow, ScreenState::patterns>)->Name("layoutPatterns");
BENCHMARK(layoutScreen<SkippingHabitWindow, ScreenState::skippingHabit>)
    ->Name("layoutSkippingHabitTable");
BENCHMARK(layoutScreen<RandomGeneratorWindow, ScreenState::randomGenerator>)
    ->Name("layoutRandomGenerator");

// The click redraw of Patterns (11116): a click on the band of 23, then the map.
void patternMapLayout(benchmark::State& state) {
    BenchServices services = screenServices();
    PatternsWindow window(services, identityOf(ScreenState::patterns));
    RecordingSurface surface;
    for (auto _ : state) {
        services.shared().clickY = 254;
        surface.clear();
        window.privateCommand(cmdDrawPatternMap, surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(patternMapLayout);

// The table redraw of the Skipping Habit Table (11117) for every draw since the first.
void skippingTableLayout(benchmark::State& state) {
    BenchServices services = screenServices();
    SkippingHabitWindow window(services, identityOf(ScreenState::skippingHabit));
    services.shared().selectedPeriod = sinceFirstDrawPeriod;
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        window.privateCommand(cmdDrawSkippingTable, surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(skippingTableLayout);

// countSkips over ten thousand draws, the whole history as the period.
void countSkipsLargeHistory(benchmark::State& state) {
    std::vector<Draw> archive(10000, Draw{{1, 2, 3, 4, 5, 6}});
    for (std::size_t i = 0; i < archive.size(); i += 7) {
        archive[i] = Draw{{7, 8, 9, 10, 11, 12}};
    }
    const int last = static_cast<int>(archive.size()) - 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(countSkips(archive, 7, last));
    }
}
BENCHMARK(countSkipsLargeHistory);

}  // namespace
}  // namespace duzor
