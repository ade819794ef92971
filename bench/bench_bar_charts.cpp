// Benchmarks of the bar-chart screens: each paint on a RecordingSurface over the built-in
// history, and the counting kernels behind them.
#include <benchmark/benchmark.h>

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "archive/frequency_chart.h"
#include "ui/recording_surface.h"

namespace duzor {
namespace {

// The services a screen needs to paint, without a window system.
class PaintServices final : public ScreenServices {
  public:
    // The members are initialised before this body runs, so the history is already loaded when its
    // draw count is read. Selecting the last draw makes the Frequency Chart count the whole
    // history.
    PaintServices() {
        state_.testedNumber = 1;
        state_.selectedDraw = history_.drawCount() - 1;
        state_.drawDateCaption = "Saturday April 19, 1997       (231 Draws)";
    }
    const DrawHistory& history() const override { return history_; }
    SharedState& shared() override { return state_; }
    // Requests and commands do nothing here, since the benchmarks call paint directly and no
    // window has to react.
    void requestRepaint(AnalyzerWindow&) override {}
    void sendPrivateCommand(int) override {}
    void sendCommand(AnalyzerWindow&, int) override {}
    void commitEntry(int, const Draw&) override {}

  private:
    DrawHistory history_ = loadInitialDrawHistory();
    SharedState state_;
};

// Services and screen are built once, outside the timed loop, so loading the history is not
// measured. What is timed is the paint plus the creation and destruction of a fresh surface, which
// keeps recorded operations from piling up between rounds.
template <typename Screen>
void paintScreen(benchmark::State& state) {
    PaintServices services;
    Screen screen(services);
    for (auto _ : state) {
        RecordingSurface surface;
        screen.paint(surface);
        // Uses the recorded result, so that the compiler cannot drop the work as unused.
        benchmark::DoNotOptimize(surface.ops().size());
    }
}
BENCHMARK(paintScreen<FrequencyAnalyzerWindow>)->Name("paintFrequencyAnalyzer");
BENCHMARK(paintScreen<ConjunctionAnalyzerWindow>)->Name("paintConjunctionAnalyzer");
BENCHMARK(paintScreen<OverdueChartWindow>)->Name("paintOverdueChart");
// No key is typed in this benchmark, so the chance overlay stays hidden and its drawing is not
// part of the time.
BENCHMARK(paintScreen<FrequencyChartWindow>)->Name("paintFrequencyChart");

void countPeriod(benchmark::State& state) {
    // Loaded before the loop, so that only the counting is timed.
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
        // The last index is one less than the number of draws, so each round counts the full
        // archive; stopping earlier would time less work.
        benchmark::DoNotOptimize(archiveCounts(history, history.drawCount() - 1));
    }
}
BENCHMARK(countArchive);

}  // namespace
}  // namespace duzor
