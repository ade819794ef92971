#pragma once
// What the layout benchmarks share: screen services without a window system (repaints and
// private commands go nowhere; a benchmark calls the redraws itself) and the layout loop.

#include <benchmark/benchmark.h>

#include "app/screen_table.h"
#include "shell/window_types.h"
#include "surface/recording_surface.h"

namespace duzor {

class BenchServices final : public ScreenServices {
  public:
    explicit BenchServices(DrawHistory history = loadInitialDrawHistory())
        : history_(std::move(history)) {
        shared_.testedNumber = 1;
    }
    const DrawHistory& history() const override { return history_; }
    SharedState& shared() override { return shared_; }
    void requestRepaint(AnalyzerWindow&) override {}
    void sendPrivateCommand(int) override {}
    void sendCommand(AnalyzerWindow&, int) override {}
    bool commitEntry(int, const Draw&) override { return true; }

  private:
    DrawHistory history_;
    SharedState shared_;
};

/// The table's identity of the screen of `state`, to construct a screen type directly.
inline const ScreenIdentity& identityOf(ScreenState state) {
    return screenDefinition(state).identity;
}

/// The benchmark loop of the layout of a full paint of `window`: the paint on a
/// RecordingSurface, which keeps the operations and draws nothing.
inline void layoutLoop(benchmark::State& state, AnalyzerWindow& window) {
    RecordingSurface surface;
    for (auto _ : state) {
        surface.clear();
        window.paint(surface);
        benchmark::DoNotOptimize(surface.ops().data());
    }
}

}  // namespace duzor
