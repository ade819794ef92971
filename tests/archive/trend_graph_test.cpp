// The Trend Graph: the walk, its span and end draw, and what the screen shows.
#include "archive/trend_graph.h"

#include <gtest/gtest.h>

#include "../support/csv_rows.h"
#include "../support/fixtures.h"
#include "history/history_file.h"
#include "history/number_text.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Computes walks from small built histories, then opens the graph through its date screen and
// compares the recorded drawing. A walk starts at (7, 220) and moves one pixel right and one down
// for each draw, and a draw holding the tested number also lifts it by 5.5. Six of 33 numbers are
// drawn, so a hit is due once in 5.5 draws and a number drawn at that rate stays near the base
// line. The end bound is exclusive, and a walk covers at most 600 draws.
const Draw hit = drawOf({7, 8, 9, 10, 11, 12});  // holds the tested number 7
constexpr int tested = 7;

// Hit, miss, hit: the exact heights are 215.5, 216.5 and 212, drawn at 215, 216 and 212. The
// fourth point shows that the exact height is carried on: going on from the drawn 216 would give
// 211.5 and land on 211.
TEST(TrendWalk, StartsAtTheBaseLineAndTruncatesHalfPixels) {
    const DrawHistory h = plainHistory(231, {{0, hit}, {2, hit}});
    const auto walk = trendWalk(h.drawArchive(), tested, 0, 231);
    ASSERT_GE(walk.size(), 4u);
    EXPECT_EQ(std::vector<Point>(walk.begin(), walk.begin() + 4),
              (std::vector<Point>{{7, 220}, {8, 215}, {9, 216}, {10, 212}}));
}

// Above the window the heights turn negative: -0.5 is drawn at 0, not at -1.
TEST(TrendWalk, TruncatesTowardZeroAboveTheWindow) {
    // Every draw is a hit here, a net 4.5 pixels up each time: 220 - 4.5 * 48 = 4, then -0.5, then
    // -5. The index into the walk is the number of draws taken, since point 0 is the start.
    const DrawHistory h = plainHistory(208);  // every draw holds number 1
    const auto walk = trendWalk(h.drawArchive(), 1, 0, 208);
    EXPECT_EQ(walk[48], (Point{55, 4}));
    EXPECT_EQ(walk[49], (Point{56, 0}));
    EXPECT_EQ(walk[50], (Point{57, -5}));
}

// Every point is trunc(220 + m - 5.5 h) after m draws with h hits: no drift accumulates.
TEST(TrendWalk, WholeHistoryFollowsTheClosedForm) {
    std::vector<std::pair<int, Draw>> hits;
    // Hits on draws 0, 6, up to 222 make 38. The end is then 220 + 231 - 5.5 * 38 = 242, at x 7 +
    // 231 = 238.
    for (int i = 0; i < 228; i += 6) {
        hits.emplace_back(i, hit);
    }
    ASSERT_EQ(hits.size(), 38u);
    const DrawHistory h = plainHistory(231, hits);
    const auto walk = trendWalk(h.drawArchive(), tested, 0, 231);
    ASSERT_EQ(walk.size(), 232u);
    EXPECT_EQ(walk.back(), (Point{238, 242}));
    int hitsSoFar = 0;
    for (int m = 1; m <= 231; ++m) {
        // Point m lies after draw m - 1, so that draw's hit has to be added before the height is
        // worked out.
        hitsSoFar += h.drawArchive()[static_cast<std::size_t>(m - 1)].contains(tested) ? 1 : 0;
        const auto height = static_cast<int>(220 + m - 5.5 * hitsSoFar);
        EXPECT_EQ(walk[static_cast<std::size_t>(m)], (Point{7 + m, height})) << "after " << m;
    }
}

// The smallest range, draw 230 alone, still gives two points: the start and one step. 33 is not
// among the numbers of that draw, so it shows the plain miss, one pixel down.
TEST(TrendWalk, SingleDraw) {
    const DrawHistory h = plainHistory(231, {{230, hit}});
    EXPECT_EQ(trendWalk(h.drawArchive(), tested, 230, 231),
              (std::vector<Point>{{7, 220}, {8, 215}}));
    EXPECT_EQ(trendWalk(h.drawArchive(), 33, 230, 231), (std::vector<Point>{{7, 220}, {8, 221}}));
}

