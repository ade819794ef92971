// Benchmarks of the foundation: loading the history and the main window's paint.
#include <benchmark/benchmark.h>

#include "app/main_window.h"
#include "history/draw_history.h"
#include "history/initial_draws.h"
#include "ui/recording_surface.h"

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

// The main window's paint: one bitmap copy.
class NoServices final : public ScreenServices {
  public:
    const DrawHistory& history() const override { return history_; }
    SharedState& shared() override { return shared_; }
    void requestRepaint(AnalyzerWindow&) override {}
    void sendPrivateCommand(int) override {}
    void sendCommand(AnalyzerWindow&, int) override {}
    void commitEntry(int, const Draw&) override {}

  private:
    DrawHistory history_ = loadInitialDrawHistory();
    SharedState shared_;
};

void mainWindowPaint(benchmark::State& state) {
    NoServices services;
    MainWindow window(services);
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        window.paint(surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(mainWindowPaint);

}  // namespace
}  // namespace duzor

BENCHMARK_MAIN();
