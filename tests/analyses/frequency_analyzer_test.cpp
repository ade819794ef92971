// The Frequency Analyzer: the counts of each period and the screen that shows them.
#include "analyses/frequency_analyzer.h"

#include <gtest/gtest.h>

#include <numeric>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "bar_reading.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

int total(const NumberCounts& counts) {
    return std::accumulate(counts.begin() + 1, counts.end(), 0);
}

TEST(PeriodCounts, EveryPeriodCountsSixPerRow) {
    const DrawHistory history = loadInitialDrawHistory();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const NumberCounts counts = periodCounts(history, p);
        EXPECT_EQ(total(counts), 6 * periodLength[static_cast<std::size_t>(p)]) << p;
        EXPECT_EQ(counts[0], 0) << p;
    }
}

// With 208 draws, two-year-table row r is draw index r - 1.
TEST(PeriodCounts, PeriodsStartAtTheirFirstRow) {
    const DrawHistory history = plainHistory(
        208, {{195, drawOf({7, 8, 9, 10, 11, 12})}, {196, drawOf({33, 13, 14, 15, 16, 17})}});
    const NumberCounts sixWeeks = periodCounts(history, 5);
    EXPECT_EQ(sixWeeks[7], 0);   // row 196 is before the period
    EXPECT_EQ(sixWeeks[33], 1);  // row 197 is its first row
    EXPECT_EQ(sixWeeks[1], 11);
    EXPECT_EQ(periodCounts(history, 4)[7], 1);
}

TEST(FrequencyAnalyzerScreen, CaptionFollowsThePeriodButtons) {
    TestApp t;
    t.press(cmdLaunchFrequencyAnalyzer);
    EXPECT_EQ(t.paintTop().textAt({450, 5})->text, "Past 2 Years - 208 Draws");
    t.press(cmdPeriodButtonFirst + 4);
    const auto caption = t.paintTop().textAt({450, 5});
    EXPECT_EQ(caption->text, "Past 6 Weeks - 12 Draws");
    EXPECT_EQ(caption->colour, colour::maroon);
}

// Numbers 1..6 drawn 208 times, the rest never: a spread of 208 gives one pixel per
// count, labels on multiples of 17 and the baseline stub for every number never drawn.
TEST(FrequencyAnalyzerScreen, DrawsTheCountsOfThePeriod) {
    TestApp t(plainHistory(208));
    t.press(cmdLaunchFrequencyAnalyzer);
    const RecordingSurface surface = t.paintTop();

    EXPECT_EQ(barOf(surface, 1).to.y, 355 - 208);
    EXPECT_EQ(barOf(surface, 1).pen.colour, colour::purple);
    EXPECT_EQ(guidesOf(surface, 1).at(0).from, (Point{41, 355 - 208}));
    EXPECT_EQ(barOf(surface, 7).to.y, 356);
    EXPECT_TRUE(guidesOf(surface, 7).empty());

    EXPECT_EQ(surface.textAt({8, 350})->text, "  0");
    EXPECT_EQ(surface.textAt({8, 347 - 17})->text, " 17");
    EXPECT_EQ(surface.textAt({8, 347 - 17})->colour, colour::navy);
    EXPECT_FALSE(surface.textAt({8, 347 - 16}).has_value());
    EXPECT_FALSE(surface.drawsOutsideClientArea());
}

// The exported figures: a row per number, the count of each period as the screen counts it.
TEST(FrequencyAnalyzerFigures, AreTheCountsOfEveryPeriod) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = csvOfShape(
        frequencyAnalyzerCsv(h),
        {"number,past_2_years,past_year,past_6_months,past_3_months,past_6_weeks", 33, 6});
    for (const int n : {1, 7, 33}) {
        SCOPED_TRACE(n);
        const auto& row = rows[static_cast<std::size_t>(n)];
        ASSERT_EQ(row[0], std::to_string(n));
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            EXPECT_EQ(row[static_cast<std::size_t>(p)],
                      std::to_string(periodCounts(h, p)[static_cast<std::size_t>(n)]));
        }
    }
}

}  // namespace
}  // namespace duzor