TEST(TrendWalk, StopsAfterSixHundredDraws) {
    const DrawHistory h = plainHistory(1000);
    // Both starts leave more than 600 draws, 1000 and 750, so both walks stop at the cap. No draw
    // holds the tested number, which puts the end at 220 + 600 = 820. The size is 601 because the
    // start point counts too.
    for (const int first : {0, 250}) {
        const auto walk = trendWalk(h.drawArchive(), tested, first, 1000);
        ASSERT_EQ(walk.size(), 601u) << first;
        EXPECT_EQ(walk.back(), (Point{607, 820})) << first;
    }
    // A bound past the stored draws stops at the last draw.
    EXPECT_EQ(trendWalk(h.drawArchive(), tested, 990, 1200).size(), 11u);
}

TEST(TrendSpan, TextAndLastDraw) {
    struct Case {
        int first;
        int end;
        const char* text;
        int last;
    };
    // The last draw is the smaller of end - 1 and first + 599: from 0 both 600 and 601 end at 599,
    // and from 100 the cap gives 699. The text counts the draws shown, not those asked for, and
    // has one space in the singular but two in the plural.
    const Case cases[] = {
        {230, 231, "1 Draw", 230},   {229, 231, "2  Draws", 230}, {0, 231, "231  Draws", 230},
        {0, 600, "600  Draws", 599}, {0, 601, "600  Draws", 599}, {100, 10948, "600  Draws", 699},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(trendSpanText(c.first, c.end), c.text) << c.first << ".." << c.end;
        EXPECT_EQ(trendLastDraw(c.first, c.end), c.last) << c.first << ".." << c.end;
    }
}

// Opens the graph from the state-8 screen after `moves` on it.
RecordingSurface paintGraph(TestApp& t, const std::vector<int>& moves) {
    t.press(cmdLaunchTrendGraphDate);
    for (const int command : moves) {
        t.press(command);
    }
    t.paintTop();  // the date screen is painted when it opens, leaving drawDateText
    t.press(cmdOpenSecondLevel);
    EXPECT_EQ(t.shared().screenState, ScreenState::trendGraph);
    return t.paintTop();
}

std::string graphTextAt(const RecordingSurface& surface, Point at) {
    const auto op = surface.textAt(at);
    return op ? op->text : "<none>";
}

TEST(TrendGraphScreen, DatesAndSpan) {
    struct Case {
        std::vector<int> moves;
        const char* span;
        const char* from;
        const char* to;
    };
    // Moving the start changes the span and the upper date, while the lower date stays on the last
    // draw. The spacing is part of the expected text: the lower date has two spaces after the
    // weekday, the upper one has one.
    const Case cases[] = {
        {{}, "231  Draws", "Saturday February  4, 1995", "Saturday  April 19, 1997"},
        {{cmdLastEnteredDraw}, "1 Draw", "Saturday April 19, 1997", "Saturday  April 19, 1997"},
    };
    for (const Case& c : cases) {
        TestApp t;
        const RecordingSurface s = paintGraph(t, c.moves);
        EXPECT_EQ(graphTextAt(s, {10, 5}), c.span);
        EXPECT_EQ(graphTextAt(s, {140, 5}), c.from);
        EXPECT_EQ(graphTextAt(s, {140, 20}), c.to);
        EXPECT_EQ(s.textAt({140, 20})->colour, colour::purple);
    }
}

TEST(TrendGraphScreen, LongHistoryEndsAtDrawSixHundred) {
    TestApp t(plainHistory(1000));
    const RecordingSurface s = paintGraph(t, {});
    EXPECT_EQ(graphTextAt(s, {10, 5}), "600  Draws");
    EXPECT_EQ(graphTextAt(s, {140, 20}), "Wednesday  November  1, 2000");  // draw 599
}

