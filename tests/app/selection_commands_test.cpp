// The tested number and the time period: their changes and wraps, and what follows each
// change: a repaint of the area above the buttons, or on the Skipping Habit Table the
// private command 11117 that redraws the table at once. Also button 1019.
#include <gtest/gtest.h>

#include <algorithm>

#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

// Picks the branch of checks in runCases: repaint demands exactly one repaint and no private
// command, skippingTable demands exactly one private command and no repaint, so a screen doing
// both fails either way.
enum class FollowUp { repaint, skippingTable };

struct SelectionCase {
    const char* name;
    ScreenState state;
    // Written straight into the shared state after the screen is open, because opening some
    // screens sets the period back to 1. In the rows below it differs from the expected value, so
    // an ignored command fails the case.
    int start;
    int command;
    int expected;
    FollowUp followUp;
};

// Numbers run from 1 to 33. The menu commands are consecutive from the first, so item 601 + k
// selects number k + 1: 601 + 7 = 608 gives 8.
const SelectionCase numberCases[] = {
    {"Number UP at 33 wraps to 1", ScreenState::regressionAnalyzer, 33, cmdNumberUp, 1,
     FollowUp::repaint},
    {"Number DOWN at 1 wraps to 33", ScreenState::regressionAnalyzer, 1, cmdNumberDown, 33,
     FollowUp::repaint},
    {"Number UP at 33 wraps to 1 on the table", ScreenState::skippingHabit, 33, cmdNumberUp, 1,
     FollowUp::skippingTable},
    {"Number DN at 1 wraps to 33 on the table", ScreenState::skippingHabit, 1, cmdNumberDown, 33,
     FollowUp::skippingTable},
    {"Number UP at 32", ScreenState::trendGraph, 32, cmdNumberUp, 33, FollowUp::repaint},
    {"Number DN at 17", ScreenState::trendGraph, 17, cmdNumberDown, 16, FollowUp::repaint},
    {"menu item 601 gives 1", ScreenState::trendGraph, 20, cmdNumberToTestFirst, 1,
     FollowUp::repaint},
    {"menu item 608 gives 8", ScreenState::regressionAnalyzer, 1, cmdNumberToTestFirst + 7, 8,
     FollowUp::repaint},
    {"menu item 633 gives 33 on the table", ScreenState::skippingHabit, 5, cmdNumberToTestLast, 33,
     FollowUp::skippingTable},
};

// Buttons and menu items count the same way, first + k setting period k + 1, so
// cmdPeriodButtonFirst + 2 gives 3. The button row ends at period 5; period 6 is reached here
// through the menu.
const SelectionCase periodCases[] = {
    {"2 Years", ScreenState::frequencyAnalyzer, 3, cmdPeriodButtonFirst, 1, FollowUp::repaint},
    {"6 Months", ScreenState::frequencyAnalyzer, 1, cmdPeriodButtonFirst + 2, 3, FollowUp::repaint},
    {"6 Weeks on the Conjunction Analyzer", ScreenState::conjunctionAnalyzer, 1,
     cmdPeriodButtonLast, 5, FollowUp::repaint},
    {"Past Year from the Time Period menu", ScreenState::skippingHabit, 6, cmdPeriodMenuFirst + 1,
     2, FollowUp::skippingTable},
    {"Since February 4, 1995 sets period 6", ScreenState::skippingHabit, 1, cmdPeriodMenuLast, 6,
     FollowUp::skippingTable},
};

// The member pointer lets one body serve both the tested number and the period. A failed ASSERT
// returns from this function, so the remaining cases of that table are not run.
void runCases(std::span<const SelectionCase> cases, int SharedState::*variable) {
    for (const SelectionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        // The app owns the spy, so the reference is good only while this window stays open in t.
        SpyScreen& screen = openSpy(t, c.state);
        t.shared().*variable = c.start;
        // Opening the screens may already have recorded repaints; the count of 1 below must come
        // from the command alone.
        t.windows.repaints.clear();

        t.press(c.command);

        EXPECT_EQ(t.shared().*variable, c.expected);
        if (c.followUp == FollowUp::repaint) {
            ASSERT_EQ(t.windows.repaints.size(), 1U);
            EXPECT_EQ(t.windows.repaints[0].window, &screen);
            EXPECT_EQ(t.windows.repaints[0].area, repaintArea);
            EXPECT_TRUE(screen.received.empty());
        } else {
            EXPECT_TRUE(t.windows.repaints.empty());
            EXPECT_EQ(screen.received, std::vector<int>{cmdDrawSkippingTable});
        }
    }
}

TEST(SelectionCommands, TestedNumberWrapsAndRedrawsOrRepaints) {
    runCases(numberCases, &SharedState::testedNumber);
}

TEST(SelectionCommands, TimePeriodRedrawsOrRepaints) {
    runCases(periodCases, &SharedState::selectedPeriod);
}

TEST(SelectionCommands, NewRandomNumbersRepaintTheScreenWithANewSet) {
    TestApp t;
    openScreen(t, ScreenState::randomGenerator);
    const RandomNumbers first = t.shared().randomNumbers;
    t.windows.repaints.clear();
    t.press(cmdNewRandomSet);
    ASSERT_EQ(t.windows.repaints.size(), 1U);
    EXPECT_EQ(t.windows.repaints[0].window, &t.app->topWindow());
    EXPECT_EQ(t.windows.repaints[0].area, repaintArea);
    // Sorting a copy brings duplicates side by side for adjacent_find and puts the extremes at the
    // ends, while the shared set keeps its order for the comparison with the first one.
    RandomNumbers sorted = t.shared().randomNumbers;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
    EXPECT_GE(sorted.front(), 1);
    EXPECT_LE(sorted.back(), 33);
    EXPECT_NE(t.shared().randomNumbers, first);  // a repeat is one chance in about 800 million

    // Leaving and reopening the screen keeps the set.
    const RandomNumbers shown = t.shared().randomNumbers;
    t.press(cmdExit);
    openScreen(t, ScreenState::randomGenerator);
    EXPECT_EQ(t.shared().randomNumbers, shown);
}

}  // namespace
}  // namespace duzor
