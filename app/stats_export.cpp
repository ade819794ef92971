// The figures of the statistics screens as CSV texts.
#include "app/stats_export.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "analyses/chance.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_habit.h"
#include "archive/frequency_chart.h"
#include "archive/trend_graph.h"
#include "history/history_file.h"
#include "history/number_text.h"

namespace duzor {
namespace {

// Turns a draw history into CSV texts, one for each table of figures, and collects them with their
// file names. The functions get their counts and scores from the analysis and archive code and
// only scale, format and arrange them here. They build their text with a small writer that places
// commas and line ends, beginning with a header row whose columns the later rows must match. No
// state is kept between calls, so a text depends only on the history passed in.
constexpr std::array<std::string_view, periodCount + 1> periodColumns{
    "", "past_2_years", "past_year", "past_6_months", "past_3_months", "past_6_weeks"};
// Entry 0 is blank so that a period from 1 to periodCount serves directly as the index. The array
// must stay in the same order as periodColumns.
constexpr std::array<std::string_view, periodCount + 1> exportPeriodNames{
    "", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};

// The period the screens of one tested number open with.
constexpr TimePeriod openingPeriod = 1;

// The Trend Graph's zero line and grid step in pixels: the axis reads (220 - y) / 18.
constexpr int trendZeroY = 220;
// A double, so the division keeps fractions: a height of y = 184 gives 36 / 18 = 2, and y = 211
// gives 0.5.
constexpr double trendGridStep = 18.0;
// The pixels of the 0-to-10 axis of the 'OVERDUE' Chart for one step of the rating.
constexpr double overduePixelsPerRating = 33.0;

// No range check: a negative value would become a huge index. The loops that use it start at 1.
std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

// One CSV text built a field at a time; every row ends with '\n'.
class CsvText {
  public:
    // The comma depends on the row flag and not on the text, so an empty first field still counts:
    // "", "a" gives ",a". Values are written without quoting and must therefore contain no comma,
    // quote or line break.
    CsvText& field(std::string_view value) {
        if (!rowStarted_) {
            rowStarted_ = true;
        } else {
            text_ += ',';
        }
        text_ += value;
        return *this;
    }
    CsvText& field(long long value) { return field(std::to_string(value)); }
    /// `prefix` followed by each of 1..33.
    CsvText& numberColumns(std::string_view prefix) {
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            field(std::string(prefix) + std::to_string(n));
        }
        return *this;
    }
    // Clears the flag so that the next field starts a row without a comma. It returns nothing and
    // so can only stand at the end of a chain.
    void endRow() {
        text_ += '\n';
        rowStarted_ = false;
    }
    // Moves the text out, so call it once, after the last row; the writer is not meant to be used
    // afterwards.
    std::string take() { return std::move(text_); }

  private:
    std::string text_;
    bool rowStarted_ = false;
};

}  // namespace

// Rows run by number but the counts come by period, so all periods are counted first, in the same
// loop that writes their column heads.
std::string frequencyAnalyzerCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("number");
    std::array<NumberCounts, periodCount + 1> counts{};
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        csv.field(periodColumns[at(p)]);
        counts[at(p)] = periodCounts(history, p);
    }
    csv.endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        csv.field(n);
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            csv.field(counts[at(p)][at(n)]);
        }
        csv.endRow();
    }
    return csv.take();
}

// Writes one row for each pair of number and period. A figure that cannot be given becomes an
// empty field, so the columns stay aligned.
std::string regressionAnalyzerCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("number").field("period").field("regression_factor_x1000").field("correlation");
    csv.field("correlation_squared_percent").field("frequency_percent").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            const PeriodRegression r = regressPeriod(history.twoYearTable(), n, p);
            // The 0 only gives c a value when there is no correlation; the tests below then write
            // empty fields, so it never appears as a real result.
            const double c = r.correlation.value_or(0);
            // The texts the screen writes, without their padding and dashes.
            csv.field(n).field(exportPeriodNames[at(p)]);
            // A factor of size 10 or more, up or down, is left blank; 9.5 is still written, as
            // 9500 in thousandths.
            csv.field(
                std::fabs(r.regressionFactor) >= 10 ? "" : fixedText(1000 * r.regressionFactor, 2));
            csv.field(r.correlation ? fixedText(c, 4) : "");
            // Squared and scaled to percent: a correlation of 0.5, or of -0.5, gives 25.
            csv.field(r.correlation ? fixedText(100 * c * c, 3) : "");
            csv.field(fixedText(100 * r.meanY, 2)).endRow();
        }
    }
    return csv.take();
}

