// Which screen each launcher button opens.
#include "app/launchers.h"

#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/random_generator_screen.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_habit.h"
#include "archive/date_selection.h"
#include "archive/draw_entry.h"
#include "archive/frequency_chart.h"
#include "archive/trend_graph.h"
#include "shell/command_ids.h"

namespace duzor {

// Builds the window a launcher command or a date screen's button leads to, and works out the
// presses that reach a given state. A launcher command yields either a screen of its own or a
// DateSelectionWindow; the state of that date window is what makeSecondLevelScreen then takes to
// pick the screen behind it. launchPath describes the same one or two steps as commands, so a
// screen added to a factory needs its counterpart there. Each factory hands ownership to the
// caller.
std::unique_ptr<AnalyzerWindow> makeLaunchedScreen(int command, ScreenServices& services) {
    switch (command) {
        case cmdLaunchFrequencyAnalyzer:
            return std::make_unique<FrequencyAnalyzerWindow>(services);
        case cmdLaunchRegressionAnalyzer:
            return std::make_unique<RegressionAnalyzerWindow>(services);
        case cmdLaunchConjunctionAnalyzer:
            return std::make_unique<ConjunctionAnalyzerWindow>(services);
        case cmdLaunchOverdueChart:
            return std::make_unique<OverdueChartWindow>(services);
        case cmdLaunchFrequencyChartDate:
            // One class serves the three date screens; only the state passed here tells them
            // apart, and it must be one that makeSecondLevelScreen knows.
            return std::make_unique<DateSelectionWindow>(services, ScreenState::frequencyChartDate);
        case cmdLaunchPatterns:
            return std::make_unique<PatternsWindow>(services);
        case cmdLaunchEntryDate:
            return std::make_unique<DateSelectionWindow>(services, ScreenState::entryDate);
        case cmdLaunchTrendGraphDate:
            return std::make_unique<DateSelectionWindow>(services, ScreenState::trendGraphDate);
        case cmdLaunchSkippingHabit:
            return std::make_unique<SkippingHabitWindow>(services);
        case cmdLaunchRandomGenerator:
            return std::make_unique<RandomGeneratorWindow>(services);
        default:
            return nullptr;
    }
}

// Chosen by state, not by command, because the three date screens share the one button
// cmdOpenSecondLevel: from trendGraphDate it gives the trend graph, from entryDate the draw entry.
std::unique_ptr<AnalyzerWindow> makeSecondLevelScreen(ScreenState dateState,
                                                      ScreenServices& services) {
    switch (dateState) {
        case ScreenState::frequencyChartDate:
            return std::make_unique<FrequencyChartWindow>(services);
        case ScreenState::trendGraphDate:
            return std::make_unique<TrendGraphWindow>(services);
        case ScreenState::entryDate:
            return std::make_unique<DrawEntryWindow>(services);
        default:
            return nullptr;
    }
}

// Gives the presses from the main window, outermost first. For drawEntry the first makes the
// entryDate window through makeLaunchedScreen, the second its DrawEntryWindow through
// makeSecondLevelScreen.
std::vector<int> launchPath(ScreenState state) {
    // Main-window button of each top-level state 1..10.
    static constexpr int launcherOfState[] = {0,
                                              cmdLaunchFrequencyAnalyzer,
                                              cmdLaunchRegressionAnalyzer,
                                              cmdLaunchConjunctionAnalyzer,
                                              cmdLaunchOverdueChart,
                                              cmdLaunchFrequencyChartDate,
                                              cmdLaunchPatterns,
                                              cmdLaunchEntryDate,
                                              cmdLaunchTrendGraphDate,
                                              cmdLaunchSkippingHabit,
                                              cmdLaunchRandomGenerator};
    // The main state needs no press and the second-level states need two, so they are answered
    // before the table is used. A state that reaches the default must number 1 to 10:
    // frequencyChartDate is 5 and finds cmdLaunchFrequencyChartDate, while index 0 is only a
    // filler.
    switch (state) {
        case ScreenState::main:
            return {};
        case ScreenState::frequencyChart:
            return {cmdLaunchFrequencyChartDate, cmdOpenSecondLevel};
        case ScreenState::trendGraph:
            return {cmdLaunchTrendGraphDate, cmdOpenSecondLevel};
        case ScreenState::drawEntry:
            return {cmdLaunchEntryDate, cmdOpenSecondLevel};
        default:
            return {launcherOfState[stateNumber(state)]};
    }
}

}  // namespace duzor
