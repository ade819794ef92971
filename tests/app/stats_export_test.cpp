// The figures of the statistics screens as CSV: every text has a header naming each
// column and rows of that width, and a few rows of each hold what the statistics
// functions behind the screens give.
#include "app/stats_export.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "../support/fixtures.h"
#include "analyses/chance_screen.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/overdue_chart.h"
#include "analyses/patterns.h"
#include "analyses/regression_analyzer.h"
#include "analyses/skipping_habit.h"
#include "archive/frequency_chart.h"
#include "archive/trend_graph.h"
#include "history/history_file.h"
#include "history/number_text.h"

namespace duzor {
namespace {

using Row = std::vector<std::string>;

// The rows of a CSV text (no quoting: the export writes none), the header first.
std::vector<Row> rowsOf(const std::string& text) {
    std::vector<Row> rows;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) {
        Row row;
        const std::string line = text.substr(start, end - start);
        std::size_t from = 0;
        for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos;
             from = comma + 1) {
            row.push_back(line.substr(from, comma - from));
        }
        row.push_back(line.substr(from));
        rows.push_back(row);
    }
    EXPECT_EQ(start, text.size()) << "the text ends without '\\n'";
    return rows;
}

std::string str(int value) {
    return std::to_string(value);
}

std::size_t at(int i) {
    return static_cast<std::size_t>(i);
}

TEST(StatsExport, EveryFileHasANamedHeaderAndRowsOfItsWidth) {
    struct Shape {
        const char* name;
        std::size_t rows;  // without the header
        std::size_t columns;
        const char* header;  // its first columns
    };
    const std::vector<Shape> shapes{
        {"frequency-analyzer.csv", 33, 6,
         "number,past_2_years,past_year,past_6_months,past_3_months,past_6_weeks"},
        {"regression-analyzer.csv", 165, 6,
         "number,period,regression_factor_x1000,correlation,correlation_squared_percent,"
         "frequency_percent"},
        {"conjunction-analyzer.csv", 33, 35, "number,drawn,with_1,with_2"},
        {"overdue-chart.csv", 33, 3, "number,score,rating"},
        {"frequency-chart.csv", 33, 2, "number,count"},
        {"patterns.csv", 208, 35, "draw_index,date,drawn_1,drawn_2"},
        {"skipping-habit-table.csv", 33, 101, "number,skip_0,skip_1"},
        {"trend-graph.csv", 231, 35, "draw_index,date,number_1,number_2"},
        {"chance.csv", 165, 7, "period,number,count,expected,sd,z,p_two_sided"},
        {"chance-summary.csv", 5, 8,
         "period,draws,chi_square,df,p_value,max_abs_z,max_z_number,p_max_z_corrected"},
        {"chance-gaps.csv", 33, 4, "number,current_gap,p_this_number,p_any_number"},
    };
    const std::vector<StatsFile> files = statsExport(loadInitialDrawHistory());
    ASSERT_EQ(files.size(), shapes.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        const Shape& shape = shapes[i];
        SCOPED_TRACE(shape.name);
        EXPECT_EQ(files[i].name, shape.name);
        EXPECT_EQ(files[i].csv.rfind(shape.header, 0), 0u) << files[i].csv.substr(0, 80);
        const auto rows = rowsOf(files[i].csv);
        ASSERT_EQ(rows.size(), shape.rows + 1);
        const std::set<std::string> names(rows[0].begin(), rows[0].end());
        EXPECT_EQ(names.size(), shape.columns) << "column names repeat";
        for (const Row& row : rows) {
            ASSERT_EQ(row.size(), shape.columns);
        }
    }
    EXPECT_EQ(rowsOf(skippingHabitCsv(loadInitialDrawHistory()))[0].back(), "skip_99_or_more");
}

