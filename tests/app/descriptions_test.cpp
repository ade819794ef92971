// What a screen reader is told of each window: its name and its main figure, following
// the shared state as the user changes it.
#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

std::string describeTop(TestApp& t) {
    return t.app->description(t.app->topWindow());
}

TEST(Descriptions, NameTheScreenAndItsMainFigure) {
    struct Row {
        ScreenState state;
        std::vector<int> presses;  // after opening
        std::string expected;
    };
    const std::vector<Row> rows{
        {ScreenState::main,
         {},
         "Zentrova 'Duzor 6/33' Analyzer: 231 draws recorded, the last on Saturday April 19, "
         "1997."},
        {ScreenState::frequencyAnalyzer,
         {cmdPeriodButtonFirst + 2},
         "Frequency Analyzer: how often each number was drawn, Past 6 Months."},
        {ScreenState::regressionAnalyzer,
         {cmdNumberDown},
         "Regression Analyzer: the trend of number 33 over the five periods"},
        {ScreenState::skippingHabit,
         {cmdNumberUp, cmdPeriodMenuLast},
         "Skipping Habit Table: how many draws number 2 skips, Since February 4, 1995."},
        {ScreenState::frequencyChartDate,
         {cmdDrawBack},
         "Frequency Chart - Select Date: Wednesday April 16, 1997 is selected, draw 230 of 231."},
        {ScreenState::trendGraphDate,
         {},
         "Archives - Trend Graph Select Date: Saturday February 4, 1995 is selected, draw 1 of "
         "231."},
        {ScreenState::entryDate,
         {cmdDrawAhead},
         "Enter New or Change Old Data - Select Date: Wednesday April 23, 1997 is selected, the "
         "next draw, not yet entered."},
        {ScreenState::frequencyChart,
         {},
         "Frequency Chart: how often each number was drawn from Saturday February 4, 1995 to "
         "Saturday April 19, 1997."},
        {ScreenState::drawEntry,
         {},
         "Enter New Data: the numbers of Saturday April 19, 1997; chosen: 3, 7, 9, 12, 13, 31."},
    };
    for (const Row& row : rows) {
        TestApp t;
        openScreen(t, row.state);
        for (const int command : row.presses) {
            t.press(command);
        }
        EXPECT_NE(describeTop(t).find(row.expected), std::string::npos) << describeTop(t);
    }
}

TEST(Descriptions, FollowTheRandomSetAndTheEntry) {
    TestApp t;
    openScreen(t, ScreenState::randomGenerator);
    t.shared().randomNumbers = {33, 4, 17, 1, 9, 28};
    EXPECT_EQ(describeTop(t), "Random Numbers Generator: six random numbers, 1, 4, 9, 17, 28, 33.");
    t.press(cmdExit);
    openScreen(t, ScreenState::entryDate);
    t.press(cmdDrawAhead);  // the next draw: no number chosen yet
    t.press(cmdOpenSecondLevel);
    EXPECT_NE(describeTop(t).find("chosen: none."), std::string::npos) << describeTop(t);
    for (const char key : {'7', '2', '5'}) {
        t.app->keyTyped(t.app->topWindow(), key);
    }
    EXPECT_NE(describeTop(t).find("chosen: 7, 25."), std::string::npos) << describeTop(t);
}

}  // namespace
}  // namespace duzor
