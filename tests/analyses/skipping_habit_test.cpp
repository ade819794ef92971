// The Skipping Habit Table: the skip counts of a number and the table's redraw.
#include "analyses/skipping_habit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

constexpr int drawsInFixture = 231;  // L = 230, as in the built-in history
const Draw sevenToTwelve = drawOf({7, 8, 9, 10, 11, 12});

// 231 draws of 1..6 with 7 drawn at `draws`.
DrawHistory sevenAt(const std::vector<int>& draws) {
    std::vector<std::pair<int, Draw>> overrides;
    for (const int i : draws) {
        overrides.emplace_back(i, sevenToTwelve);
    }
    return plainHistory(drawsInFixture, overrides);
}

std::map<int, int> nonZeroCells(const SkipCounts& counts) {
    std::map<int, int> cells;
    for (int g = 0; g < skipCells; ++g) {
        if (counts[static_cast<std::size_t>(g)] > 0) {
            cells[g] = counts[static_cast<std::size_t>(g)];
        }
    }
    return cells;
}

struct SkipCase {
    const char* name;
    std::vector<int> draws;  // where 7 is drawn
    int periodLength;
    std::map<int, int> cells;
};

void PrintTo(const SkipCase& c, std::ostream* os) {
    *os << c.name;
}

class CountSkips : public ::testing::TestWithParam<SkipCase> {};

TEST_P(CountSkips, CountsEachSkipInItsCell) {
    const SkipCase& c = GetParam();
    const DrawHistory h = sevenAt(c.draws);
    EXPECT_EQ(nonZeroCells(countSkips(h.drawArchive(), 7, c.periodLength)), c.cells);
}