TEST(StatsExport, CountsAreThoseOfTheScreens) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto frequency = rowsOf(frequencyAnalyzerCsv(h));
    const auto chart = rowsOf(frequencyChartCsv(h));
    const auto conjunction = rowsOf(conjunctionAnalyzerCsv(h));
    const auto skipping = rowsOf(skippingHabitCsv(h));
    const NumberCounts whole = archiveCounts(h, h.drawCount() - 1);
    for (const int n : {1, 7, 33}) {
        SCOPED_TRACE(n);
        ASSERT_EQ(frequency[at(n)][0], str(n));
        for (TimePeriod p = 1; p <= periodCount; ++p) {
            EXPECT_EQ(frequency[at(n)][at(p)], str(periodCounts(h, p)[at(n)]));
        }
        EXPECT_EQ(chart[at(n)], (Row{str(n), str(whole[at(n)])}));

        const ConjunctionCounts counted = conjunctionCounts(h, 1, n);
        EXPECT_EQ(conjunction[at(n)][0], str(n));
        EXPECT_EQ(conjunction[at(n)][1], str(counted.drawnTimes));
        EXPECT_EQ(conjunction[at(n)][at(1 + n)], "");  // its own column
        const int other = n == 33 ? 32 : n + 1;
        EXPECT_EQ(conjunction[at(n)][at(1 + other)], str(counted.counts[at(other)]));

        const SkipCounts skips = countSkips(h.drawArchive(), n, 208);
        for (int g = 0; g < skipCells; ++g) {
            ASSERT_EQ(skipping[at(n)][at(1 + g)], str(skips[at(g)])) << "skip " << g;
        }
    }
}

TEST(StatsExport, RegressionFiguresAreTheScreensTexts) {
    // Number 9 is drawn in draws 200..205 only: its past 6 weeks (draws 196..207) hold
    // hits, so the row has every figure; number 20 is never drawn: its correlation is
    // undefined and the screen shows dashes.
    std::vector<std::pair<int, Draw>> overrides;
    for (int i = 200; i <= 205; ++i) {
        overrides.push_back({i, drawOf({9, 2, 3, 4, 5, 6})});
    }
    const DrawHistory h = plainHistory(tableRows, overrides);
    const auto rows = rowsOf(regressionAnalyzerCsv(h));
    auto rowOf = [&rows](int n, TimePeriod p) { return rows[at(5 * (n - 1) + p)]; };
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        SCOPED_TRACE(p);
        const PeriodRegression r = regressPeriod(h.twoYearTable(), 9, p);
        ASSERT_TRUE(r.correlation);
        auto trimmed = [](std::string text) { return text.substr(text.find_first_not_of(' ')); };
        EXPECT_EQ(rowOf(9, p),
                  (Row{"9", std::string(periodCaption(p).substr(0, periodCaption(p).find(" -"))),
                       trimmed(regressionFactorText(r)), trimmed(correlationText(r)),
                       fixedText(100 * *r.correlation * *r.correlation, 3),
                       fixedText(100 * r.meanY, 2)}));
        EXPECT_EQ(rowOf(20, p)[3], "");
        EXPECT_EQ(rowOf(20, p)[4], "");
        EXPECT_EQ(rowOf(20, p)[5], "0.00");
    }
}

TEST(StatsExport, OverdueRatingsAreTheBarsOnTheAxis) {
    const DrawHistory h = loadInitialDrawHistory();
    const OverdueScores scores = overdueScores(h);
    const int pixels = pixelsPerScore(scores.span);
    const auto rows = rowsOf(overdueChartCsv(h));
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        const double score = scores.score[at(n)];
        EXPECT_EQ(rows[at(n)], (Row{str(n), fixedText(score, 4),
                                    fixedText(overdueBarHeight(score, pixels) / 33.0, 2)}));
    }
}

TEST(StatsExport, ThePatternMapMarksEveryDrawOfTheTable) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = rowsOf(patternsCsv(h));
    for (const int row : {1, 208}) {
        const Row& line = rows[at(row)];
        const int index = h.drawIndexOfRow(row);
        EXPECT_EQ(line[0], str(index));
        EXPECT_EQ(line[1], isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            EXPECT_EQ(line[at(1 + n)], h.twoYearTable()[at(row)].contains(n) ? "1" : "0");
        }
    }
    EXPECT_EQ(rows[208][0], "230");
    EXPECT_EQ(rows[208][2 + 2], "1");  // draw 230 holds 3
}

