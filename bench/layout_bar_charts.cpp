// Layout benchmarks of the bar-chart screens: the statistics and layout of each paint, timed
// on the recording double over the built-in history (no pixel is drawn: paint_bench times
// the paint itself), and the counting kernels behind them.
#include <benchmark/benchmark.h>

#include "analyses/chance.h"
#include "analyses/chance_screen.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "archive/frequency_chart.h"
#include "bench/layout_support.h"

namespace duzor {
namespace {

template <typename Screen, ScreenState screenState>
void layoutScreen(benchmark::State& state) {
    BenchServices services;
    services.shared().selectedDraw = services.history().drawCount() - 1;
    services.shared().drawDateCaption = "Saturday April 19, 1997       (231 Draws)";
    Screen screen(services, identityOf(screenState));
    layoutLoop(state, screen);
}
BENCHMARK(layoutScreen<FrequencyAnalyzerWindow, ScreenState::frequencyAnalyzer>)
    ->Name("layoutFrequencyAnalyzer");
BENCHMARK(layoutScreen<ConjunctionAnalyzerWindow, ScreenState::conjunctionAnalyzer>)
    ->Name("layoutConjunctionAnalyzer");
BENCHMARK(layoutScreen<OverdueChartWindow, ScreenState::overdueChart>)->Name("layoutOverdueChart");
BENCHMARK(layoutScreen<FrequencyChartWindow, ScreenState::frequencyChart>)
    ->Name("layoutFrequencyChart");
BENCHMARK(layoutScreen<ChanceWindow, ScreenState::chance>)->Name("layoutChance");

// The figures of the chance screen's opening view, one by one.
void chanceCounts(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    const NumberCounts counts = periodCounts(history, 1);
    const int draws = periodDraws(1, history.drawCount());
    for (auto _ : state) {
        benchmark::DoNotOptimize(countsAgainstChance(counts, draws));
    }
}
BENCHMARK(chanceCounts);

void chanceOutsideBand(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(expectedOutsideTwoSd(static_cast<int>(state.range(0))));
    }
}
BENCHMARK(chanceOutsideBand)->Arg(231)->Arg(1040);

void chanceLongestGap(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    for (auto _ : state) {
        const LongestGap gap = longestGap(currentGaps(history.drawArchive()));
        benchmark::DoNotOptimize(gapChanceOfAnyNumber(gap.gap));
    }
}
BENCHMARK(chanceLongestGap);

void countPeriod(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(periodCounts(history, 1));
    }
}
BENCHMARK(countPeriod);

void countConjunctions(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(conjunctionCounts(history, 1, 17));
    }
}
BENCHMARK(countConjunctions);

void scoreOverdue(benchmark::State& state) {
    const DrawHistory history = loadInitialDrawHistory();
    for (auto _ : state) {
        benchmark::DoNotOptimize(overdueScores(history));
    }
}
BENCHMARK(scoreOverdue);

// The whole archive of a history as long as the calendar allows.
void countArchive(benchmark::State& state) {
    std::vector<Draw> archive(10000, Draw{{1, 2, 3, 4, 5, 6}});
    const DrawHistory history = loadDrawHistory(recordsOfArchive(archive));
    for (auto _ : state) {
        benchmark::DoNotOptimize(archiveCounts(history, history.drawCount() - 1));
    }
}
BENCHMARK(countArchive);

}  // namespace
}  // namespace duzor