// Each number in turn plays the tested number, always over the opening period, which is the first
// one, "Past 2 Years".
std::string conjunctionAnalyzerCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("number").field("drawn").numberColumns("with_").endRow();
    for (int chosen = lowestNumber; chosen <= highestNumber; ++chosen) {
        const ConjunctionCounts counted = conjunctionCounts(history, openingPeriod, chosen);
        csv.field(chosen).field(counted.drawnTimes);
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            // A number paired with itself is left blank instead of being skipped, so every row has
            // the same 35 fields as the header.
            csv.field(n == chosen ? std::string() : std::to_string(counted.counts[at(n)]));
        }
        csv.endRow();
    }
    return csv.take();
}

std::string overdueChartCsv(const DrawHistory& history) {
    const OverdueScores scores = overdueScores(history);
    // The scale comes from the span of the scores as a whole, so it is worked out once and shared
    // by all the bars; this keeps the ratings comparable.
    const int pixels = pixelsPerScore(scores.span);
    CsvText csv;
    csv.field("number").field("score").field("rating").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const double score = scores.score[at(n)];
        csv.field(n).field(fixedText(score, 4));
        // The rating is read back from the bar's height in pixels, so it follows the chart: 165
        // pixels give 165 / 33 = 5.
        csv.field(fixedText(overdueBarHeight(score, pixels) / overduePixelsPerRating, 2));
        csv.endRow();
    }
    return csv.take();
}

std::string patternsCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("draw_index").field("date").numberColumns("drawn_").endRow();
    const TwoYearTable& table = history.twoYearTable();
    // Table rows count from 1. drawIndexOfRow turns each into the index of its draw in the
    // history, from which the date is taken.
    for (int row = 1; row <= tableRows; ++row) {
        const int index = history.drawIndexOfRow(row);
        csv.field(index).field(isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            csv.field(table[at(row)].contains(n) ? "1" : "0");
        }
        csv.endRow();
    }
    return csv.take();
}

std::string skippingHabitCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("number");
    // The last cell is open-ended and gets its own heading below, so the loop stops one short.
    // Together the headings must number as many as the cells of SkipCounts, which are all written
    // for each number.
    for (int g = 0; g < skipCells - 1; ++g) {
        csv.field("skip_" + std::to_string(g));
    }
    csv.field("skip_" + std::to_string(skipCells - 1) + "_or_more").endRow();
    // Takes the index of the last draw, not the count of draws, hence the - 1.
    const int length = skipPeriodLength(openingPeriod, history.drawCount() - 1);
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const SkipCounts counts = countSkips(history.drawArchive(), n, length);
        csv.field(n);
        for (const int count : counts) {
            csv.field(count);
        }
        csv.endRow();
    }
    return csv.take();
}

// Counts up to the last recorded draw, so the figures match a chart with that draw selected as its
// end.
std::string frequencyChartCsv(const DrawHistory& history) {
    const NumberCounts counts = archiveCounts(history, history.drawCount() - 1);
    CsvText csv;
    csv.field("number").field("count").endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        csv.field(n).field(counts[at(n)]).endRow();
    }
    return csv.take();
}

// Keeps the export to the last trendMaxDraws draws. A shorter history would give a negative start,
// so it begins at draw 0 instead.
int trendExportFirstDraw(const DrawHistory& history) {
    return std::max(0, history.drawCount() - trendMaxDraws);
}

