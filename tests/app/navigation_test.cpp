// Draw navigation on the date selection screens: the single steps stop at their bounds,
// the steps of 8 and the jump menus clamp to them, and every command redraws the panel at
// once with the private command 11115, also when the selection did not change.
#include <gtest/gtest.h>

#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

enum class Path { routed, handlerOnly };

struct NavigationCase {
    const char* name;
    ScreenState state;
    int start;  // selectedDraw on states 5 and 8, entryRow on state 7
    int command;
    int expected;  // as start
    bool redraws = true;
    Path path = Path::routed;  // handlerOnly: a command the screen does not offer
};

// The initial history has 231 draws: selectionEnd 231 on states 5 and 8, entryEnd 231 on
// state 7, where row r is draw 231 - 209 + r.
const NavigationCase cases[] = {
    {"1 Draw Ahead at the last draw changes nothing", ScreenState::frequencyChartDate, 230,
     cmdDrawAhead, 230},
    {"1 Draw Ahead before the last draw", ScreenState::frequencyChartDate, 229, cmdDrawAhead, 230},
    {"1 Draw Back at the first draw changes nothing", ScreenState::frequencyChartDate, 0,
     cmdDrawBack, 0},
    {"8 Draws Ahead at 225 clamps to 230", ScreenState::frequencyChartDate, 225, cmdEightDrawsAhead,
     230},
    {"8 Draws Ahead at 223 clamps to 230, not 231", ScreenState::frequencyChartDate, 223,
     cmdEightDrawsAhead, 230},
    {"8 Draws Ahead at 222 steps to 230", ScreenState::frequencyChartDate, 222, cmdEightDrawsAhead,
     230},
    {"8 Draws Ahead at 100", ScreenState::frequencyChartDate, 100, cmdEightDrawsAhead, 108},
    {"First Entered Draw", ScreenState::frequencyChartDate, 130, cmdFirstEnteredDraw, 0},
    {"Last Entered Draw", ScreenState::frequencyChartDate, 3, cmdLastEnteredDraw, 230},
    {"Go Forward 1000 from 0 clamps to 230", ScreenState::frequencyChartDate, 0,
     cmdGoForwardFirst + 3, 230},
    {"Go Forward 100 at 131 clamps to 230, not 231", ScreenState::frequencyChartDate, 131,
     cmdGoForwardFirst, 230},
    {"Go Forward 100 at 129", ScreenState::frequencyChartDate, 129, cmdGoForwardFirst, 229},
    {"Go Forward 200 at 30 clamps to 230", ScreenState::frequencyChartDate, 30,
     cmdGoForwardFirst + 1, 230},
    {"Go Back 100 at 99 clamps to 0", ScreenState::frequencyChartDate, 99, cmdGoBackFirst, 0},
    {"Go Back 100 at 100 gives 0", ScreenState::frequencyChartDate, 100, cmdGoBackFirst, 0},
    {"Go Back 100 at 101 gives 1", ScreenState::frequencyChartDate, 101, cmdGoBackFirst, 1},
    {"Go Back 200 at 230", ScreenState::frequencyChartDate, 230, cmdGoBackFirst + 1, 30},
    {"Go Back 500 at 230 clamps to 0", ScreenState::frequencyChartDate, 230, cmdGoBackFirst + 2, 0},

    {"8 Draws Back at 7 clamps to 0", ScreenState::trendGraphDate, 7, cmdEightDrawsBack, 0},
    {"8 Draws Back at 8 gives 0", ScreenState::trendGraphDate, 8, cmdEightDrawsBack, 0},
    {"8 Draws Back at 9 gives 1", ScreenState::trendGraphDate, 9, cmdEightDrawsBack, 1},
    {"1 Draw Ahead from the first draw", ScreenState::trendGraphDate, 0, cmdDrawAhead, 1},
    {"Go Forward 500 at 10 clamps to 230", ScreenState::trendGraphDate, 10, cmdGoForwardFirst + 2,
     230},
    {"Go Back 1000 at 230 clamps to 0", ScreenState::trendGraphDate, 230, cmdGoBackLast, 0},
    {"Last Entered Draw (state 8)", ScreenState::trendGraphDate, 0, cmdLastEnteredDraw, 230},

    {"1 Draw Back stops at row 1", ScreenState::entryDate, 1, cmdDrawBack, 1},
    {"1 Draw Back from row 2", ScreenState::entryDate, 2, cmdDrawBack, 1},
    {"1 Draw Ahead from row 208 reaches the spare row", ScreenState::entryDate, 208, cmdDrawAhead,
     209},
    {"1 Draw Ahead stops at row 209", ScreenState::entryDate, 209, cmdDrawAhead, 209},
    {"8 Draws Ahead from row 200", ScreenState::entryDate, 200, cmdEightDrawsAhead, 208},
    {"8 Draws Ahead from row 201 gives 209", ScreenState::entryDate, 201, cmdEightDrawsAhead, 209},
    {"8 Draws Ahead from row 202 clamps to 209", ScreenState::entryDate, 202, cmdEightDrawsAhead,
     209},
    {"8 Draws Back from row 10", ScreenState::entryDate, 10, cmdEightDrawsBack, 2},
    {"8 Draws Back from row 9 gives 1", ScreenState::entryDate, 9, cmdEightDrawsBack, 1},
    {"8 Draws Back from row 8 clamps to 1", ScreenState::entryDate, 8, cmdEightDrawsBack, 1},
    {"Last Entered Draw from the spare row gives row 208", ScreenState::entryDate, 209,
     cmdLastEnteredDraw, 208},
    {"Last Entered Draw from row 1 gives row 208", ScreenState::entryDate, 1, cmdLastEnteredDraw,
     208},
    // The entry screen has no "First Entered Draw" and no jump menus; their handlers do
    // nothing there, not even a redraw.
    {"no First Entered Draw on the entry screen", ScreenState::entryDate, 100, cmdFirstEnteredDraw,
     100, false, Path::handlerOnly},
    {"no Go Back on the entry screen", ScreenState::entryDate, 100, cmdGoBackFirst, 100, false,
     Path::handlerOnly},
    {"no Go Forward on the entry screen", ScreenState::entryDate, 100, cmdGoForwardLast, 100, false,
     Path::handlerOnly},
};

