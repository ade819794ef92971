// What a screen reader is told of each window: its name and the figures it shows, in the
// order they are drawn, following the shared state as the user changes it.
#include <gtest/gtest.h>

#include "../analyses/bar_reading.h"
#include "history/number_text.h"
#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

// Compares the text that the app's description() returns for the top window with figures known
// beforehand or read off the painted surface. A test builds a TestApp over the built-in history of
// 231 draws or over the 230 known draws of sevenOnceHistory, opens a screen, changes the shared
// state by commands, keys or direct assignment, and only then asks for the description. Short
// texts are matched whole or as one substring, and longer ones go through expectInOrder as a list
// of parts. The last two tests take their expected values from the paint output, so there the
// spoken figures and the drawn ones must agree.
std::string describeTop(TestApp& t) {
    return t.app->description(t.app->topWindow());
}

// Each part found in `text`, each after the one before it.
void expectInOrder(const std::string& text, const std::vector<std::string>& parts) {
    // The search resumes behind the last match, so a part listed twice must occur twice. Other
    // text may stand between two parts. Callers end a figure with its comma or full stop, so that
    // "7: 1," cannot match "7: 11,".
    std::size_t from = 0;
    for (const std::string& part : parts) {
        const std::size_t at = text.find(part, from);
        // A failed ASSERT returns from this helper only; the calling test goes on with its next
        // row or number.
        ASSERT_NE(at, std::string::npos)
            << "missing, or out of order: \"" << part << "\"\nin: " << text;
        from = at + part.size();
    }
}

// 230 draws of 1..6, the last (Wednesday April 16, 1997) 7..12: every figure is known.
DrawHistory sevenOnceHistory() {
    // Indices count from 0, so 229 is the last of the 230 draws. 1 to 6 are thus drawn 229 times
    // each, 7 to 12 once each, and 13 to 33 never.
    return plainHistory(230, {{229, drawOf({7, 8, 9, 10, 11, 12})}});
}

// Sends a single key. That is a whole number only for digits such as 7, which cannot begin a
// number up to 33.
void typeNumber(TestApp& t, char digit) {
    t.app->keyTyped(t.app->topWindow(), digit);
}

TEST(Descriptions, NameTheScreenAndItsMainFigure) {
    struct Row {
        ScreenState state;
        // Sent in order once the screen is open, so they start from its opening state: one
        // cmdNumberDown takes the tested number from 1 round to 33, and one cmdDrawBack goes from
        // draw 231 to 230.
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
         "Frequency Analyzer: how often each number was drawn, Past 6 Months, 52 draws."},
        {ScreenState::regressionAnalyzer,
         {cmdNumberDown},
         "Regression Analyzer: the trend of number 33 over the five periods"},
        {ScreenState::skippingHabit,
         {cmdNumberUp, cmdPeriodMenuLast},
         "Skipping Habit Table: how many draws number 2 skips, Since February 4, 1995, 231 "
         "draws."},
        {ScreenState::frequencyChartDate,
         {cmdDrawBack},
         "Frequency Chart - Select Date: Wednesday April 16, 1997 is selected, draw 230 of 231."},
        {ScreenState::trendGraphDate,
         {},
         "Archives - Trend Graph Select Date: Saturday February 4, 1995 is selected, draw 1 of "
         "231. Numbers drawn: 10, 7, 21, 8, 30, 15."},  // in stored order, as the panel shows them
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
        // A new app for each row keeps the tested number, period and selected draw of one row out
        // of the next.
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
    // Stored out of order on purpose: the description must list the set in ascending order, unlike
    // the drawn numbers of a date screen, which keep their stored order.
    t.shared().randomNumbers = {33, 4, 17, 1, 9, 28};
    EXPECT_EQ(describeTop(t), "Random Numbers Generator: six random numbers, 1, 4, 9, 17, 28, 33.");
    t.press(cmdExit);
    openScreen(t, ScreenState::entryDate);
    t.press(cmdDrawAhead);  // the next draw: no number chosen yet
    t.press(cmdOpenSecondLevel);
    EXPECT_NE(describeTop(t).find("chosen: none."), std::string::npos) << describeTop(t);
    // 7 is complete at once, since no number up to 33 starts with it, while 2 waits for a second
    // digit and becomes 25. Three keys therefore give two chosen numbers.
    for (const char key : {'7', '2', '5'}) {
        t.app->keyTyped(t.app->topWindow(), key);
    }
    EXPECT_NE(describeTop(t).find("chosen: 7, 25."), std::string::npos) << describeTop(t);
}

