// Patterns: the click rule on the number bands, the marks of the map, the indicated number.
#include "analyses/patterns.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

struct ClickCase {
    const char* name;
    int y;
    int indicated;  // testedNumber after the click and after a repaint; 5 before it
    bool redrawn;
};

void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

class PatternsClick : public ::testing::TestWithParam<ClickCase> {};

TEST_P(PatternsClick, IndicatesTheNumberOfTheBand) {
    const ClickCase& c = GetParam();
    TestApp t;
    t.press(cmdLaunchPatterns);
    t.shared().testedNumber = 5;
    t.app->leftButtonDown(t.app->topWindow(), {321, c.y});
    EXPECT_EQ(t.shared().testedNumber, c.indicated);
    EXPECT_EQ(t.windows.redrawCount, c.redrawn ? 1 : 0);
    if (c.redrawn) {
        const RecordingSurface& redraw = t.windows.redraws.at(&t.app->topWindow());
        EXPECT_EQ(redraw.textAt({604, 5})->text, indicatedNumberText(c.indicated));
    }
    const RecordingSurface s = t.paintTop();
    EXPECT_EQ(t.shared().testedNumber, c.indicated);
    EXPECT_EQ(s.textAt({604, 5})->text, indicatedNumberText(c.indicated));
}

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
        for (const char k : std::to_string(number) + (number < 4 ? "\n" : "")) {
            t.app->keyTyped(t.app->topWindow(), k);
        }
        EXPECT_EQ(t.shared().testedNumber, number);
        EXPECT_EQ(t.windows.redraws.at(&t.app->topWindow()).textAt({604, 5})->text,
                  indicatedNumberText(number));
    }
}

TEST(Patterns, IndicatedNumberText) {
    EXPECT_EQ(indicatedNumberText(7), " 7 ");
    EXPECT_EQ(indicatedNumberText(23), "23 ");
}

// Every column carries the six numbers of its draw, the indicated one yellow.
TEST(Patterns, SixMarksPerColumnOneYellowWhereTheDrawHoldsTheNumber) {
    TestApp t;
    t.press(cmdLaunchPatterns);
    t.shared().testedNumber = 7;
    const RecordingSurface s = t.paintTop();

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
    ASSERT_EQ(marksByColumn.size(), 208U);
    const TwoYearTable& table = t.app->history().twoYearTable();
    int columnsWithSeven = 0;
    for (int row = 1; row <= tableRows; ++row) {
        const Draw& draw = table[static_cast<std::size_t>(row)];
        std::multiset<int> expected;
        for (int j = 1; j <= numbersPerDraw; ++j) {
            expected.insert(10 * draw.number(j) + 28);
        }
        const int x = 3 * row + 5;
        EXPECT_EQ(marksByColumn[x], expected) << row;
        EXPECT_EQ(yellowByColumn[x], draw.contains(7) ? 1 : 0) << row;
        columnsWithSeven += draw.contains(7) ? 1 : 0;
    }
    EXPECT_GT(columnsWithSeven, 0);
    EXPECT_FALSE(s.drawsOutsideClientArea());
}

}  // namespace
}  // namespace duzor