TEST(StatsExport, TheTrendGraphRunsUpToTheLastDraw) {
    // 700 draws: the graph holds 600, so the walks start at draw 100.
    const DrawHistory h = plainHistory(700, {{650, drawOf({10, 11, 12, 13, 14, 15})}});
    ASSERT_EQ(trendExportFirstDraw(h), 100);
    const auto rows = rowsOf(trendGraphCsv(h));
    ASSERT_EQ(rows.size(), 601u);
    EXPECT_EQ(rows[1][0], "100");
    EXPECT_EQ(rows[600][0], "699");
    EXPECT_EQ(rows[600][1], isoDateOfDraw(699));
    for (const int n : {1, 10, 33}) {
        const std::vector<Point> walk = trendWalk(h.drawArchive(), n, 100, 700);
        for (const int k : {1, 550, 551, 600}) {
            EXPECT_EQ(rows[at(k)][at(1 + n)], fixedText((220 - walk[at(k)].y) / 18.0, 2))
                << "number " << n << ", point " << k;
        }
    }
    // Number 16 is never drawn: one pixel down a draw, 600 pixels in all.
    EXPECT_EQ(rows[600][2 + 15], "-33.33");
    EXPECT_EQ(trendExportFirstDraw(loadInitialDrawHistory()), 0);
}

// The significant digits of a decimal text ("0.0500026" has 6, "1.00000e-80" has 6).
int significantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find('e'));
    std::string digits;
    for (const char c : mantissa) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? static_cast<int>(digits.size())
                                      : static_cast<int>(digits.size() - first);
}

// The relative difference of a text's value from an exact one given as mantissa and
// decimal exponent, read without a double so that 1e-1405 compares as well.
double relativeError(const std::string& text, double mantissa, int exponent) {
    const std::size_t e = text.find('e');
    const double m = std::stod(text.substr(0, e));
    const int x = e == std::string::npos ? 0 : std::stoi(text.substr(e + 1));
    return std::fabs(m * std::pow(10.0, x - exponent) - mantissa) / mantissa;
}

TEST(StatsExport, ChanceFiguresOfARiggedHistoryKeepTheirDigits) {
    // 1..6 in each of 208 draws: the other 27 numbers never came. Exact values from
    // rational arithmetic.
    const DrawHistory h = plainHistory(tableRows);
    const auto chance = rowsOf(chanceCsv(h));
    const auto summary = rowsOf(chanceSummaryCsv(h));
    const auto gaps = rowsOf(chanceGapsCsv(h));

    const Row& one = chance[1];  // past 2 years, number 1
    EXPECT_EQ((Row{one[0], one[1], one[2]}), (Row{"past_2_years", "1", "208"}));
    EXPECT_LT(relativeError(one[3], 3.78181818181818, 1), 1e-8);
    EXPECT_LT(relativeError(one[4], 5.56256674210122, 0), 1e-8);
    EXPECT_LT(relativeError(one[5], 3.05941170815567, 1), 1e-8);
    EXPECT_LT(relativeError(one[6], 2.021112931843, -154), 1e-8);
    const Row& seven = chance[7];
    EXPECT_EQ(seven[2], "0");
    EXPECT_LT(relativeError(seven[5], -6.79869268479038, 0), 1e-8);
    EXPECT_LT(relativeError(seven[6], 1.492084593641, -18), 1e-8);
    EXPECT_EQ(chance[1 + 33 * 4][0], "past_6_weeks");

    EXPECT_EQ(summary[1][0], "past_2_years");
    EXPECT_EQ(summary[1][1], "208");
    EXPECT_LT(relativeError(summary[1][2], 6.656, 3), 1e-8);
    EXPECT_EQ(summary[1][3], "32");
    EXPECT_LT(relativeError(summary[1][4], 2.433188009934, -1405), 1e-8);
    EXPECT_EQ(summary[1][6], "1");
    EXPECT_LT(relativeError(summary[1][7], 6.669672675083, -153), 1e-8);
    EXPECT_LT(relativeError(summary[2][4], 3.457105274498, -687), 1e-8);
    EXPECT_LT(relativeError(summary[5][4], 6.075763630465, -62), 1e-8);
    EXPECT_EQ(summary[5][1], "12");

    EXPECT_EQ(gaps[1], (Row{"1", "0", "1.00000000", "1.00000000"}));
    EXPECT_EQ(gaps[33][1], "208");
    EXPECT_LT(relativeError(gaps[33][2], 7.460422968207, -19), 1e-8);
    EXPECT_LT(relativeError(gaps[33][3], 2.461939579508, -17), 1e-8);

    for (const auto* rows : {&chance, &summary, &gaps}) {
        for (std::size_t r = 1; r < rows->size(); ++r) {
            for (const std::string& field : (*rows)[r]) {
                if (field.find('.') != std::string::npos) {
                    EXPECT_GE(significantDigits(field), 6) << field;
                }
            }
        }
    }
}

}  // namespace
}  // namespace duzor
