#pragma once
// The shared response table that serves every window: screen opening and closing, draw
// navigation, the tested number, the time period, new random numbers and the dialogs.
// Each handler decides by screenState what a command means now.

namespace duzor {

class AnalyzerApp;
class AnalyzerWindow;

/// Runs `command` received by `window` through the shared table; a command that means
/// nothing in the current state changes nothing.
void runSharedCommand(AnalyzerApp& app, AnalyzerWindow& window, int command);

}  // namespace duzor
