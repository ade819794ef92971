// The Regression Analyzer: the fit of a period, the texts of its row and the lines drawn.
#include "analyses/regression_analyzer.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "history/number_text.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Period 5 covers the last twelve rows, so row 197 is x 1 and row 208 is x 12.
constexpr int sixWeeks = 5;
const Draw withSeven = drawOf({7, 8, 9, 10, 11, 12});

// Draws of 1..6 everywhere except where 7 is drawn: with 208 draws, draw index i is row
// i + 1 of the two-year table.
DrawHistory sevenInRows(std::initializer_list<int> rows) {
    std::vector<std::pair<int, Draw>> overrides;
    for (const int row : rows) {
        overrides.emplace_back(row - 1, withSeven);
    }
    return plainHistory(tableRows, overrides);
}

std::vector<DrawOp> linesOf(const RecordingSurface& s, int width, Rgb colour) {
    std::vector<DrawOp> result;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen.width == width && op.pen.colour == colour) {
            result.push_back(op);
        }
    }
    return result;
}

// The number is set after the launch so that the paint uses it. The surface is returned by value
// because the app ends with this function.
RecordingSurface paintRegression(DrawHistory history, int testedNumber) {
    TestApp t(std::move(history));
    t.press(cmdLaunchRegressionAnalyzer);
    t.shared().testedNumber = testedNumber;
    return t.paintTop();
}

TEST(RegressionAnalyzer, SixWeekExampleFigures) {
    // Rows 205 and 208 are x 9 and x 12. Two hits in twelve draws give the mean 1/6, and sxy is (9
    // - 6.5) + (12 - 6.5) = 8. The slope is then 8 / 143 = 0.0559.
    const DrawHistory h = sevenInRows({205, 208});
    const PeriodRegression r = regressPeriod(h.twoYearTable(), 7, sixWeeks);
    EXPECT_EQ(r.n, 12);
    EXPECT_DOUBLE_EQ(r.meanX, 6.5);
    EXPECT_DOUBLE_EQ(r.meanY, 1.0 / 6);
    EXPECT_DOUBLE_EQ(r.sxy, 8);
    EXPECT_DOUBLE_EQ(r.sxx, 143);
    EXPECT_NEAR(r.slope, 0.0559441, 1e-7);
    EXPECT_NEAR(r.intercept, -0.196970, 1e-6);
    ASSERT_TRUE(r.correlation.has_value());
    EXPECT_NEAR(*r.correlation, 0.518200, 1e-6);
    EXPECT_DOUBLE_EQ(r.fittedStart, r.intercept);
    EXPECT_NEAR(r.regressionFactor, r.slope, 1e-15);

    // The factor is shown times 1000. The percentage is the square of the correlation, 0.5182 *
    // 0.5182 = 0.26853, and not the correlation itself.
    EXPECT_EQ(regressionFactorText(r), "  55.94");
    EXPECT_EQ(correlationText(r), "  0.5182");
    EXPECT_EQ(correlationPercentText(r), "{26.853%}");
    EXPECT_EQ(frequencyText(r), "16.67%");
    // The right end is fixed by the period at 365 - 34 * 6 = 161. The left end lies 181 pixels
    // lower, which agrees with a rise of 12 * 0.0559 = 0.671 on the 270 pixels of a hit line.
    EXPECT_EQ(regressionLine(r, sixWeeks), (LineSegment{{597, 342}, {629, 161}}));
}

