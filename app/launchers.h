#pragma once
// Which screen each launcher opens: the main window's buttons 1000..1009, and button
// 1020 of the date selection screens. The only place besides commands that knows screens.

#include <memory>
#include <vector>

#include "shell/window_types.h"

namespace duzor {

/// The screen that main-window button `command` (1000..1009) opens, constructed (which
/// sets screenState); nullptr for any other command.
std::unique_ptr<AnalyzerWindow> makeLaunchedScreen(int command, ScreenServices& services);

/// The second-level screen that button 1020 opens from date screen state `dateState`
/// (5, 7 or 8); nullptr for any other state.
std::unique_ptr<AnalyzerWindow> makeSecondLevelScreen(ScreenState dateState,
                                                      ScreenServices& services);

/// The button presses that open the screen of `state` from the main state, in order
/// (the second-level screens through their date screen).
std::vector<int> launchPath(ScreenState state);

}  // namespace duzor