std::string trendGraphCsv(const DrawHistory& history) {
    const int first = trendExportFirstDraw(history);
    const int end = history.drawCount();
    std::array<std::vector<Point>, highestNumber + 1> walks;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        // The walks are computed by number but written by draw, so all are gathered first. The row
        // loop takes its length from the walk of number 1, which is why each walk gets the same
        // first and end.
        walks[at(n)] = trendWalk(history.drawArchive(), n, first, end);
    }
    CsvText csv;
    csv.field("draw_index").field("date").numberColumns("number_").endRow();
    // Point k of a walk (k >= 1) is its height after draw first + k - 1.
    for (int k = 1; k < static_cast<int>(walks[lowestNumber].size()); ++k) {
        // Point 0 is the start before any draw and is not written. With first = 100, point 1
        // belongs to draw 100 and point 2 to draw 101.
        const int index = first + k - 1;
        csv.field(index).field(isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            // Screen heights grow downward, so y is subtracted from the zero line to make a rising
            // trend positive.
            csv.field(fixedText((trendZeroY - walks[at(n)][at(k)].y) / trendGridStep, 2));
        }
        csv.endRow();
    }
    return csv.take();
}

namespace {

// Reals and probabilities of the chance files carry nine significant digits.
constexpr int chanceDigits = 9;

std::string real(double value) {
    return significantText(value, chanceDigits);
}

std::string probability(Probability p) {
    return probabilityText(p, chanceDigits);
}

}  // namespace

// Sets each count beside what chance would give, one row for each period and number. Counts and
// number of draws must come from the same period, or the expected value and z would not fit the
// count.
std::string chanceCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("period").field("number").field("count").field("expected").field("sd");
    csv.field("z").field("p_two_sided").endRow();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const NumberCounts counts = periodCounts(history, p);
        const int draws = periodDraws(p, history.drawCount());
        // Depends only on the number of draws, so one baseline serves all the numbers of the
        // period.
        const CountBaseline baseline = countBaseline(draws);
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            const int count = counts[at(n)];
            csv.field(periodColumns[at(p)]).field(n).field(count);
            csv.field(real(baseline.expected)).field(real(baseline.sd));
            csv.field(real(zScore(count, draws)))
                .field(probability(binomialTwoSided(count, draws)));
            csv.endRow();
        }
    }
    return csv.take();
}

// Condenses each period to a single row: a test over all the counts together, then the number that
// stands out most with its corrected probability.
std::string chanceSummaryCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("period").field("draws").field("chi_square").field("df").field("p_value");
    csv.field("max_abs_z").field("max_z_number").field("p_max_z_corrected").endRow();
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        const int draws = periodDraws(p, history.drawCount());
        const CountsAgainstChance c = countsAgainstChance(periodCounts(history, p), draws);
        csv.field(periodColumns[at(p)]).field(draws).field(real(c.chiSquare));
        csv.field(chanceDegreesOfFreedom).field(probability(c.chiSquareP));
        csv.field(real(c.maxAbsZ)).field(c.maxZNumber).field(probability(c.maxZP)).endRow();
    }
    return csv.take();
}

// Both probabilities are computed from the same gap: one for the number taken alone, one for such
// a gap occurring in any of the numbers.
std::string chanceGapsCsv(const DrawHistory& history) {
    const NumberGaps gaps = currentGaps(history.drawArchive());
    CsvText csv;
    csv.field("number").field("current_gap").field("p_this_number").field("p_any_number");
    csv.endRow();
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const int gap = gaps[at(n)];
        csv.field(n).field(gap).field(probability(gapChanceOfOneNumber(gap)));
        csv.field(probability(gapChanceOfAnyNumber(gap))).endRow();
    }
    return csv.take();
}

// Every call computes all the texts anew and returns them in this order. A new export needs its
// function and an entry here with a file name of its own.
std::vector<StatsFile> statsExport(const DrawHistory& history) {
    return {
        {"frequency-analyzer.csv", frequencyAnalyzerCsv(history)},
        {"regression-analyzer.csv", regressionAnalyzerCsv(history)},
        {"conjunction-analyzer.csv", conjunctionAnalyzerCsv(history)},
        {"overdue-chart.csv", overdueChartCsv(history)},
        {"frequency-chart.csv", frequencyChartCsv(history)},
        {"patterns.csv", patternsCsv(history)},
        {"skipping-habit-table.csv", skippingHabitCsv(history)},
        {"trend-graph.csv", trendGraphCsv(history)},
        {"chance.csv", chanceCsv(history)},
        {"chance-summary.csv", chanceSummaryCsv(history)},
        {"chance-gaps.csv", chanceGapsCsv(history)},
    };
}

}  // namespace duzor