TEST(RegressionAnalyzer, SixWeekExamplePaintedRowAndLine) {
    const RecordingSurface s = paintRegression(sevenInRows({205, 208}), 7);
    // The last text is the expected share of any number, 6 / 33 = 18.18%, and does not depend on
    // the draws.
    const std::vector<std::pair<int, std::string>> row{
        {10, "Past 6 Weeks"}, {130, "Reg.Factor="}, {205, "  55.94"},
        {280, "Cor="},        {310, "  0.5182"},    {370, "{26.853%}"},
        {470, "Freq="},       {510, "16.67%"},      {570, "{18.18%}"}};
    for (const auto& [x, text] : row) {
        const auto op = s.textAt({x, 78});
        ASSERT_TRUE(op) << x;
        EXPECT_EQ(op->text, text);
        EXPECT_EQ(op->colour, colour::magenta) << x;
    }
    const auto magenta = linesOf(s, 3, colour::magenta);
    ASSERT_EQ(magenta.size(), 1U);
    EXPECT_EQ(magenta[0].from, (Point{597, 342}));
    EXPECT_EQ(magenta[0].to, (Point{629, 161}));

    // One hit line per row holding the number, the same under every period.
    std::set<int> hitX;
    for (const DrawOp& op : linesOf(s, 2, colour::purple)) {
        EXPECT_EQ(op.from.y, 365);
        EXPECT_EQ(op.to.y, 95);
        hitX.insert(op.from.x);
    }
    // A hit line stands at 3 * row + 6: row 205 at 621 and row 208 at 630. The set would hide a
    // line drawn twice, so the number of lines is checked separately.
    EXPECT_EQ(hitX, (std::set<int>{621, 630}));
    EXPECT_EQ(linesOf(s, 2, colour::purple).size(), 2U);
    EXPECT_EQ(s.textAt({610, 3})->text, " 7");
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

// A number never drawn and one drawn in every draw: no correlation, a level line at the
// period's right-end height, in every period.
TEST(RegressionAnalyzer, NoneOrEveryDrawGivesDashesAndLevelLines) {
    struct Case {
        int testedNumber;
        const char* frequency;
        std::size_t hitLines;
    };
    // Slot 0 only fills the place, here and in firstX, so that the period number can be the index.
    const std::array<Rgb, 6> colours{colour::black,    colour::blue, colour::darkGreen,
                                     colour::darkGrey, colour::red,  colour::magenta};
    // A line starts at 3 * row + 6 for the first row of its period: period 2 begins at row 105,
    // which gives 321.
    const std::array<int, 6> firstX{0, 9, 321, 477, 555, 597};
    // Every plain draw is 1 to 6, so 33 is never hit and 1 is hit in all 208 rows.
    for (const Case c : {Case{33, " 0.00%", 0}, Case{1, "100.00%", 208}}) {
        SCOPED_TRACE(c.testedNumber);
        const RecordingSurface s = paintRegression(plainHistory(tableRows), c.testedNumber);
        EXPECT_EQ(linesOf(s, 2, colour::purple).size(), c.hitLines);
        for (int p = 1; p <= periodCount; ++p) {
            const int y = 15 * p + 3;
            EXPECT_EQ(s.textAt({205, y})->text, "   0.00");
            // When every draw gives the same value there is no variance to divide by, so the
            // correlation has no value, while the slope is still a plain 0.
            EXPECT_EQ(s.textAt({310, y})->text, "  --.---");
            EXPECT_EQ(s.textAt({370, y})->text, "{--.---%}");
            EXPECT_EQ(s.textAt({510, y})->text, c.frequency);
            const auto line = linesOf(s, 3, colours[static_cast<std::size_t>(p)]);
            ASSERT_EQ(line.size(), 1U);
            const int h = 365 - 34 * (p + 1);
            EXPECT_EQ(line[0].from, (Point{firstX[static_cast<std::size_t>(p)], h}));
            EXPECT_EQ(line[0].to, (Point{629, h}));
        }
    }
}

TEST(RegressionAnalyzer, SignOfFiguresNearZero) {
    // Hits symmetric within the six weeks (x 1, 2, 11, 12): no trend at all, so no "-".
    const DrawHistory symmetric = sevenInRows({197, 198, 207, 208});
    // The distances from the mean 6.5 are -5.5, -4.5, 4.5 and 5.5 and cancel exactly. A negative
    // zero would equal 0.0 too, so only the texts show that no sign slips in.
    const PeriodRegression flat = regressPeriod(symmetric.twoYearTable(), 7, sixWeeks);
    EXPECT_EQ(flat.sxy, 0.0);
    EXPECT_EQ(regressionFactorText(flat), "   0.00");
    EXPECT_EQ(correlationText(flat), "  0.0000");
    EXPECT_EQ(correlationPercentText(flat), "{ 0.000%}");

    // Two years, hits at x 1 and 207: a falling trend too small for the digits keeps its "-".
    const DrawHistory falling = sevenInRows({1, 207});
    // The mean x of 208 rows is 104.5, so sxy is -103.5 + 102.5 = -1. The percentage is a square
    // and therefore has no sign to keep.
    const PeriodRegression r = regressPeriod(falling.twoYearTable(), 7, 1);
    EXPECT_DOUBLE_EQ(r.sxy, -1);
    EXPECT_EQ(regressionFactorText(r), "  -0.00");
    EXPECT_EQ(correlationText(r), " -0.0008");
    EXPECT_EQ(correlationPercentText(r), "{ 0.000%}");
    EXPECT_EQ(frequencyText(r), " 0.96%");
}

TEST(RegressionAnalyzer, FactorOutOfRangeShowsDashes) {
    PeriodRegression r;
    // Times 1000 this is -10000.00, too long for the seven characters of the field, while 9990.00
    // just fills them. The dashes have the same width, so the row keeps its layout.
    r.regressionFactor = -10;
    EXPECT_EQ(regressionFactorText(r), " ---.--");
    r.regressionFactor = 9.99;
    EXPECT_EQ(regressionFactorText(r), "9990.00");
}

TEST(RegressionAnalyzer, NumberUpChangesTheRowsNotTheLabels) {
    TestApp t(sevenInRows({205, 208}));
    t.press(cmdLaunchRegressionAnalyzer);
    // One step up from 6 reaches 7, so the row must show the figures of the six-week example.
    t.shared().testedNumber = 6;
    t.press(cmdNumberUp);
    const RecordingSurface s = t.paintTop();
    EXPECT_EQ(s.textAt({205, 78})->text, "  55.94");
    EXPECT_EQ(s.textAt({570, 78})->text, "{18.18%}");
    EXPECT_EQ(linesOf(s, 2, colour::navy).size(), 208U);  // the draw ticks
}

// The exported figures: the texts of the screen's period rows, without padding, for
// every number and period.
TEST(RegressionAnalyzerFigures, AreTheScreensTexts) {
    // Number 9 is drawn in draws 200..205 only: its past 6 weeks (draws 196..207) hold
    // hits, so the row has every figure; number 20 is never drawn: its correlation is
    // undefined and the screen shows dashes.
    std::vector<std::pair<int, Draw>> overrides;
    for (int i = 200; i <= 205; ++i) {
        overrides.push_back({i, drawOf({9, 2, 3, 4, 5, 6})});
    }
    const DrawHistory h = plainHistory(tableRows, overrides);
    const auto rows =
        csvOfShape(regressionAnalyzerCsv(h), {"number,period,regression_factor_x1000,correlation,"
                                              "correlation_squared_percent,frequency_percent",
                                              165, 6});
    auto rowOf = [&rows](int n, TimePeriod p) {
        return rows[static_cast<std::size_t>(5 * (n - 1) + p)];
    };
    const std::array<std::string, periodCount + 1> periodNames{
        "", "Past 2 Years", "Past Year", "Past 6 Months", "Past 3 Months", "Past 6 Weeks"};
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        SCOPED_TRACE(p);
        const PeriodRegression r = regressPeriod(h.twoYearTable(), 9, p);
        ASSERT_TRUE(r.correlation);
        auto trimmed = [](std::string text) { return text.substr(text.find_first_not_of(' ')); };
        EXPECT_EQ(rowOf(9, p),
                  (CsvRow{"9", periodNames[static_cast<std::size_t>(p)],
                          trimmed(regressionFactorText(r)), trimmed(correlationText(r)),
                          fixedText(100 * *r.correlation * *r.correlation, 3),
                          fixedText(100 * r.meanY, 2)}));
        EXPECT_EQ(rowOf(20, p)[3], "");
        EXPECT_EQ(rowOf(20, p)[4], "");
        EXPECT_EQ(rowOf(20, p)[5], "0.00");
    }
}

}  // namespace
}  // namespace duzor