TEST(TrendGraphScreen, GridLabelsAndWalk) {
    TestApp t(plainHistory(231, {{0, drawOf({1, 2, 3, 4, 5, 9})}}));
    // Set before the graph is opened, so that the walk is drawn for 9, which only draw 0 holds in
    // this history.
    t.shared().testedNumber = 9;
    const RecordingSurface s = paintGraph(t, {});

    EXPECT_EQ(s.ops().front().kind, DrawOp::Kind::filledBox) << "frame first: nothing survives";
    EXPECT_EQ(graphTextAt(s, {610, 5}), " 9");
    // Each label starts 8 pixels above its level, and levels are 18 pixels apart: + 1 is at 220 -
    // 18 - 8 = 194 and - 9 at 220 + 162 - 8 = 374.
    EXPECT_EQ(graphTextAt(s, {624, 212}), "0");
    EXPECT_EQ(graphTextAt(s, {613, 194}), "+ 1");
    EXPECT_EQ(graphTextAt(s, {613, 50}), "+ 9");
    EXPECT_EQ(graphTextAt(s, {616, 230}), "- 1");
    EXPECT_EQ(graphTextAt(s, {616, 374}), "- 9");

    std::vector<int> dottedY;
    std::vector<DrawOp> walk;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        // The pen tells the two kinds of line apart: dotted yellow for the grid, solid red of
        // width 4 for the walk.
        if (op.pen == dottedPen(colour::yellow)) {
            dottedY.push_back(op.from.y);
        } else if (op.pen == solidPen(4, colour::red)) {
            walk.push_back(op);
        }
    }
    // Sorted so that the order in which the grid lines are drawn does not matter. The expected
    // list rises from 58 to 382 and leaves out 220, as the base line is not one of the dotted
    // lines.
    std::sort(dottedY.begin(), dottedY.end());
    std::vector<int> expectedY;
    for (int m = -9; m <= 9; ++m) {
        if (m != 0) {
            expectedY.push_back(220 + 18 * m);
        }
    }
    EXPECT_EQ(dottedY, expectedY);

    // One segment for each draw, so one fewer than the points of the walk.
    ASSERT_EQ(walk.size(), 231u);
    EXPECT_EQ(walk.front().from, (Point{7, 220}));
    EXPECT_EQ(walk.front().to, (Point{8, 215}));
    for (std::size_t i = 1; i < walk.size(); ++i) {
        ASSERT_EQ(walk[i].from, walk[i - 1].to) << "segment " << i << " joins the previous";
    }
    // One hit in 231 draws: 220 + 231 - 5.5 = 445.5, drawn at 445.
    EXPECT_EQ(walk.back().to, (Point{238, 445}));
}

// The exported figures: the walks of every number up to the last draw, 600 draws at most.
TEST(TrendGraphFigures, RunUpToTheLastDraw) {
    // 700 draws: the graph holds 600, so the walks start at draw 100.
    const DrawHistory h = plainHistory(700, {{650, drawOf({10, 11, 12, 13, 14, 15})}});
    ASSERT_EQ(trendExportFirstDraw(h), 100);
    const auto rows = csvOfShape(trendGraphCsv(h), {"draw_index,date,number_1,number_2", 600, 35});
    ASSERT_EQ(rows.size(), 601u);
    EXPECT_EQ(rows[1][0], "100");
    EXPECT_EQ(rows[600][0], "699");
    EXPECT_EQ(rows[600][1], isoDateOfDraw(699));
    for (const int n : {1, 10, 33}) {
        const std::vector<Point> walk = trendWalk(h.drawArchive(), n, 100, 700);
        for (const int k : {1, 550, 551, 600}) {
            const auto at = [](int i) { return static_cast<std::size_t>(i); };
            EXPECT_EQ(rows[at(k)][at(1 + n)], fixedText((220 - walk[at(k)].y) / 18.0, 2))
                << "number " << n << ", point " << k;
        }
    }
    // Number 16 is never drawn: one pixel down a draw, 600 pixels in all.
    EXPECT_EQ(rows[600][2 + 15], "-33.33");
    const DrawHistory builtIn = loadInitialDrawHistory();
    EXPECT_EQ(trendExportFirstDraw(builtIn), 0);
    csvOfShape(trendGraphCsv(builtIn), {"draw_index,date,number_1,number_2", 231, 35});
}

}  // namespace
}  // namespace duzor
