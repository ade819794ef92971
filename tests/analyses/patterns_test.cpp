// Patterns: the click rule on the number bands, the marks of the map, the indicated number.
#include "analyses/patterns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "history/history_file.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

struct ClickCase {
    const char* name;
    int y;
    int indicated;  // testedNumber after the click and after a repaint; 5 before it
    bool redrawn;
};

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// ClickCase; a failure then shows the case name instead of the raw bytes of the struct.
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternsClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PatternsClick, IndicatesTheNumberOfTheBand) {
    const ClickCase& c = GetParam();
    TestApp t;
    t.press(cmdLaunchPatterns);
    // No case that hits a band expects 5, so a 5 left after the click shows that the click changed
    // nothing.
    t.shared().testedNumber = 5;
    t.app->leftButtonDown(t.app->topWindow(), {321, c.y});
    EXPECT_EQ(t.shared().testedNumber, c.indicated);
    EXPECT_EQ(t.windows.redrawCount, c.redrawn ? 1 : 0);
    // A click outside the bands causes no redraw, so the recorded redraw is looked up only for the
    // cases that hit one.
    if (c.redrawn) {
        const RecordingSurface& redraw = t.windows.redraws.at(&t.app->topWindow());
        EXPECT_EQ(redraw.textAt({604, 5})->text, indicatedNumberText(c.indicated));
    }
    // A full repaint must show the same number as the redraw did and must leave the shared number
    // as the click set it.
    const RecordingSurface s = t.paintTop();
    EXPECT_EQ(t.shared().testedNumber, c.indicated);
    EXPECT_EQ(s.textAt({604, 5})->text, indicatedNumberText(c.indicated));
}

// Band n covers y 10n + 24 to 10n + 33: number 1 has 34 to 43 and number 33 has 354 to 363. The
// cases stand on both sides of these borders. GoogleTest takes the names as test names, so they
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Bands, PatternsClick,
                         ::testing::Values(ClickCase{"aboveTheMap", 33, 5, false},
                                           ClickCase{"firstPixelOfOne", 34, 1, true},
                                           ClickCase{"lastPixelOfOne", 43, 1, true},
                                           ClickCase{"firstPixelOfTwo", 44, 2, true},
                                           ClickCase{"lastPixelOfThirtyThree", 363, 33, true},
                                           ClickCase{"belowTheMap", 364, 5, false},
                                           ClickCase{"onTheLabels", 380, 5, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Patterns, ATypedNumberIsIndicatedAsAClickOnItsBand) {
    for (const int number : {1, 9, 17, 33}) {
        TestApp t;
        t.press(cmdLaunchPatterns);
        // A first digit of 1, 2 or 3 may still begin a two-digit number up to 33, so 1 needs Enter
        // to complete it. 9 is complete at once, and 17 is complete with its second digit.
        for (const char k : std::to_string(number) + (number < 4 ? "\n" : "")) {
            t.app->keyTyped(t.app->topWindow(), k);
        }
        EXPECT_EQ(t.shared().testedNumber, number);
        EXPECT_EQ(t.windows.redraws.at(&t.app->topWindow()).textAt({604, 5})->text,
                  indicatedNumberText(number));
    }
}

TEST(Patterns, IndicatedNumberText) {
    // The number is right-aligned in two places and followed by a blank, so the text is three
    // characters wide for one digit or two.
    EXPECT_EQ(indicatedNumberText(7), " 7 ");
    EXPECT_EQ(indicatedNumberText(23), "23 ");
}

// The map's corners where the layout puts them: row 1's column at x 8, row 2's at 11,
// row 208's at 629; number 1's marks at y 38, 7's at 98, 33's at 358; each mark two
// pixels wide and five high, under a maroon draw tick at the column's x.
TEST(Patterns, MarksAndTicksWhereTheLayoutPutsThem) {
    // The overrides take draw indexes, so 0 is row 1 and 207 is row 208. Row 2 keeps the plain
    // draw 1 to 6, which is where its mark for number 1 comes from.
    TestApp t(plainHistory(
        208, {{0, drawOf({1, 7, 12, 20, 28, 33})}, {207, drawOf({1, 2, 3, 7, 32, 33})}}));
    t.press(cmdLaunchPatterns);
    // The number is set after the launch and before the paint, since the paint picks the yellow
    // marks by it.
    t.shared().testedNumber = 7;
    const RecordingSurface s = t.paintTop();
    struct Mark {
        const char* name;
        Point from;
        Point to;
        Rgb colour;
    };
    const Mark marks[] = {
        {"row 1, number 1", {8, 38}, {9, 43}, colour::purple},
        {"row 1, number 7", {8, 98}, {9, 103}, colour::yellow},
        {"row 1, number 33", {8, 358}, {9, 363}, colour::purple},
        {"row 2, number 1", {11, 38}, {12, 43}, colour::purple},
        {"row 208, number 7", {629, 98}, {630, 103}, colour::yellow},
        {"row 208, number 33", {629, 358}, {630, 363}, colour::purple},
    };
    for (const Mark& mark : marks) {
        // All boxes starting at the corner are collected and compared as a list of one, so a
        // yellow mark painted over a purple one fails as well as a missing mark.
        std::vector<std::pair<Point, Rgb>> found;
        for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::filledBox)) {
            if (op.from == mark.from) {
                found.emplace_back(op.to, op.pen.colour);
            }
        }
        EXPECT_EQ(found, (std::vector<std::pair<Point, Rgb>>{{mark.to, mark.colour}})) << mark.name;
    }
    for (const auto& [name, x] :
         {std::pair{"tick of row 1", 8}, std::pair{"tick of row 208", 629}}) {
        int ticks = 0;
        for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
            ticks += op.from == Point{x, 366} && op.to == Point{x, 372} &&
                             op.pen == solidPen(1, colour::maroon)
                         ? 1
                         : 0;
        }
        EXPECT_EQ(ticks, 1) << name;
    }
}

