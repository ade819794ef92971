// What chance alone gives over the screens that invite a guess: hidden when a screen
// opens, shown and hidden again by E, and drawn where the screen's own scale puts it.
#include "analyses/chance_overlay.h"

#include <gtest/gtest.h>

#include "../app/shell_fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

std::vector<DrawOp> darkGreenTexts(const RecordingSurface& s) {
    std::vector<DrawOp> texts;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::text)) {
        if (op.colour == colour::darkGreen) {
            texts.push_back(op);
        }
    }
    return texts;
}

// Every operation of a paint in words, for comparing two paints.
std::vector<std::string> opsInWords(const RecordingSurface& s) {
    std::vector<std::string> words;
    for (const DrawOp& op : s.ops()) {
        words.push_back(std::to_string(static_cast<int>(op.kind)) + " " +
                        std::to_string(op.from.x) + "," + std::to_string(op.from.y) + " " +
                        std::to_string(op.to.x) + "," + std::to_string(op.to.y) + " " +
                        std::to_string(op.pen.width) + " " + std::to_string(op.colour.r) +
                        std::to_string(op.colour.g) + std::to_string(op.colour.b) + " " +
                        std::to_string(op.pen.colour.r) + std::to_string(op.pen.colour.g) +
                        std::to_string(op.pen.colour.b) + " " +
                        std::to_string(static_cast<int>(op.pen.style)) + " " + op.text);
    }
    return words;
}

void typeE(TestApp& t) {
    t.app->keyTyped(t.app->topWindow(), chanceOverlayKey);
}

TEST(ChanceOverlay, StartsHiddenAndEShowsAndHidesItOnEachScreen) {
    const ScreenState screens[] = {ScreenState::frequencyAnalyzer, ScreenState::overdueChart,
                                   ScreenState::skippingHabit, ScreenState::frequencyChart};
    for (const ScreenState state : screens) {
        SCOPED_TRACE(stateNumber(state));
        TestApp t;
        openScreen(t, state);
        const RecordingSurface before = t.paintTop();
        EXPECT_TRUE(darkGreenTexts(before).empty());

        t.windows.repaints.clear();
        typeE(t);
        ASSERT_EQ(t.windows.repaints.size(), 1U);
        EXPECT_EQ(t.windows.repaints[0].window, &t.app->topWindow());
        const RecordingSurface shown = t.paintTop();
        EXPECT_FALSE(darkGreenTexts(shown).empty());
        EXPECT_FALSE(shown.drawsOutsideClientArea());

        typeE(t);
        EXPECT_EQ(opsInWords(t.paintTop()), opsInWords(before))
            << "hidden again, the screen is as it was";
    }
    // A screen without the overlay takes no notice of E.
    TestApp t;
    openScreen(t, ScreenState::regressionAnalyzer);
    const RecordingSurface before = t.paintTop();
    typeE(t);
    EXPECT_EQ(opsInWords(t.paintTop()), opsInWords(before));
}

TEST(ChanceOverlay, TheBarChartsDrawTheExpectationAndBandOnTheirScale) {
    // The built-in history's past 2 years: counts 22..54, 10 pixels a count above 22.
    // Expected 37.82 (158 px), band 26.69 (46 px) to 48.94 (269 px).
    TestApp t;
    openScreen(t, ScreenState::frequencyAnalyzer);
    typeE(t);
    const RecordingSurface s = t.paintTop();
    std::vector<std::pair<int, Pen>> across;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::line)) {
        if (op.from.x == 41 && op.to.x == 630 && op.from.y == op.to.y) {
            across.push_back({op.from.y, op.pen});
        }
    }
    EXPECT_EQ(across, (std::vector<std::pair<int, Pen>>{{309, dottedPen(colour::blue)},
                                                        {86, dottedPen(colour::blue)},
                                                        {197, solidPen(1, colour::darkGreen)}}));
    EXPECT_EQ(s.textAt({50, 5})->text, "chance alone: 37.8, 2 sd 26.7 to 48.9");

    // A band edge below the chart's minimum is left out: 12 draws, expected 2.18, the
    // lower edge below 0.
    t.press(cmdPeriodButtonFirst + 4);
    int lines = 0;
    for (const DrawOp& op : t.paintTop().opsOfKind(DrawOp::Kind::line)) {
        lines += op.from.x == 41 && op.to.x == 630 && op.from.y == op.to.y ? 1 : 0;
    }
    EXPECT_EQ(lines, 2);
}

TEST(ChanceOverlay, TheSkippingTableShowsTheSkipsExpectedOfEachLength) {
    // Number 1 in each of 208 draws: 208 skips of 0. Fair draws give 208 * 6/33 = 37.8
    // skips of 0, 30.9 of 1, ... and 0.1 of 20.
    TestApp t(plainHistory(tableRows));
    openScreen(t, ScreenState::skippingHabit);
    typeE(t);
    RecordingSurface s = t.paintTop();
    EXPECT_EQ(s.textAt({147, 70})->text, " 38");
    EXPECT_EQ(s.textAt({187, 70})->text, " 31");
    EXPECT_EQ(s.textAt({147, 70})->colour, colour::darkGreen);
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::text)) {
        EXPECT_NE(op.colour, colour::purple) << op.text << ": no count beside the expectation";
    }
    // Another number redraws the table at once with its own skips' expectation: 7 never
    // came, one open skip, so 0.18 of a skip of 0 and below 0.05 from skips of 7 on.
    t.press(cmdNumberToTest(7));
    const RecordingSurface& redraw = t.windows.redraws.at(&t.app->topWindow());
    EXPECT_EQ(redraw.textAt({147, 70})->text, "0.2");
    EXPECT_EQ(redraw.textAt({387, 70})->text, "0.1");  // skips of 6: 0.055
    EXPECT_FALSE(redraw.textAt({427, 70}));
}

}  // namespace
}  // namespace duzor
