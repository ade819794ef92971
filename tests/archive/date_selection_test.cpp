// The date selection screens: the panel they open on, and the panel redrawn at once as
// the user walks through the history.
#include "archive/date_selection.h"

#include <gtest/gtest.h>

#include "../support/fixtures.h"
#include "archive/date_panel.h"
#include "calendar_reading.h"
#include "history/draw_dates.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

std::string selectionTextAt(const RecordingSurface& surface, Point at) {
    const auto op = surface.textAt(at);
    return op ? op->text : "<none>";
}

std::string trimmed(std::string text) {
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// What the panel shows: the date, the month, the red cell and the first number.
struct PanelView {
    std::string date;
    std::string month;
    std::vector<std::string> red;  // the names of the cells boxed in red
    std::string firstNumber;
    friend bool operator==(const PanelView&, const PanelView&) = default;
};

std::ostream& operator<<(std::ostream& out, const PanelView& v) {
    out << v.date << " / " << v.month << " / red";
    for (const std::string& cell : v.red) {
        out << " " << cell;
    }
    return out << " / " << v.firstNumber;
}

PanelView viewOf(const RecordingSurface& surface) {
    return {trimmed(selectionTextAt(surface, {320, 96})),
            trimmed(selectionTextAt(surface, {82, 24})), redCells(surface),
            selectionTextAt(surface, {342, 168})};
}

RecordingSurface lastRedraw(TestApp& t) {
    return t.windows.redraws.at(&t.app->topWindow());
}

TEST(DateSelectionScreens, OpenOnTheirInitialDraw) {
    struct Case {
        int launcher;
        PanelView view;
    };
    // Draw 230 (3 7 9 12 13 31) is Saturday April 19, 1997; draw 0 (10 7 ...) February 4, 1995.
    const Case cases[] = {
        {cmdLaunchFrequencyChartDate,
         {"Saturday April 19, 1997", "April  1997", {"r3 q7"}, "  3 "}},
        {cmdLaunchEntryDate, {"Saturday April 19, 1997", "April  1997", {"r3 q7"}, "  3 "}},
        {cmdLaunchTrendGraphDate,
         {"Saturday February  4, 1995", "February  1995", {"r1 q7"}, " 10 "}},
    };
    for (const Case& c : cases) {
        TestApp t;
        t.press(c.launcher);
        const RecordingSurface s = t.paintTop();
        EXPECT_EQ(viewOf(s), c.view) << c.launcher;
        EXPECT_EQ(s.opsOfKind(DrawOp::Kind::box).front().from, (Point{1, 1})) << "frame first";
    }
}

TEST(DateSelectionScreens, RedBoxFollowsTheSelectionAcrossMonths) {
    TestApp t;
    t.press(cmdLaunchTrendGraphDate);
    t.paintTop();
    for (int i = 0; i < 6; ++i) {
        t.press(cmdDrawAhead);
    }
    EXPECT_EQ(viewOf(lastRedraw(t)),
              (PanelView{"Saturday February 25, 1995", "February  1995", {"r4 q7"}, " 17 "}));
    t.press(cmdDrawAhead);  // draw 7: the first of March, same weekday as February 1st
    const PanelView march = viewOf(lastRedraw(t));
    EXPECT_EQ(march.date, "Wednesday March  1, 1995");
    EXPECT_EQ(march.month, "March  1995");
    EXPECT_EQ(march.red, std::vector<std::string>{"r1 q4"});
    EXPECT_EQ(t.shared().drawDateCaption, "Wednesday March  1, 1995      (8 Draws)");
    t.press(cmdDrawBack);
    EXPECT_EQ(viewOf(lastRedraw(t)).red, std::vector<std::string>{"r4 q7"});
    EXPECT_EQ(selectionTextAt(lastRedraw(t), cellAt(5, 4).textAt), "     ")
        << "March's day 29 is overwritten";
}

TEST(DateSelectionScreens, SelectionSurvivesTheScreenOpenedFromIt) {
    TestApp t;
    t.press(cmdLaunchFrequencyChartDate);
    t.press(cmdDrawBack);
    t.press(cmdOpenSecondLevel);
    t.press(cmdExitSecondLevel);
    EXPECT_EQ(viewOf(t.paintTop()).date, "Wednesday April 16, 1997");
}

// The new-draw slot shows the spare row's zeros, also when the date screen is repainted
// under the Enter New Data screen, where the archive holds no draw for it.
TEST(DateSelectionScreens, EntryPathShowsTheSpareRow) {
    TestApp t;
    t.press(cmdLaunchEntryDate);
    t.paintTop();
    t.press(cmdDrawAhead);
    const RecordingSurface redraw = lastRedraw(t);
    EXPECT_EQ(trimmed(selectionTextAt(redraw, {320, 96})), "Wednesday April 23, 1997");
    for (const int x : {342, 390, 438, 486, 534, 582}) {
        EXPECT_EQ(selectionTextAt(redraw, {x, 168}), "  0 ") << "number at x " << x;
    }

    t.press(cmdOpenSecondLevel);
    ASSERT_EQ(t.shared().screenState, ScreenState::drawEntry);
    AnalyzerWindow& dateScreen = *t.app->openWindows().at(1);
    RecordingSurface repaint;
    t.app->paint(dateScreen, repaint);
    EXPECT_EQ(selectionTextAt(repaint, {342, 168}), "  0 ");
    EXPECT_EQ(selectionTextAt(repaint, {350, 276}), "Please use Calendar to Select the Date");
    EXPECT_EQ(t.shared().drawDateText, "Wednesday April 23, 1997");
}

}  // namespace
}  // namespace duzor
