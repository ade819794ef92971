#pragma once
// Small fixtures for tests: histories made from a few draws, and a started application
// over a FakeWindowSystem.

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/analyzer_app.h"
#include "drawing_print.h"
#include "fake_window_system.h"
#include "history/draw_history.h"
#include "surface/recording_surface.h"

namespace duzor {

/// A draw from six numbers in stored order.
Draw drawOf(std::initializer_list<int> numbers);

/// A history holding `archive` (at least 208 draws).
DrawHistory historyOf(const std::vector<Draw>& archive);

/// `count` draws of 1..6 except where `overrides` puts another draw: a fixture whose
/// interesting draws stand out. Draw index i of the history is archive entry i.
DrawHistory plainHistory(int count, const std::vector<std::pair<int, Draw>>& overrides = {});

/// An application over a FakeWindowSystem, started (main window open, testedNumber 1).
struct TestApp {
    explicit TestApp(DrawHistory history = loadInitialDrawHistory());

    /// Presses `command` on the window in front.
    void press(int command);
    /// Paints the window in front on a fresh RecordingSurface.
    RecordingSurface paintTop();
    SharedState& shared() { return app->shared(); }

    FakeWindowSystem windows;
    std::unique_ptr<AnalyzerApp> app;
};

}  // namespace duzor
