// The shared bar chart: scale from the counts, tick and bar geometry, and what it draws.
#include "analyses/number_bar_chart.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "analyses/conjunction_analyzer.h"
#include "archive/frequency_chart.h"
#include "bar_reading.h"
#include "surface/recording_surface.h"

namespace duzor {
namespace {

// Counts between `low` and `high`: number lowAt holds low, highAt holds high, the rest
// lie in between.
NumberCounts countsBetween(int low, int high, int lowAt = 1, int highAt = 2) {
    NumberCounts counts{};
    counts.fill((low + high) / 2);
    counts[0] = 0;
    counts[static_cast<std::size_t>(lowAt)] = low;
    counts[static_cast<std::size_t>(highAt)] = high;
    return counts;
}

TEST(ChartScale, IntegerScaleFromTheSpread) {
    struct Row {
        const char* name;
        int low, high;
        int minCount, maxCount;
        double pixelsPerCount;
        int labelEvery;
    };
    const Row rows[] = {
        {"worked example 30..45", 30, 45, 30, 45, 22, 1},
        {"worked example 0..5", 0, 5, 0, 5, 66, 1},
        {"worked example 20..40", 20, 40, 20, 40, 16, 2},
        {"17 pixels label every tick", 0, 19, 0, 19, 17, 1},
        {"8 pixels label every third", 0, 40, 0, 40, 8, 3},
        {"spread 165 still gives 2", 0, 165, 0, 165, 2, 9},
        {"spread 166 reaches the floor", 0, 166, 0, 166, 1, 17},
        {"a spread past the span stays at 1", 0, 1000, 0, 1000, 1, 17},
        {"counts 0 and 1", 0, 1, 0, 1, 331, 1},
        {"all counts 0: maxCount stays 1", 0, 0, 0, 1, 331, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ChartScale scale = NumberBarChart{}.scaleOf(countsBetween(row.low, row.high));
        EXPECT_EQ(scale.minCount, row.minCount);
        EXPECT_EQ(scale.maxCount, row.maxCount);
        EXPECT_EQ(scale.pixelsPerCount, row.pixelsPerCount);
        EXPECT_EQ(scale.labelEvery, row.labelEvery);
    }
}

TEST(ValueTicks, WorkedExamplesOfTheFrequencyAnalyzer) {
    struct Row {
        int low, high;
        int step;  // pixels per count
        int ticks;
        int labelEvery;
    };
    // 20..40: value 41 would stand at height 336, past the draw limit, and gets no tick.
    const Row rows[] = {{30, 45, 22, 15, 1}, {0, 5, 66, 5, 1}, {20, 40, 16, 20, 2}};
    const NumberBarChart chart;
    for (const Row& row : rows) {
        SCOPED_TRACE(std::to_string(row.low) + ".." + std::to_string(row.high));
        const auto ticks = valueTicks(chart.scaleOf(countsBetween(row.low, row.high)),
                                      chart.tickLimit, chart.drawLimit);
        ASSERT_EQ(static_cast<int>(ticks.size()), row.ticks);
        for (int i = 0; i < row.ticks; ++i) {
            const ValueTick& tick = ticks[static_cast<std::size_t>(i)];
            EXPECT_EQ(tick.height, row.step * (i + 1));
            EXPECT_EQ(tick.value, row.low + i + 1);
            EXPECT_EQ(tick.labelled, tick.value % row.labelEvery == 0);
        }
        EXPECT_EQ(ticks.back().value, row.high);
    }
}

// Whichever number holds the minimum, the first and the last included, its bar is the
// one-pixel stub without a guide, and the minimum label shows its count.
TEST(NumberBarChart, TheMinimumHolderGetsTheStubWithoutGuide) {
    for (const int holder : {1, 17, 33}) {
        SCOPED_TRACE(holder);
        const NumberCounts counts = countsBetween(3, 20, holder, holder == 1 ? 2 : 1);
        const NumberBarChart chart;
        const ChartScale scale = chart.scaleOf(counts);
        EXPECT_EQ(scale.minCount, 3);

        RecordingSurface surface;
        chart.drawValueAxis(surface, scale);
        chart.drawBars(surface, counts, scale);
        EXPECT_EQ(barOf(surface, holder).to.y, 356);
        EXPECT_TRUE(guidesOf(surface, holder).empty());

        const int other = holder == 33 ? 32 : 33;
        const DrawOp bar = barOf(surface, other);
        EXPECT_EQ(bar.to.y, 355 - (counts[static_cast<std::size_t>(other)] - 3) * 19);
        ASSERT_EQ(guidesOf(surface, other).size(), 1U);
        EXPECT_EQ(guidesOf(surface, other)[0].from, (Point{41, bar.to.y}));
        EXPECT_EQ(guidesOf(surface, other)[0].pen.colour, colour::magenta);

        const auto minimumLabel = surface.textAt({8, 350});
        ASSERT_TRUE(minimumLabel.has_value());
        EXPECT_EQ(minimumLabel->text, "  3");
        EXPECT_EQ(minimumLabel->colour, colour::navy);
    }
}

// Equal counts would divide by zero: every column scales them as a spread of one count.
TEST(NumberBarChart, EqualCountsScaleAsASpreadOfOne) {
    struct Row {
        const char* name;
        NumberBarChart chart;
        double span;
    };
    const Row rows[] = {{"Frequency Analyzer", NumberBarChart{}, 331},
                        {"Conjunction Analyzer", conjunctionChartLayout(5), 317},
                        {"Frequency Chart", frequencyChartLayout(), 331}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NumberCounts counts{};
        counts.fill(7);
        counts[5] = 50;  // left out on the Conjunction Analyzer, the spread elsewhere
        if (row.chart.numbersTaken.takes(5)) {
            counts[5] = 7;
        }
        const ChartScale scale = row.chart.scaleOf(counts);
        EXPECT_EQ(scale.minCount, 7);
        EXPECT_EQ(scale.maxCount, 7);
        EXPECT_EQ(scale.pixelsPerCount, row.span);

        const auto ticks = valueTicks(scale, row.chart.tickLimit, row.chart.drawLimit);
        ASSERT_EQ(ticks.size(), 1U);
        EXPECT_EQ(ticks[0].height, static_cast<int>(row.span));
        EXPECT_EQ(ticks[0].value, 8);

        RecordingSurface surface;
        row.chart.drawBars(surface, counts, scale);
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            if (row.chart.numbersTaken.takes(n)) {
                EXPECT_EQ(barOf(surface, n).to.y, 356) << n;
            }
        }
        EXPECT_EQ(surface.opsOfKind(DrawOp::Kind::line).size(),
                  static_cast<std::size_t>(barCount(surface)))
            << "bars only, no guides";
    }
}

// The Frequency Analyzer marks unlabelled values with short ticks; the Conjunction
// Analyzer draws nothing for them.
TEST(NumberBarChart, ShortTicksOnlyWhereTheColumnHasThem) {
    auto shortTicks = [](const NumberBarChart& chart, const NumberCounts& counts) {
        RecordingSurface surface;
        chart.drawValueAxis(surface, chart.scaleOf(counts));
        int count = 0;
        for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
            count += op.from.x == 37 && op.to.x == 39 ? 1 : 0;
        }
        return count;
    };
    const NumberCounts counts = countsBetween(20, 40, 1, 2);  // 16 or 15 px: labels every 2
    EXPECT_EQ(shortTicks(NumberBarChart{}, counts), 10);      // values 21, 23, ..., 39
    EXPECT_EQ(shortTicks(conjunctionChartLayout(33), counts), 0);
}

// Every number stands in its own column: its bar rises from the baseline at the bar x,
// its guide ends there and its label reads downward at the label x. Count n for number n
// gives each bar a height of its own (10 pixels per count), so no two columns can swap.
TEST(NumberBarChart, EveryNumberInItsColumn) {
    NumberCounts counts{};
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        counts[static_cast<std::size_t>(n)] = n;
    }
    const NumberBarChart chart;
    RecordingSurface surface;
    chart.drawNumberLabels(surface);
    chart.drawBars(surface, counts, chart.scaleOf(counts));
    auto label = [&surface](int x, int y) {
        DrawOp none;
        none.text = "<none>";
        return surface.textAt({x, y}).value_or(none);
    };
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const NumberColumn& column = columnOf(n);
        SCOPED_TRACE(column.name);
        const int top = n == 1 ? 356 : 355 - 10 * (n - 1);
        const DrawOp bar = barOf(surface, n);
        EXPECT_EQ(bar.to, (Point{column.barX, top}));
        EXPECT_EQ(bar.pen.colour, colour::purple);
        std::vector<std::pair<Point, Point>> guides;
        for (const DrawOp& guide : guidesOf(surface, n)) {
            guides.emplace_back(guide.from, guide.to);
        }
        using Guides = std::vector<std::pair<Point, Point>>;
        const Guides expected = n == 1 ? Guides{} : Guides{{{41, top}, {column.barX, top}}};
        EXPECT_EQ(guides, expected);

        const DrawOp tens = label(column.labelX, tensLabelY);
        const DrawOp units = label(column.labelX, unitsLabelY);
        EXPECT_EQ(tens.text, n < 10 ? " " : std::to_string(n / 10));
        EXPECT_EQ(units.text, std::to_string(n % 10));
        EXPECT_EQ(tens.colour, colour::yellow);
        EXPECT_EQ(units.colour, colour::yellow);
    }
    EXPECT_EQ(surface.opsOfKind(DrawOp::Kind::line).size(), 33U + 32U)
        << "a bar per number and a guide per number above the minimum, nothing else";
}

}  // namespace
}  // namespace duzor
