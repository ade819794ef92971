// The screen "What Chance Alone Gives": opened from the main window's menu, it marks the
// numbers outside the band, names the largest deviation and keeps a tiny p's digits.
#include "analyses/chance_screen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// 208 draws that hold every number about equally often (draw i: 6i + 1 .. 6i + 6 modulo
// 33), except that 7 replaces the first number of the draws 100..139 that lack it.
DrawHistory evenHistoryWithSevenOften() {
    std::vector<std::pair<int, Draw>> draws;
    for (int i = 0; i < tableRows; ++i) {
        std::vector<int> numbers;
        for (int k = 0; k < 6; ++k) {
            numbers.push_back((6 * i + k) % 33 + 1);
        }
        if (i >= 100 && i < 140 && std::find(numbers.begin(), numbers.end(), 7) == numbers.end()) {
            numbers[0] = 7;
        }
        draws.push_back(
            {i, drawOf({numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]})});
    }
    return plainHistory(tableRows, draws);
}

std::optional<DrawOp> textStarting(const RecordingSurface& s, std::string_view start) {
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::text)) {
        if (op.text.starts_with(start)) {
            return op;
        }
    }
    return std::nullopt;
}

// The bar of number n: the width-5 line at its column.
DrawOp barOfNumber(const RecordingSurface& s, int n) {
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen.width == 5 && op.from.x == 17 * n + 49) {
            return op;
        }
    }
    ADD_FAILURE() << "no bar for " << n;
    return {};
}

// The y of the lines across the chart: the expected count (solid) and the band (dotted).
std::vector<int> acrossLines(const RecordingSurface& s, PenStyle style) {
    std::vector<int> ys;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        if (op.from.x == 41 && op.to.x == 630 && op.pen.style == style) {
            ys.push_back(op.from.y);
        }
    }
    return ys;
}

TEST(ChanceScreen, OpensFromTheToolsMenuOnThePastTwoYears) {
    TestApp t;
    t.shared().selectedPeriod = 4;
    t.press(cmdLaunchChance);
    EXPECT_EQ(t.shared().screenState, ScreenState::chance);
    const RecordingSurface s = t.paintTop();
    EXPECT_EQ(s.textAt({450, 5})->text, "Past 2 Years - 208 Draws");
    EXPECT_TRUE(textStarting(s, std::string(everyDrawSentence)));
    t.press(cmdPeriodButtonFirst + 4);
    EXPECT_EQ(t.paintTop().textAt({450, 5})->text, "Past 6 Weeks - 12 Draws");
}

TEST(ChanceScreen, MarksTheNumbersOutsideTheBandAndNamesTheFurthest) {
    TestApp t(evenHistoryWithSevenOften());
    t.press(cmdLaunchChance);
    const RecordingSurface s = t.paintTop();

    const std::vector<int> expected = acrossLines(s, PenStyle::solid);
    const std::vector<int> band = acrossLines(s, PenStyle::dotted);
    ASSERT_EQ(expected.size(), 1U);
    ASSERT_EQ(band.size(), 2U);  // 26.7 and 48.9, both above the zero baseline
    const int bandTop = std::min(band[0], band[1]);
    const int bandBottom = std::max(band[0], band[1]);
    EXPECT_LT(bandTop, expected[0]);
    EXPECT_LT(expected[0], bandBottom);

    const DrawOp seven = barOfNumber(s, 7);
    EXPECT_EQ(seven.pen.colour, colour::red);
    EXPECT_LT(seven.to.y, bandTop);
    EXPECT_EQ(s.textAt({17 * 7 + 45, 247})->colour, colour::red);
    const DrawOp twenty = barOfNumber(s, 20);
    EXPECT_EQ(twenty.pen.colour, colour::purple);
    EXPECT_GT(twenty.to.y, bandTop);
    EXPECT_LT(twenty.to.y, bandBottom);
    EXPECT_EQ(s.textAt({17 * 20 + 45, 247})->colour, colour::yellow);

    EXPECT_TRUE(textStarting(s, "Largest |z|: number 7, z = +"));
    EXPECT_TRUE(textStarting(s, "Outside the band (red): 7;"));
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

TEST(ChanceScreen, ARiggedHistoryShowsItsTinyChancesAndStaysInside) {
    // 1..6 in every draw: chi-square 6656, whose p lies below any double.
    TestApp t(plainHistory(tableRows));
    t.press(cmdLaunchChance);
    for (TimePeriod p = 1; p <= periodCount; ++p) {
        SCOPED_TRACE(p);
        t.press(cmdPeriodButtonFirst + p - 1);
        const RecordingSurface s = t.paintTop();
        EXPECT_FALSE(s.drawsOutsideClientArea());
        if (p == 1) {
            const auto test = textStarting(s, "All 33 counts together:");
            ASSERT_TRUE(test);
            EXPECT_TRUE(test->text.ends_with("p = 2.43e-1405")) << test->text;
            EXPECT_TRUE(textStarting(s, "Longest current gap: 208 draws (number 7)"));
            EXPECT_NE(t.app->topWindow().description().find("p = 2.43e-1405"), std::string::npos);
        }
    }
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

TEST(ChanceFigures, HaveARowPerPeriodAndNumberAndOnePerPeriod) {
    const DrawHistory h = loadInitialDrawHistory();
    csvOfShape(chanceCsv(h), {"period,number,count,expected,sd,z,p_two_sided", 165, 7});
    csvOfShape(
        chanceSummaryCsv(h),
        {"period,draws,chi_square,df,p_value,max_abs_z,max_z_number,p_max_z_corrected", 5, 8});
    csvOfShape(chanceGapsCsv(h), {"number,current_gap,p_this_number,p_any_number", 33, 4});
}

TEST(ChanceFigures, ThoseOfARiggedHistoryKeepTheirDigits) {
    // 1..6 in each of 208 draws: the other 27 numbers never came. Exact values from
    // rational arithmetic.
    const DrawHistory h = plainHistory(tableRows);
    const auto chance = csvRows(chanceCsv(h));
    const auto summary = csvRows(chanceSummaryCsv(h));
    const auto gaps = csvRows(chanceGapsCsv(h));

    const CsvRow& one = chance[1];  // past 2 years, number 1
    EXPECT_EQ((CsvRow{one[0], one[1], one[2]}), (CsvRow{"past_2_years", "1", "208"}));
    EXPECT_LT(relativeError(one[3], 3.78181818181818, 1), 1e-8);
    EXPECT_LT(relativeError(one[4], 5.56256674210122, 0), 1e-8);
    EXPECT_LT(relativeError(one[5], 3.05941170815567, 1), 1e-8);
    EXPECT_LT(relativeError(one[6], 2.021112931843, -154), 1e-8);
    const CsvRow& seven = chance[7];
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

    EXPECT_EQ(gaps[1], (CsvRow{"1", "0", "1.00000000", "1.00000000"}));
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
