#pragma once
// Fixtures for the tests of the screen states and the shared commands: opening a screen
// by its launch path, a spy screen that records the private commands it receives, and a
// readable account of everything a command could change.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../support/fixtures.h"
#include "app/screen_table.h"

namespace duzor {

/// Presses the buttons that open the screen of `state` from the main state.
inline void openScreen(TestApp& t, ScreenState state) {
    for (const int command : launchPath(state)) {
        t.press(command);
    }
}

// A screen with the title, state, menu and buttons of a real one, whose private commands
// are recorded instead of drawn.
class SpyScreen final : public ScreenWindow {
  public:
    SpyScreen(ScreenServices& services, const AnalyzerWindow& model)
        : ScreenWindow(services, {model.screenState(), model.title(), model.menuName()},
                       {model.buttons().begin(), model.buttons().end()}) {}
    void privateCommand(int command, DrawingSurface&) const override {
        received.push_back(command);
    }

    mutable std::vector<int> received;  // a test's record, not state the screen shows
};

/// Opens the screen of `state` through the real screens below it, but as a SpyScreen
/// (constructed like the real one, so the shared state is set as on opening it).
inline SpyScreen& openSpy(TestApp& t, ScreenState state) {
    const std::vector<int> path = launchPath(state);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        t.press(path[i]);
    }
    const std::unique_ptr<AnalyzerWindow> model = makeScreen(state, *t.app);
    auto spy = std::make_unique<SpyScreen>(*t.app, *model);
    SpyScreen& result = *spy;
    t.app->openWindow(std::move(spy));
    return result;
}

/// Everything a command could change, as text: the shared selection, the open windows,
/// the greyed items of their menus, and the counts of repaints, redraws, dialogs and opened
/// windows.
inline std::string observe(const TestApp& t) {
    const SharedState& s = t.app->shared();
    std::ostringstream out;
    out << "state " << stateNumber(s.screenState) << " number " << s.testedNumber << " period "
        << s.selectedPeriod << " draw " << s.selectedDraw << " end " << s.selectionEnd << " row "
        << s.entryRow << " entryEnd " << s.entryEnd << "\nwindows:";
    for (const AnalyzerWindow* window : t.app->openWindows()) {
        out << " [" << window->title() << "; greyed";
        for (const int command : menuCommands(screenMenu(window->screenState()))) {
            if (!t.app->isMenuItemEnabled(*window, command)) {
                out << ' ' << command;
            }
        }
        out << ']';
    }
    out << "\nrepaints " << t.windows.repaints.size() << " redraws " << t.windows.redrawCount
        << " dialogs " << t.windows.dialogs.size() << " opened " << t.windows.openedTitles.size()
        << " ended " << t.windows.ended;
    return out.str();
}

}  // namespace duzor
