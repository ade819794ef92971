// The Conjunction Analyzer: counts with a chosen number, the click that chooses it, and
// the chart without the chosen number's bar.
#include "analyses/conjunction_analyzer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "bar_reading.h"
#include "history/number_text.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Each draw holds six numbers, so a draw with the chosen one adds 1 to each of five others and
// nothing to the chosen number's own slot. counts is indexed by the number itself, so the sum from
// begin() takes in slot 0 too, which must add nothing.
TEST(ConjunctionCounts, OtherNumbersAddUpToFivePerDrawOfTheChosen) {
    const DrawHistory history = loadInitialDrawHistory();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        for (const int chosen : {1, 17, 33}) {
            const ConjunctionCounts c = conjunctionCounts(history, p, chosen);
            EXPECT_EQ(c.counts[static_cast<std::size_t>(chosen)], 0);
            EXPECT_EQ(std::accumulate(c.counts.begin(), c.counts.end(), 0), 5 * c.drawnTimes)
                << "period " << p << ", number " << chosen;
        }
    }
}

// Numbers in any stored order; with 208 draws, draw index i is row i + 1.
TEST(ConjunctionCounts, CountsTheDrawsHoldingTheChosenNumber) {
    // Draws not listed hold 1 to 6, so 30 occurs just in the draws of index 200 and 100 (rows 201
    // and 101).
    const DrawHistory history = plainHistory(
        208, {{200, drawOf({12, 30, 7, 9, 21, 2})}, {100, drawOf({30, 7, 8, 10, 11, 13})}});
    // Period 5 is the last 12 draws, index 196 to 207: it takes in draw 200 and leaves out draw
    // 100.
    const ConjunctionCounts sixWeeks = conjunctionCounts(history, 5, 30);
    EXPECT_EQ(sixWeeks.drawnTimes, 1);
    for (const int n : {2, 7, 9, 12, 21}) {
        EXPECT_EQ(sixWeeks.counts[static_cast<std::size_t>(n)], 1) << n;
    }
    EXPECT_EQ(sixWeeks.counts[8], 0);  // row 101 is outside the period

    const ConjunctionCounts twoYears = conjunctionCounts(history, 1, 30);
    EXPECT_EQ(twoYears.drawnTimes, 2);
    // 7 shares both draws with 30, while 8 stands beside it in draw 100 alone.
    EXPECT_EQ(twoYears.counts[7], 2);
    EXPECT_EQ(twoYears.counts[8], 1);
}

TEST(ConjunctionScreen, ClickBoundsChooseTheNumberUnderTheClick) {
    struct Row {
        Point at;
        int chosen;  // 0: rejected
    };
    // The first four clicks lie one pixel outside the accepted area, x 55 to 615 and y 31 to 392.
    // Inside it a column is 17 pixels wide and the number is (x - 55) / 17 rounded down, plus 1: x
    // 71 gives 0 + 1 = 1, x 72 gives 1 + 1 = 2, x 615 gives 32 + 1 = 33.
    const Row rows[] = {{{54, 200}, 0}, {{616, 200}, 0}, {{300, 30}, 0}, {{300, 393}, 0},
                        {{55, 31}, 1},  {{71, 200}, 1},  {{72, 200}, 2}, {{615, 392}, 33}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "(" << row.at.x << ", " << row.at.y << ")");
        TestApp t;
        t.press(cmdLaunchConjunctionAnalyzer);
        // No row chooses 20, so a number still at 20 shows that the click was rejected.
        t.shared().testedNumber = 20;
        // Cleared so that the count below holds the click's own repaint request and not those of
        // opening the screen.
        t.windows.repaints.clear();

        t.app->leftButtonDown(t.app->topWindow(), row.at);
        EXPECT_EQ(t.windows.repaints.size(), row.chosen == 0 ? 0U : 1U);
        EXPECT_EQ(t.shared().clickX, row.chosen == 0 ? 1000 : row.at.x);
        // Painting applies the click to testedNumber, so the number is read after it.
        const RecordingSurface surface = t.paintTop();
        const int expected = row.chosen == 0 ? 20 : row.chosen;
        EXPECT_EQ(t.shared().testedNumber, expected);
        EXPECT_EQ(surface.textAt({480, 5})->text, integerText(expected, 2));
    }
}

// Typed numbers choose as a click on their column does: 1 and 33 at the ends, a lone 3
// after Enter, and 34 dropped.
TEST(ConjunctionScreen, ATypedNumberIsChosenAsAClickOnItsColumn) {
    struct Row {
        const char* keys;
        int chosen;  // 0: nothing chosen, 20 kept
    };
    // A lone 1 or 3 could still begin a two-digit number, so it needs Enter; 33 is complete at its
    // second digit. For 34 the first digit must not be left behind as a choice of 3.
    for (const Row& row : {Row{"1\n", 1}, Row{"33", 33}, Row{"3\n", 3}, Row{"34", 0}}) {
        TestApp t;
        t.press(cmdLaunchConjunctionAnalyzer);
        t.shared().testedNumber = 20;
        for (const char* k = row.keys; *k != '\0'; ++k) {
            t.app->keyTyped(t.app->topWindow(), *k);
        }
        t.paintTop();
        EXPECT_EQ(t.shared().testedNumber, row.chosen == 0 ? 20 : row.chosen) << row.keys;
    }
}

