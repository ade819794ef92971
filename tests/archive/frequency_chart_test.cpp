// The Frequency Chart: counts of the archive up to the selected draw on a real scale.
#include "archive/frequency_chart.h"
#include "app/screen_table.h"

#include <gtest/gtest.h>

#include <numeric>

#include "../analyses/bar_reading.h"
#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "app/screen_table.h"

namespace duzor {
namespace {

// Checks the counting and the scale arithmetic on bare values, then paints the chart window onto a
// recording surface and reads back its texts, lines and bars. The sum helper starts at index 1,
// because counts are indexed by the number itself and slot 0 belongs to no number. The screen
// tests build the window directly instead of opening it through the date screen, so they must set
// the selected draw in the shared state before painting.
int total(const NumberCounts& counts) {
    return std::accumulate(counts.begin() + 1, counts.end(), 0);
}

TEST(ArchiveCounts, CountsDrawsUpToTheSelectedOne) {
    const DrawHistory history = loadInitialDrawHistory();
    // The bound is inclusive, so draw 0 alone is a bound of 0 and an empty range has to be -1.
    EXPECT_EQ(total(archiveCounts(history, -1)), 0);

    const NumberCounts first = archiveCounts(history, 0);  // 10 7 21 8 30 15
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const bool drawn = history.drawArchive()[0].contains(n);
        EXPECT_EQ(first[static_cast<std::size_t>(n)], drawn ? 1 : 0) << n;
    }
    // Each draw holds six numbers, so moving the bound on by one must add exactly 6. The step of
    // 57 only samples the archive, and starting at 1 keeps last - 1 on a real draw.
    for (int last = 1; last < history.drawCount(); last += 57) {
        EXPECT_EQ(total(archiveCounts(history, last)) - total(archiveCounts(history, last - 1)), 6)
            << last;
    }
    // Never past the end of the archive.
    EXPECT_EQ(total(archiveCounts(history, history.drawCount() + 5)), 6 * history.drawCount());
}

// The spread is 55 - 30 = 25, and 331 pixels / 25 = 13.24 per count. The count of 40 stands 10
// above the minimum: 132.4, cut to 132. A scale cut to 13 first would give 130.
TEST(FrequencyChartScale, RealScaleIsAccumulatedNotTruncated) {
    NumberCounts counts{};
    counts.fill(40);
    counts[1] = 30;
    counts[2] = 55;
    const NumberBarChart chart = frequencyChartLayout();
    const ChartScale scale = chart.scaleOf(counts);
    EXPECT_DOUBLE_EQ(scale.pixelsPerCount, 13.24);
    EXPECT_EQ(scale.labelEvery, 2);
    EXPECT_EQ(barHeight(40, scale), 132);

    const auto ticks = valueTicks(scale, chart.tickLimit, chart.drawLimit);
    // Multiples of 13.24 cut only at the end: 39.72 gives 39, 52.96 gives 52 and 66.2 gives 66.
    // The fifth tick is the telling one, as steps of a whole 13 would reach only 65.
    const int heights[] = {13, 26, 39, 52, 66};
    for (std::size_t i = 0; i < std::size(heights); ++i) {
        EXPECT_EQ(ticks.at(i).height, heights[i]) << i;
    }

    // A spread above 3310 would ask for less than the floor.
    counts[2] = 30 + 4000;
    // The minimum is still 30, so the spread is 4000 and 331 / 4000 is about 0.083, which the
    // floor raises to 0.1.
    EXPECT_DOUBLE_EQ(chart.scaleOf(counts).pixelsPerCount, 0.1);
}

TEST(FrequencyChartScreen, FirstDrawOnly) {
    TestApp t;
    t.shared().selectedDraw = 0;
    t.shared().drawDateCaption = "Saturday February 4, 1995     (1 Draw)";
    FrequencyChartWindow window(*t.app, screenDefinition(ScreenState::frequencyChart).identity);
    RecordingSurface surface;
    window.paint(surface);

    // maxCount 1, minCount 0: 331 pixels per count and a single tick, value 1.
    const auto tick = surface.textAt({3, 347 - 331});
    ASSERT_TRUE(tick.has_value());
    EXPECT_EQ(tick->text, "   1");
    EXPECT_EQ(tick->colour, colour::purple);
    EXPECT_EQ(surface.textAt({3, 355})->text, "   0");
    // Tick lines are recognised as horizontal lines that end at x 39, which keeps the other lines
    // of the chart out of the count.
    int tickLines = 0;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        tickLines += op.to.x == 39 && op.from.y == op.to.y ? 1 : 0;
    }
    EXPECT_EQ(tickLines, 1);
    EXPECT_EQ(barOf(surface, 10).to.y, 355 - 331);
    // 11 is not in the first draw, so it sits at the minimum and its bar is a stub ending at 356.
    EXPECT_EQ(barOf(surface, 11).to.y, 356);

    EXPECT_EQ(surface.textAt({51, 415})->text, t.shared().drawDateCaption);
    EXPECT_EQ(surface.textAt({51, 415})->colour, colour::blue);
    EXPECT_EQ(surface.textAt({5, 395})->text, "From:");
    EXPECT_EQ(surface.textAt({22, 415})->text, "To:");
    EXPECT_EQ(surface.textAt({51, 395})->text, "Saturday February 4, 1995");
    EXPECT_EQ(surface.textAt({50, 5})->text, "Number of Times Numbers Drawn");
    EXPECT_FALSE(surface.drawsOutsideClientArea());
}

// Eleven draws holding every number twice: every count equal, the spread 0.
TEST(FrequencyChartScreen, EqualCountsDrawStubsOnly) {
    std::vector<Draw> archive(208, drawOf({1, 2, 3, 4, 5, 6}));
    for (std::size_t i = 0; i < 11; ++i) {
        Draw draw;
        for (std::size_t j = 0; j < 6; ++j) {
            // Eleven draws of six take 66 consecutive values modulo 33, so each number comes up
            // exactly twice. Draw 5 wraps: 31, 32, 33, 1, 2, 3. Six neighbours in the cycle never
            // repeat within one draw.
            draw.numbers[j] = static_cast<std::uint8_t>((6 * i + j) % 33 + 1);
        }
        archive[i] = draw;
    }
    TestApp t(historyOf(archive));
    // Draw 10 is the last of the eleven; a later bound would count the filler draws of 1 to 6 and
    // make the counts unequal.
    t.shared().selectedDraw = 10;
    FrequencyChartWindow window(*t.app, screenDefinition(ScreenState::frequencyChart).identity);
    RecordingSurface surface;
    window.paint(surface);

    EXPECT_EQ(surface.textAt({3, 355})->text, "   2");
    // With a spread of 0 the scale is that of a spread of 1, so the top label is the minimum plus
    // one and nothing is divided by zero.
    EXPECT_EQ(surface.textAt({3, 347 - 331})->text, "   3");
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        EXPECT_EQ(barOf(surface, n).to.y, 356) << n;
        EXPECT_TRUE(guidesOf(surface, n).empty()) << n;
    }
}

// The exported figures: the chart up to the last draw, a row per number.
TEST(FrequencyChartFigures, AreTheCountsUpToTheLastDraw) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = csvOfShape(frequencyChartCsv(h), {"number,count", 33, 2});
    const NumberCounts whole = archiveCounts(h, h.drawCount() - 1);
    for (const int n : {1, 7, 33}) {
        EXPECT_EQ(rows[static_cast<std::size_t>(n)],
                  (CsvRow{std::to_string(n), std::to_string(whole[static_cast<std::size_t>(n)])}));
    }
}

}  // namespace
}  // namespace duzor