INSTANTIATE_TEST_SUITE_P(
    Skips, CountSkips,
    ::testing::Values(
        // 210 lies before draws 219..230 and counts nothing, but starts the skip to 221.
        SkipCase{"sixWeekExample", {210, 221, 228}, 12, {{2, 1}, {6, 1}, {10, 1}}},
        SkipCase{"hitInTheLastDrawLeavesNoOpenSkip", {201, 230}, 12, {{28, 1}}},
        SkipCase{"hitInTheDrawBeforeTheLastLeavesAnOpenSkipOfOne", {229}, 12, {{1, 1}, {99, 1}}},
        SkipCase{"neverDrawnIsOneOpenSkipOfLPlusOne", {}, 208, {{99, 1}}},
        SkipCase{"consecutiveDrawsCountInCellZero", {225, 226}, 12, {{0, 1}, {4, 1}, {99, 1}}},
        SkipCase{"skipsOf98And99", {20, 119, 219}, 208, {{11, 1}, {98, 1}, {99, 1}}},
        // Period 6 (N = L) holds draws 1..230: the hit in draw 0 counts no skip.
        SkipCase{"sinceTheFirstDrawSkipsDrawZero", {0, 1}, 230, {{0, 1}, {99, 1}}},
        // The skip into the six weeks (draws 219..230) starts after an occurrence long before.
        SkipCase{"skipOf98IntoThePeriod", {121, 220}, 12, {{10, 1}, {98, 1}}},
        SkipCase{"skipOf99IntoThePeriod", {120, 220}, 12, {{10, 1}, {99, 1}}},
        SkipCase{"skipOf100IntoThePeriod", {119, 220}, 12, {{10, 1}, {99, 1}}},
        SkipCase{"skipOf102IntoThePeriod", {117, 220}, 12, {{10, 1}, {99, 1}}},
        SkipCase{"noOccurrenceBeforeThePeriod", {220}, 12, {{10, 1}, {99, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SkippingHabit, PeriodLengths) {
    EXPECT_EQ(skipPeriodLength(1, 230), 208);
    EXPECT_EQ(skipPeriodLength(5, 230), 12);
    EXPECT_EQ(skipPeriodLength(sinceFirstDrawPeriod, 230), 230);
}

// Skip g sits in row g div 10, column g mod 10: where its count is written and the box
// that clears it; the three cells that 7 fills in the fixture below.
struct SkipCell {
    const char* name;
    Point countAt;
    Point clearFrom;
    Point clearTo;
};
const SkipCell sevenCells[] = {{"skip 2: row 0, column 2", {227, 70}, {227, 73}, {252, 83}},
                               {"skip 6: row 0, column 6", {387, 70}, {387, 73}, {412, 83}},
                               {"skip 10: row 1, column 0", {147, 100}, {147, 103}, {172, 113}}};

TEST(SkippingHabit, PaintShowsTheCellsOfThePeriod) {
    TestApp t(sevenAt({210, 221, 228}));
    t.press(cmdLaunchSkippingHabit);
    t.shared().testedNumber = 7;
    t.shared().selectedPeriod = 5;
    const RecordingSurface s = t.paintTop();
    for (const SkipCell& cell : sevenCells) {
        const DrawOp op = s.textAt(cell.countAt).value_or(DrawOp{});
        EXPECT_EQ(op.text, "  1") << cell.name;
        EXPECT_EQ(op.colour, colour::purple) << cell.name;
    }
    EXPECT_EQ(s.textAt({610, 7})->text, " 7  ");
    EXPECT_EQ(s.textAt({240, 7})->text, "  Past 6 Weeks - 12 Draws        ");
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

TEST(SkippingHabit, RedrawClearsCellsThatFellToZeroAndLeavesTheFrame) {
    TestApp t(sevenAt({210, 221, 228}));
    t.press(cmdLaunchSkippingHabit);
    t.shared().testedNumber = 7;
    t.press(cmdPeriodMenuFirst + 4);  // six weeks: 7 fills the cells 2, 6 and 10
    t.press(cmdNumberToTestFirst);    // 1 is missing only from 210, 221 and 228: cells 0, 1

    EXPECT_EQ(t.windows.redrawCount, 2);
    const RecordingSurface& redraw = t.windows.redraws.at(&t.app->topWindow());
    EXPECT_EQ(redraw.textAt({610, 7})->text, " 1  ");
    std::vector<Point> cellTexts;
    for (const DrawOp& op : redraw.opsOfKind(DrawOp::Kind::text)) {
        if (op.colour == colour::purple) {
            cellTexts.push_back(op.from);
        }
    }
    EXPECT_EQ(cellTexts, (std::vector<Point>{{147, 70}, {187, 70}}));  // skips 0 and 1
    // Every one of the 100 cells is cleared, those of 7 among them, over the glyph rows of
    // its count (three below the text's top); no frame is drawn.
    std::vector<std::pair<Point, Point>> cleared;
    for (const DrawOp& op : redraw.opsOfKind(DrawOp::Kind::filledBox)) {
        EXPECT_EQ(op.pen, solidPen(1, colour::lightGrey));
        cleared.emplace_back(op.from, op.to);
    }
    ASSERT_EQ(cleared.size(), 100U);
    EXPECT_EQ(cleared.front(), (std::pair{Point{147, 73}, Point{172, 83}})) << "skip 0";
    EXPECT_EQ(cleared.back(), (std::pair{Point{507, 343}, Point{532, 353}})) << "skip 99";
    for (const SkipCell& cell : sevenCells) {
        EXPECT_NE(
            std::find(cleared.begin(), cleared.end(), std::pair{cell.clearFrom, cell.clearTo}),
            cleared.end())
            << cell.name;
    }
    EXPECT_TRUE(redraw.opsOfKind(DrawOp::Kind::line).empty());
    EXPECT_TRUE(redraw.opsOfKind(DrawOp::Kind::box).empty());
}

TEST(SkippingHabit, SinceFirstDrawCaptionShowsTheDrawCountInYellow) {
    TestApp t;
    t.press(cmdLaunchSkippingHabit);
    t.press(cmdPeriodMenuLast);
    EXPECT_EQ(t.shared().selectedPeriod, sinceFirstDrawPeriod);
    const RecordingSurface& redraw = t.windows.redraws.at(&t.app->topWindow());
    const auto count = redraw.textAt({200, 7});
    ASSERT_TRUE(count);
    EXPECT_EQ(count->text, "231");
    EXPECT_EQ(count->colour, colour::yellow);
    EXPECT_EQ(redraw.textAt({240, 7})->text, "  Draws since February 4, 1995");
    EXPECT_EQ(redraw.textAt({240, 7})->colour, colour::blue);
}

// The exported figures: a row per number, the skips of each length over the past 2 years.
TEST(SkippingHabitFigures, AreTheSkipsOfEveryNumber) {
    const DrawHistory h = loadInitialDrawHistory();
    const auto rows = csvOfShape(skippingHabitCsv(h), {"number,skip_0,skip_1", 33, 101});
    EXPECT_EQ(rows[0].back(), "skip_99_or_more");
    for (const int n : {1, 7, 33}) {
        SCOPED_TRACE(n);
        const SkipCounts skips = countSkips(h.drawArchive(), n, 208);
        for (int g = 0; g < skipCells; ++g) {
            ASSERT_EQ(rows[static_cast<std::size_t>(n)][static_cast<std::size_t>(1 + g)],
                      std::to_string(skips[static_cast<std::size_t>(g)]))
                << "skip " << g;
        }
    }
}

}  // namespace
}  // namespace duzor
