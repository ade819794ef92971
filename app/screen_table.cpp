// The screen table and the lookups that the launch paths, exits and snapshots use.
#include "app/screen_table.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "analyses/chance_screen.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/random_generator_screen.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_habit.h"
#include "app/main_window.h"
#include "archive/date_selection.h"
#include "archive/draw_entry.h"
#include "archive/frequency_chart.h"
#include "archive/trend_graph.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

template <typename Window>
std::unique_ptr<AnalyzerWindow> make(ScreenServices& services, const ScreenIdentity& identity) {
    return std::make_unique<Window>(services, identity);
}

using S = ScreenState;

// clang-format off
const std::array<ScreenDefinition, 15> rows{{
    // identity: state, title, menu            parent  open command                  help item                   opens                launcher: text, x, y, width, height, creation order
    {{S::main, "Zentrova 'Duzor 6/33' Analyzer", "menum"},
        std::nullopt, 0, 0, std::nullopt, std::nullopt, make<MainWindow>},
    {{S::frequencyAnalyzer, "Frequency Analyzer", "menu1"},
        S::main, cmdLaunchFrequencyAnalyzer, cmdHelpFrequencyAnalyzer, std::nullopt,
        LauncherButton{"Frequency Analyses", 10, 260, 229, 35, 0}, make<FrequencyAnalyzerWindow>},
    {{S::regressionAnalyzer, "Regression Analyzer", "menu2"},
        S::main, cmdLaunchRegressionAnalyzer, cmdHelpRegressionAnalyzer, std::nullopt,
        LauncherButton{"Regression Analyses", 30, 295, 229, 35, 1}, make<RegressionAnalyzerWindow>},
    {{S::conjunctionAnalyzer, "Conjunction Analyzer", "menu3"},
        S::main, cmdLaunchConjunctionAnalyzer, cmdHelpConjunctionAnalyzer, std::nullopt,
        LauncherButton{"Conjunction Analyses", 50, 330, 229, 35, 2}, make<ConjunctionAnalyzerWindow>},
    {{S::overdueChart, "'OVERDUE' Chart", "menu4"},
        S::main, cmdLaunchOverdueChart, cmdHelpOverdueChart, std::nullopt,
        LauncherButton{"'OVERDUE' Chart", 70, 365, 229, 35, 3}, make<OverdueChartWindow>},
    {{S::frequencyChartDate, "Frequency Chart - Select Date", "menu5"},
        S::main, cmdLaunchFrequencyChartDate, cmdHelpFrequencyChartDate, S::frequencyChart,
        LauncherButton{"Frequency Chart", 90, 400, 229, 35, 4}, make<DateSelectionWindow>},
    {{S::patterns, "Patterns", "menu6"},
        S::main, cmdLaunchPatterns, cmdHelpPatterns, std::nullopt,
        LauncherButton{"Patterns", 399, 260, 229, 35, 5}, make<PatternsWindow>},
    {{S::entryDate, "Enter New or Change Old Data - Select Date", "menu7"},
        S::main, cmdLaunchEntryDate, cmdHelpEntryDate, S::drawEntry,
        LauncherButton{"Enter New or Change Old Data", 339, 365, 229, 35, 8}, make<DateSelectionWindow>},
    {{S::trendGraphDate, "Archives - Trend Graph Select Date", "menu8"},
        S::main, cmdLaunchTrendGraphDate, cmdHelpTrendGraphDate, S::trendGraph,
        LauncherButton{"Archives and Trend Analyses", 359, 330, 229, 35, 7}, make<DateSelectionWindow>},
    {{S::skippingHabit, "Skipping Habit Table", "menu9"},
        S::main, cmdLaunchSkippingHabit, cmdHelpSkippingHabit, std::nullopt,
        LauncherButton{"Skipping Habit Table", 379, 295, 229, 35, 6}, make<SkippingHabitWindow>},
    {{S::randomGenerator, "Random Numbers Generator", "menu0"},
        S::main, cmdLaunchRandomGenerator, cmdHelpRandomGenerator, std::nullopt,
        LauncherButton{"Random Generator", 319, 400, 229, 35, 9}, make<RandomGeneratorWindow>},
    {{S::frequencyChart, "Frequency Chart", "menu_1"},
        S::frequencyChartDate, cmdOpenSecondLevel, cmdHelpFrequencyChart, std::nullopt,
        std::nullopt, make<FrequencyChartWindow>},
    {{S::trendGraph, "Trend Graph", "menu_2"},
        S::trendGraphDate, cmdOpenSecondLevel, cmdHelpTrendGraph, std::nullopt,
        std::nullopt, make<TrendGraphWindow>},
    {{S::drawEntry, "Enter New Data", "menu_3"},
        S::entryDate, cmdOpenSecondLevel, cmdHelpEntry, std::nullopt,
        std::nullopt, make<DrawEntryWindow>},
    // Opened from the main window's menu "Tools", so no launcher button.
    {{S::chance, "What Chance Alone Gives", "menu_chance"},
        S::main, cmdLaunchChance, cmdHelpChance, std::nullopt,
        std::nullopt, make<ChanceWindow>},
}};
// clang-format on

}  // namespace

std::span<const ScreenDefinition> screenTable() {
    return rows;
}

const ScreenDefinition& screenDefinition(ScreenState state) {
    const auto index = static_cast<std::size_t>(stateNumber(state));
    if (index >= rows.size() || rows[index].identity.state != state) {
        throw std::out_of_range("screenDefinition: no such screen state");
    }
    return rows[index];
}

const ScreenDefinition* screenOpenedBy(ScreenState parent, int command) {
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ScreenDefinition& row) {
        return row.parent == parent && row.openCommand == command;
    });
    return it == rows.end() ? nullptr : &*it;
}

std::unique_ptr<AnalyzerWindow> makeScreen(ScreenState state, ScreenServices& services) {
    const ScreenDefinition& row = screenDefinition(state);
    return row.make(services, row.identity);
}

std::vector<int> launchPath(ScreenState state) {
    std::vector<int> path;
    for (const ScreenDefinition* row = &screenDefinition(state); row->parent;
         row = &screenDefinition(*row->parent)) {
        path.insert(path.begin(), row->openCommand);
    }
    return path;
}

}  // namespace duzor