// Every column carries the six numbers of its draw, the indicated one yellow.
TEST(Patterns, SixMarksPerColumnOneYellowWhereTheDrawHoldsTheNumber) {
    TestApp t;
    t.press(cmdLaunchPatterns);
    t.shared().testedNumber = 7;
    const RecordingSurface s = t.paintTop();

    // A multiset keeps equal tops apart, so a mark drawn twice in a column is not hidden.
    std::map<int, std::multiset<int>> marksByColumn;  // left x -> tops of its marks
    std::map<int, int> yellowByColumn;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::filledBox)) {
        EXPECT_EQ(op.to.x, op.from.x + 1);
        EXPECT_EQ(op.to.y, op.from.y + 5);
        marksByColumn[op.from.x].insert(op.from.y);
        if (op.pen.colour == colour::yellow) {
            ++yellowByColumn[op.from.x];
            EXPECT_EQ(op.from.y, 98);  // the band of 7
        } else {
            EXPECT_EQ(op.pen.colour, colour::purple);
        }
    }
    // This check has to come before the loop below, because marksByColumn[x] adds an empty entry
    // for a missing column and would raise the size.
    ASSERT_EQ(marksByColumn.size(), 208U);
    const TwoYearTable& table = t.app->history().twoYearTable();
    int columnsWithSeven = 0;
    for (int row = 1; row <= tableRows; ++row) {
        const Draw& draw = table[static_cast<std::size_t>(row)];
        std::multiset<int> expected;
        for (int j = 1; j <= numbersPerDraw; ++j) {
            // The mark starts four pixels below the top of its band: number 7 has the band from 94
            // and its mark at 98.
            expected.insert(10 * draw.number(j) + 28);
        }
        // Columns are three pixels apart and marks two wide, so one pixel stays free between
        // neighbours: row 1 is at 8, row 2 at 11 and row 208 at 629.
        const int x = 3 * row + 5;
        EXPECT_EQ(marksByColumn[x], expected) << row;
        EXPECT_EQ(yellowByColumn[x], draw.contains(7) ? 1 : 0) << row;
        columnsWithSeven += draw.contains(7) ? 1 : 0;
    }
    // Without a single draw holding 7, the checks on yellow marks would pass on a map that never
    // draws one.
    EXPECT_GT(columnsWithSeven, 0);
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

// The exported figures: a row per draw of the map, 1 for each number it holds.
TEST(PatternsFigures, MarkEveryDrawOfTheTable) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = csvOfShape(patternsCsv(h), {"draw_index,date,drawn_1,drawn_2", 208, 35});
    for (const int row : {1, 208}) {
        const CsvRow& line = rows[static_cast<std::size_t>(row)];
        const int index = h.drawIndexOfRow(row);
        EXPECT_EQ(line[0], std::to_string(index));
        EXPECT_EQ(line[1], isoDateOfDraw(index));
        for (int n = lowestNumber; n <= highestNumber; ++n) {
            EXPECT_EQ(line[static_cast<std::size_t>(1 + n)],
                      h.twoYearTable()[static_cast<std::size_t>(row)].contains(n) ? "1" : "0");
        }
    }
    EXPECT_EQ(rows[208][0], "230");
    EXPECT_EQ(rows[208][2 + 2], "1");  // draw 230 holds 3
}

}  // namespace
}  // namespace duzor