TEST(DrawNavigation, StepsStopAndJumpsClampAtTheBounds) {
    for (const NavigationCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestApp t;
        SpyScreen& screen = openSpy(t, c.state);
        SharedState& s = t.shared();
        const bool entry = c.state == ScreenState::entryDate;
        ASSERT_EQ(entry ? s.entryEnd : s.selectionEnd, 231);
        if (entry) {
            s.entryRow = c.start;
            s.selectedDraw = s.entryEnd - spareRow + c.start;
        } else {
            s.selectedDraw = c.start;
        }
        const std::size_t repaints = t.windows.repaints.size();

        if (c.path == Path::routed) {
            t.press(c.command);
        } else {
            t.app->sendCommand(screen, c.command);
        }

        if (entry) {
            EXPECT_EQ(s.entryRow, c.expected);
            EXPECT_EQ(s.selectedDraw, s.entryEnd - spareRow + c.expected);
            EXPECT_EQ(s.entryEnd, 231);
        } else {
            EXPECT_EQ(s.selectedDraw, c.expected);
            EXPECT_EQ(s.selectionEnd, 231);
        }
        EXPECT_EQ(screen.received,
                  c.redraws ? std::vector<int>{cmdRefreshDatePanel} : std::vector<int>{});
        EXPECT_EQ(t.windows.repaints.size(), repaints);
        EXPECT_EQ(s.screenState, c.state);
    }
}

// A history of exactly 208 draws: the state-7 rows still span the whole table, and on
// states 5 and 8 the bounds follow drawCount.
TEST(DrawNavigation, BoundsFollowTheDrawCountWhenTheScreenOpens) {
    TestApp t(plainHistory(208));
    openScreen(t, ScreenState::trendGraphDate);
    EXPECT_EQ(t.shared().selectionEnd, 208);
    t.press(cmdGoForwardLast);
    EXPECT_EQ(t.shared().selectedDraw, 207);
    t.press(cmdExit);

    openScreen(t, ScreenState::entryDate);
    EXPECT_EQ(t.shared().entryEnd, 208);
    EXPECT_EQ(t.shared().selectedDraw, 207);
    for (int i = 0; i < 30; ++i) {
        t.press(cmdEightDrawsBack);
    }
    EXPECT_EQ(t.shared().entryRow, 1);
    EXPECT_EQ(t.shared().selectedDraw, 0);  // the first draw of the history
}

}  // namespace
}  // namespace duzor
