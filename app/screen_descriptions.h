#pragma once
// What each window shows, in words, for a screen reader: the screen's name and its main
// figure (the tested number, the period, the selected date, the random set).

#include <string>

#include "shell/window_types.h"

namespace duzor {

/// One or two sentences on what `window` shows now, from the shared state and the
/// history it is painted from.
std::string describeWindow(const AnalyzerWindow& window, const SharedState& shared,
                           const DrawHistory& history);

}  // namespace duzor
