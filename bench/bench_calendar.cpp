// Benchmarks of the calendar screens: the paint of each date screen, the panel redraw of
// command 11115, the Trend Graph's paint, and the walk over a long history.
#include <benchmark/benchmark.h>

#include "app/command_ids.h"
#include "archive/date_selection.h"
#include "archive/trend_graph.h"
#include "history/draw_history.h"
#include "ui/recording_surface.h"

namespace duzor {
namespace {

// The services a screen needs to paint: a history and the shared state, nothing else.
class PaintServices final : public ScreenServices {
  public:
    explicit PaintServices(DrawHistory history) : history_(std::move(history)) {
        shared_.testedNumber = 1;
    }
    const DrawHistory& history() const override { return history_; }
    SharedState& shared() override { return shared_; }
    void requestRepaint(AnalyzerWindow&) override {}
    void sendPrivateCommand(int) override {}
    void sendCommand(AnalyzerWindow&, int) override {}
    void commitEntry(int, const Draw&) override {}

  private:
    DrawHistory history_;
    SharedState shared_;
};

// A history as long as the calendar can date, every 11th draw holding number 1.
DrawHistory longHistory() {
    std::vector<Draw> archive(maxDrawCount, Draw{{2, 3, 4, 5, 6, 7}});
    for (std::size_t i = 0; i < archive.size(); i += 11) {
        archive[i] = Draw{{1, 3, 4, 5, 6, 7}};
    }
    return loadDrawHistory(recordsOfArchive(archive));
}

void dateScreenPaint(benchmark::State& state) {
    PaintServices services(loadInitialDrawHistory());
    DateSelectionWindow window(services, static_cast<ScreenState>(state.range(0)));
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        window.paint(surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(dateScreenPaint)
    ->Arg(stateNumber(ScreenState::frequencyChartDate))
    ->Arg(stateNumber(ScreenState::entryDate))
    ->Arg(stateNumber(ScreenState::trendGraphDate));

void datePanelRedraw(benchmark::State& state) {
    PaintServices services(loadInitialDrawHistory());
    DateSelectionWindow window(services, ScreenState::frequencyChartDate);
    RecordingSurface surface;
    int draw = 0;
    for (auto _ : state) {
        services.shared().selectedDraw = draw;
        draw = (draw + 1) % services.history().drawCount();
        surface.clear();
        window.privateCommand(cmdRefreshDatePanel, surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(datePanelRedraw);

void trendGraphPaint(benchmark::State& state) {
    PaintServices services(longHistory());
    DateSelectionWindow dateScreen(services, ScreenState::trendGraphDate);
    RecordingSurface surface;
    dateScreen.paint(surface);
    TrendGraphWindow window(services);
    for (auto _ : state) {
        surface.clear();
        window.paint(surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(trendGraphPaint);

void trendWalkLongHistory(benchmark::State& state) {
    const DrawHistory history = longHistory();
    const int first = history.drawCount() - 600;
    for (auto _ : state) {
        const auto walk = trendWalk(history.drawArchive(), 1, first, history.drawCount());
        benchmark::DoNotOptimize(walk.data());
    }
}
BENCHMARK(trendWalkLongHistory);

}  // namespace
}  // namespace duzor