TEST(Descriptions, SayTheFiguresOfAKnownHistory) {
    struct Row {
        const char* name;
        ScreenState state;
        std::vector<int> presses;  // after opening
        // Tested against the value 0, not the character '0'.
        char typed;                // a number typed after the presses, or 0
        // Parts for expectInOrder. Neighbours whose adjacency matters share one part: "6: 0, 8:
        // 1," passes only if 7 is left out between them.
        std::vector<std::string> expected;
    };
    // Skips of number 1 over two years: the 208 draws are indices 22 to 229, and 1 is in 22 to
    // 228, each time right after another hit, which gives 207 skips of 0; missing from 229, it
    // leaves an open skip of 1. Over the whole history the hit in draw 0 counts no skip, so 228
    // remain though 230 draws are named. In the trend graph, 7 misses 229 draws down to -12.72,
    // and its one hit in the last draw lifts the walk to -12.44.
    const std::vector<Row> rows{
        {"bar chart: each number's count after the period",
         ScreenState::frequencyAnalyzer,
         {cmdPeriodButtonFirst + 4},
         0,
         {"Past 6 Weeks, 12 draws.", "Times drawn: 1: 11, 2: 11,", "6: 11, 7: 1,", "12: 1, 13: 0,",
          "33: 0."}},
        {"conjunction: the chosen number's count, the others with it, itself left out",
         ScreenState::conjunctionAnalyzer,
         {},
         '7',
         {"together with number 7, Past 2 Years; number 7 drawn 1 time.", "Times together: 1: 0,",
          "6: 0, 8: 1,", "12: 1, 13: 0,", "33: 0."}},
        {"skip table: the tested number's row, the open skip at the end",
         ScreenState::skippingHabit,
         {},
         0,
         {"number 1 skips, Past 2 Years. Skips of 0 draws: 207 times, 1 draw: 1 time."}},
        {"skip table: a skip from before the period falls in the last cell",
         ScreenState::skippingHabit,
         {cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp},
         0,
         {"number 7 skips, Past 2 Years. Skips of 99 or more draws: 1 time."}},
        {"skip table: the whole history names its draws",
         ScreenState::skippingHabit,
         {cmdPeriodMenuLast},
         0,
         {"Since February 4, 1995, 230 draws. Skips of 0 draws: 228 times, 1 draw: 1 time."}},
        {"patterns: the draws that hold the indicated number",
         ScreenState::patterns,
         {},
         '7',
         {"number 7 marked", "208 draws from Saturday April 22, 1995 to Wednesday April 16, 1997.",
          "Drawn 1 time, on Wednesday April 16, 1997."}},
        {"frequency chart: the counts up to the chosen draw",
         ScreenState::frequencyChart,
         {},
         0,
         {"to Wednesday April 16, 1997. Times drawn: 1: 229,", "7: 1,", "33: 0."}},
        {"trend graph: the walk at its ends and its extremes, in grid steps",
         ScreenState::trendGraph,
         {cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp, cmdNumberUp},
         0,
         {"the trend of number 7 over 230 Draws from Saturday February 4, 1995 to Wednesday April "
          "16, 1997.",
          "the walk starts at 0.00 and ends at -12.44; highest 0.00 at the start, lowest -12.72 "
          "after Saturday April 12, 1997."}},
        {"date screen: the selected draw's numbers",
         ScreenState::frequencyChartDate,
         {},
         0,
         {"Wednesday April 16, 1997 is selected, draw 230 of 230. Numbers drawn: 7, 8, 9, 10, 11, "
          "12."}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestApp t(sevenOnceHistory());
        openScreen(t, row.state);
        for (const int command : row.presses) {
            t.press(command);
        }
        if (row.typed != 0) {
            typeNumber(t, row.typed);
        }
        expectInOrder(describeTop(t), row.expected);
    }
}

// One step ahead of the last recorded draw there is nothing stored, so the phrase itself must be
// absent, not followed by an empty list.
TEST(Descriptions, TheNextDrawHasNoNumbersToSay) {
    TestApp t;
    openScreen(t, ScreenState::entryDate);
    t.press(cmdDrawAhead);
    EXPECT_EQ(describeTop(t).find("Numbers drawn"), std::string::npos) << describeTop(t);
}

// The Regression Analyzer's description holds every figure its rows print, row by row.
TEST(Descriptions, RegressionSaysWhatItsRowsPrint) {
    for (const int tested : {1, 13, 22}) {
        SCOPED_TRACE(tested);
        TestApp t;
        openScreen(t, ScreenState::regressionAnalyzer);
        t.shared().testedNumber = tested;
        const RecordingSurface painted = t.paintTop();
        std::vector<std::string> parts;
        for (int p = 1; p <= 5; ++p) {
            // The five period rows lie 15 pixels apart, from y = 18 for p = 1 to y = 78 for p = 5.
            // The x values passed to read pick the columns.
            const int y = 15 * p + 3;
            const auto read = [&](int x) {
                const auto op = painted.textAt({x, y});
                // The placeholder turns a column that was not painted into a part the description
                // does not hold, so the mismatch names the cause instead of dereferencing an empty
                // optional.
                std::string text = op ? op->text : std::string("(nothing at this x)");
                // Strips the padding and braces that belong to the painted layout only. A text of
                // nothing but blanks ends up empty: the first erase clears it, and in the second
                // npos + 1 wraps to 0.
                text.erase(0, text.find_first_not_of(" {"));
                text.erase(text.find_last_not_of(" }") + 1);
                return text;
            };
            parts.push_back(read(10) + ": regression factor " + read(205));
            parts.push_back("correlation " + read(310));
            parts.push_back("correlation squared " + read(370));
            // 18.18% is the expected share of any number, 6 drawn out of 33.
            parts.push_back("frequency " + read(510) + " against 18.18%.");
        }
        expectInOrder(describeTop(t), parts);
    }
    // 13 does not occur in this history, so its counts do not vary and the description must say
    // "none" for both correlations, while factor and frequency stay numeric zeros.
    TestApp never(sevenOnceHistory());
    openScreen(never, ScreenState::regressionAnalyzer);
    never.shared().testedNumber = 13;
    expectInOrder(describeTop(never),
                  {"Past 2 Years: regression factor 0.00, correlation none, "
                   "correlation squared none, frequency 0.00% against 18.18%."});
}

// Each rating the 'OVERDUE' Chart says is its bar's height read on the 0-to-10 axis.
TEST(Descriptions, OverdueRatingsAreTheBarsOnTheRatingAxis) {
    for (const bool builtIn : {true, false}) {
        TestApp t(builtIn ? loadInitialDrawHistory() : sevenOnceHistory());
        openScreen(t, ScreenState::overdueChart);
        const RecordingSurface painted = t.paintTop();
        std::vector<std::string> parts{"Ratings: "};
        for (int n = 1; n <= 33; ++n) {
            const DrawOp bar = barOf(painted, n);
            // y grows downwards, so the height is the baseline minus the bar's top. A bar whose
            // end lies below the baseline counts as height 0.
            const int height = bar.to.y > chartBaseline ? 0 : chartBaseline - bar.to.y;
            // The divisor 33.0 is pixels per rating point, unrelated to the 33 numbers: a bar 165
            // pixels high reads 5.00, one of 330 reads 10.00. The closing comma or full stop pins
            // the second decimal.
            parts.push_back(std::to_string(n) + ": " + fixedText(height / 33.0, 2) +
                            (n == 33 ? "." : ","));
        }
        expectInOrder(describeTop(t), parts);
    }
}

}  // namespace
}  // namespace duzor
