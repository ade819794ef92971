#pragma once
// The state shared between the screens: which screen is open and the selection
// variables the shared handlers change. One struct, owned by the application object.

#include <array>
#include <cstdint>
#include <string>

namespace duzor {

// Six distinct numbers 1..33; the commands that draw them leave them ascending.
using RandomNumbers = std::array<std::uint8_t, 6>;

enum class ScreenState : std::int16_t {
    main = 0,
    frequencyAnalyzer = 1,
    regressionAnalyzer = 2,
    conjunctionAnalyzer = 3,
    overdueChart = 4,
    frequencyChartDate = 5,
    patterns = 6,
    entryDate = 7,
    trendGraphDate = 8,
    skippingHabit = 9,
    randomGenerator = 10,
    frequencyChart = 11,
    trendGraph = 12,
    drawEntry = 13,
    chance = 14,
};

inline constexpr int stateNumber(ScreenState s) {
    return static_cast<int>(s);
}

struct SharedState {
    ScreenState screenState = ScreenState::main;
    int testedNumber = 0;    // 1..33; start-up sets 1
    int selectedPeriod = 0;  // 1..5, or 1..6 on the Skipping Habit Table
    int selectedDraw = 0;    // draw index chosen on a date screen
    int selectionEnd = 0;    // states 5, 8 and 12: the draws the selection may reach
    int entryRow = 0;        // states 7, 13: the two-year-table row of selectedDraw
    int entryEnd = 0;        // state 7: drawCount when the screen opened
    int clickX = 0;          // last left-button position on the screens that take clicks
    int clickY = 0;
    std::string drawDateText;     // left by the date panel for the screens opened from it
    std::string drawDateCaption;  // drawDateText padded, with the count of draws
    RandomNumbers randomNumbers{};
};

}  // namespace duzor