// The accepted click is applied again on later paints; a rejected one keeps the number.
TEST(ConjunctionScreen, PeriodButtonAfterARejectedClickKeepsTheNumber) {
    TestApp t;
    t.press(cmdLaunchConjunctionAnalyzer);
    t.app->leftButtonDown(t.app->topWindow(), {columnOf(10).labelX, 200});
    // This paint turns x 215 into number 10, (215 - 55) / 17 rounded down being 9, before the
    // second click arrives.
    t.paintTop();
    t.app->leftButtonDown(t.app->topWindow(), {20, 20});
    t.press(cmdPeriodButtonFirst + 1);
    const RecordingSurface surface = t.paintTop();
    EXPECT_EQ(surface.textAt({480, 5})->text, "10");
    EXPECT_EQ(surface.textAt({230, 5})->text, "Past Year - 104 Draws");
}

// Number 7 is never drawn: nothing is counted, maxCount stays 1, 317 pixels per count.
TEST(ConjunctionScreen, ChosenNumberNeverDrawn) {
    TestApp t(plainHistory(208));
    t.press(cmdLaunchConjunctionAnalyzer);
    t.shared().testedNumber = 7;
    const RecordingSurface surface = t.paintTop();

    EXPECT_EQ(surface.textAt({558, 5})->text, "  0");
    EXPECT_EQ(surface.textAt({590, 5})->text, "Times");
    EXPECT_EQ(barCount(surface), 32);
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        EXPECT_TRUE(guidesOf(surface, n).empty()) << n;
        if (n != 7) {
            // A count of 0 is still drawn, as a line from 355 down to 356, which is why barCount
            // finds 32 bars.
            EXPECT_EQ(barOf(surface, n).to.y, 356) << n;
        }
    }
    // A tick's label sits 8 pixels above its count's height: count 1 is at 355 - 317 = 38, its
    // label at 30.
    const auto tick = surface.textAt({8, 347 - 317});
    ASSERT_TRUE(tick.has_value());
    EXPECT_EQ(tick->text, "  1");
    EXPECT_EQ(tick->colour, colour::purple);
    EXPECT_EQ(surface.textAt({8, 348})->text, "  0");
}

TEST(ConjunctionScreen, ChosenNumberHasAYellowLabelAndNoBar) {
    // Index 207 is the latest draw, and the only one with 12, since the others hold 1 to 6.
    TestApp t(plainHistory(208, {{207, drawOf({12, 20, 21, 22, 23, 24})}}));
    t.press(cmdLaunchConjunctionAnalyzer);
    t.shared().testedNumber = 12;
    const RecordingSurface surface = t.paintTop();

    EXPECT_EQ(surface.textAt({columnOf(12).labelX, tensLabelY}).value_or(DrawOp{}).colour,
              colour::yellow);
    EXPECT_EQ(surface.textAt({columnOf(12).labelX, unitsLabelY}).value_or(DrawOp{}).colour,
              colour::yellow);
    EXPECT_EQ(surface.textAt({columnOf(11).labelX, unitsLabelY}).value_or(DrawOp{}).colour,
              colour::maroon);
    // findBar and not barOf, which would fail the test over the missing bar.
    EXPECT_FALSE(findBar(surface, 12).has_value());
    EXPECT_TRUE(guidesOf(surface, 12).empty());

    // Drawn once: the header is singular, its five companions stand one count high.
    EXPECT_EQ(surface.textAt({558, 5})->text, "  1");
    EXPECT_EQ(surface.textAt({590, 5})->text, "Time");
    // With a largest count of 1, one count takes the full 317 pixels.
    EXPECT_EQ(barOf(surface, 20).to.y, 355 - 317);
    EXPECT_EQ(barOf(surface, 20).pen.colour, colour::navy);
    EXPECT_EQ(guidesOf(surface, 20).at(0).from, (Point{44, 355 - 317}));
    // Number 1 is in the other 207 draws but never together with 12, so its count is 0.
    EXPECT_EQ(barOf(surface, 1).to.y, 356);
}

// The exported figures: a row per chosen number over the past 2 years, its own column
// empty.
TEST(ConjunctionAnalyzerFigures, AreTheCountsWithEveryChosenNumber) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = csvOfShape(conjunctionAnalyzerCsv(h), {"number,drawn,with_1,with_2", 33, 35});
    auto at = [](int i) { return static_cast<std::size_t>(i); };
    for (const int n : {1, 7, 33}) {
        SCOPED_TRACE(n);
        const ConjunctionCounts counted = conjunctionCounts(h, 1, n);
        EXPECT_EQ(rows[at(n)][0], std::to_string(n));
        EXPECT_EQ(rows[at(n)][1], std::to_string(counted.drawnTimes));
        EXPECT_EQ(rows[at(n)][at(1 + n)], "");  // its own column
        const int other = n == 33 ? 32 : n + 1;
        EXPECT_EQ(rows[at(n)][at(1 + other)], std::to_string(counted.counts[at(other)]));
    }
}

}  // namespace
}  // namespace duzor
