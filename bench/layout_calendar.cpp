// Layout benchmarks of the calendar screens, timed on the recording double (no pixel is
// drawn: paint_bench times the paint itself): the layout of each date screen, of the panel
// redraw of command 11115 and of the Trend Graph, and the walk over a long history.
#include <benchmark/benchmark.h>

#include "archive/date_selection.h"
#include "archive/trend_graph.h"
#include "bench/layout_support.h"
#include "history/draw_history.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// A history as long as the calendar can date, every 11th draw holding number 1.
DrawHistory longHistory() {
    std::vector<Draw> archive(maxDrawCount, Draw{{2, 3, 4, 5, 6, 7}});
    for (std::size_t i = 0; i < archive.size(); i += 11) {
        archive[i] = Draw{{1, 3, 4, 5, 6, 7}};
    }
    return loadDrawHistory(recordsOfArchive(archive));
}

void dateScreenLayout(benchmark::State& state) {
    BenchServices services(loadInitialDrawHistory());
    DateSelectionWindow window(services, identityOf(static_cast<ScreenState>(state.range(0))));
    layoutLoop(state, window);
}
BENCHMARK(dateScreenLayout)
    ->Arg(stateNumber(ScreenState::frequencyChartDate))
    ->Arg(stateNumber(ScreenState::entryDate))
    ->Arg(stateNumber(ScreenState::trendGraphDate));

void datePanelLayout(benchmark::State& state) {
    BenchServices services(loadInitialDrawHistory());
    DateSelectionWindow window(services, identityOf(ScreenState::frequencyChartDate));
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
BENCHMARK(datePanelLayout);

void trendGraphLayout(benchmark::State& state) {
    BenchServices services(longHistory());
    DateSelectionWindow dateScreen(services, identityOf(ScreenState::trendGraphDate));
    RecordingSurface surface;
    dateScreen.paint(surface);
    TrendGraphWindow window(services, identityOf(ScreenState::trendGraph));
    for (auto _ : state) {
        surface.clear();
        window.paint(surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}
BENCHMARK(trendGraphLayout);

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
