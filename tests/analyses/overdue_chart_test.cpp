// The 'OVERDUE' Chart: slice counts, the weighted scores, their scale and the screen.
#include "analyses/overdue_chart.h"

#include <gtest/gtest.h>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "bar_reading.h"
#include "history/number_text.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Slices are numbered from 1 and the argument from 0, so counts[0] lands in slices[1]. The order
// is oldest first: slice 1 holds rows 1 to 104 and slice 5 the twelve latest rows, 197 to 208.
void setSlices(OverdueSliceCounts& slices, int n, std::array<int, 5> counts) {
    for (std::size_t p = 1; p <= 5; ++p) {
        slices[p][static_cast<std::size_t>(n)] = counts[p - 1];
    }
}

// The worked example: hottest A (number 1), coldest B (2), and M (3) whose counts every
// other number shares.
TEST(OverdueScores, WorkedExample) {
    OverdueSliceCounts slices{};
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        // The loop fills numbers 1 and 2 as well, so their own counts have to be set after it.
        setSlices(slices, n, {17, 10, 5, 2, 1});
    }
    // 19/104 + 2*9/52 + 3*5/26 + 4*3/13 + 5*2/6 gives the 3.69551 of A.
    setSlices(slices, 1, {19, 9, 5, 3, 2});
    setSlices(slices, 2, {15, 12, 4, 1, 0});

    const OverdueScores scores = overdueScoresOf(slices);
    // Weighted frequencies 3.69551 (A), 1.375 (B) and 2.57372 (M).
    EXPECT_NEAR(scores.span, 3.69551 - 1.375, 1e-5);
    EXPECT_NEAR(scores.score[1], 0.0, 1e-12);
    EXPECT_NEAR(scores.score[3], 3.69551 - 2.57372, 1e-5);
    EXPECT_NEAR(scores.score[2], scores.span, 1e-12);

    // 331 / 2.32051 is 142.6, cut to 142; with 143 the longest bar would pass 331 pixels. Heights
    // then go down to a multiple of 4: 1.12179 * 142 = 159.3 becomes 156, and 2.32051 * 142 =
    // 329.5 becomes 328.
    const int pixels = pixelsPerScore(scores.span);
    EXPECT_EQ(pixels, 142);
    EXPECT_EQ(overdueBarHeight(scores.score[1], pixels), 0);
    EXPECT_EQ(overdueBarHeight(scores.score[3], pixels), 156);
    EXPECT_EQ(overdueBarHeight(scores.score[2], pixels), 328);
}

// One draw of number 7 in row r adds the weight of r's slice to 7's weighted frequency,
// which the shifted scores show as the lead of 7 over the never-drawn 13.
TEST(OverdueScores, SliceWeightsAndDivisors) {
    struct Row {
        int row;
        double weight;
    };
    // Each pair is the first and last row of a slice, so a border that is off by one row fails
    // here. The divisor is not always the slice length: rows 183 to 196 are 14 rows divided by 13,
    // and rows 197 to 208 are 12 rows divided by 6.
    const Row rows[] = {{1, 1.0 / 104},  {104, 1.0 / 104}, {105, 2.0 / 52}, {156, 2.0 / 52},
                        {157, 3.0 / 26}, {182, 3.0 / 26},  {183, 4.0 / 13}, {196, 4.0 / 13},
                        {197, 5.0 / 6},  {208, 5.0 / 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.row);
        // With 208 draws, row r is draw index r - 1.
        const OverdueScores scores =
            overdueScores(plainHistory(208, {{row.row - 1, drawOf({7, 8, 9, 10, 11, 12})}}));
        // A score is the distance below the highest weighted frequency, so the hotter number has
        // the lower score and 7 is subtracted from 13.
        EXPECT_NEAR(scores.score[13] - scores.score[7], row.weight, 1e-12);
    }
}

TEST(OverdueScores, PixelsPerScoreNeverStopsTheProgram) {
    struct Row {
        const char* name;
        double span;
        int pixels;
    };
    // The quotient needs limits at both ends: 331 / 1000 would be cut to 0 and flatten every bar,
    // while 331 / 0 has no value and 331 / 1e-15 does not fit an int. Both tiny spans count as a
    // spread of one.
    const Row rows[] = {{"worked example", 2.32051, 142},
                        {"a span of 331 gives 1", 331, 1},
                        {"a wider span stays at 1", 1000, 1},
                        {"equal scores", 0, 331},
                        {"rounding left of equal scores", 1e-15, 331}};
    for (const Row& row : rows) {
        EXPECT_EQ(pixelsPerScore(row.span), row.pixels) << row.name;
    }

    OverdueSliceCounts equal{};
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        setSlices(equal, n, {19, 9, 5, 3, 2});
    }
    const OverdueScores scores = overdueScoresOf(equal);
    EXPECT_EQ(scores.span, 0);
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        EXPECT_EQ(overdueBarHeight(scores.score[static_cast<std::size_t>(n)],
                                   pixelsPerScore(scores.span)),
                  0);
    }
}

TEST(OverdueChartScreen, BarsInStepsOfFourAgainstTheRatingAxis) {
    TestApp t;
    t.press(cmdLaunchOverdueChart);
    const RecordingSurface surface = t.paintTop();

    int stubs = 0;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        SCOPED_TRACE(n);
        const DrawOp bar = barOf(surface, n);
        EXPECT_EQ(bar.pen.colour, colour::maroon);
        const auto guides = guidesOf(surface, n);
        // A bar of height 0 is drawn as a stub ending one pixel below the baseline at 355, so 356
        // cannot be confused with a real height, which is at least 4.
        if (bar.to.y == 356) {
            ++stubs;
            EXPECT_TRUE(guides.empty());
            continue;
        }
        const int height = 355 - bar.to.y;
        EXPECT_EQ(height % 4, 0);
        EXPECT_LE(height, 328);
        ASSERT_EQ(guides.size(), 1U);
        EXPECT_EQ(guides[0].from, (Point{45, bar.to.y - 1}));
        EXPECT_EQ(guides[0].to.y, bar.to.y - 1);
    }
    EXPECT_GE(stubs, 1);  // the hottest number

    EXPECT_EQ(surface.textAt({18, 347})->text, " 0");
    EXPECT_EQ(surface.textAt({18, 17})->text, "10");
    EXPECT_EQ(surface.textAt({18, 17})->colour, colour::navy);
    int ratingTicks = 0;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen.colour == colour::blue) {
            ++ratingTicks;
            // Rating 0 has a label but no tick on the baseline, which leaves ten ticks for the
            // ratings 1 to 10.
            EXPECT_NE(op.from.y, 355);
        }
    }
    EXPECT_EQ(ratingTicks, 10);
}

// The exported figures: each number's score and its bar read on the 0-to-10 axis.
TEST(OverdueChartFigures, AreTheScoresAndTheBarsOnTheAxis) {
    const DrawHistory h = loadInitialDrawHistory();
    const OverdueScores scores = overdueScores(h);
    const int pixels = pixelsPerScore(scores.span);
    const auto rows = csvOfShape(overdueChartCsv(h), {"number,score,rating", 33, 3});
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const double score = scores.score[static_cast<std::size_t>(n)];
        EXPECT_EQ(rows[static_cast<std::size_t>(n)],
                  (CsvRow{std::to_string(n), fixedText(score, 4),
                          fixedText(overdueBarHeight(score, pixels) / 33.0, 2)}));
    }
}

}  // namespace
}  // namespace duzor
