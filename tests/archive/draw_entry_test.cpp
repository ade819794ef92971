// The Enter New Data screen: the press area and grid, the toggle, the slots and the
// validity line, and the commit of an old and of a new draw through the state-7 screen.
#include "archive/draw_entry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// A history whose newest draw (row 208) is stored unsorted, as the first 171 draws are.
constexpr int fixtureCount = 300;
DrawHistory entryFixture() {
    return plainHistory(fixtureCount, {{fixtureCount - 1, drawOf({10, 7, 21, 8, 30, 15})},
                                       {fixtureCount - 2, drawOf({2, 9, 14, 20, 27, 33})}});
}

EntryNumbers slotsOf(std::initializer_list<int> numbers) {
    return drawOf(numbers).numbers;
}

// The app on the state-7 screen after `moves` (navigation buttons), then the entry
// screen opened on the selected row.
struct EntryScreen {
    explicit EntryScreen(DrawHistory history, std::initializer_list<int> moves = {})
        : t(std::move(history)) {
        t.press(cmdLaunchEntryDate);
        for (const int move : moves) {
            t.press(move);
        }
        t.press(cmdOpenSecondLevel);
    }
    DrawEntryWindow& window() { return dynamic_cast<DrawEntryWindow&>(t.app->topWindow()); }
    void click(int x, int y) { t.app->leftButtonDown(t.app->topWindow(), {x, y}); }
    // Clicks the middle of the grid cell of v.
    void clickNumber(int v) {
        const EntryMark mark = entryMarkOf(v);
        click((mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2);
    }
    const RecordingSurface& lastRedraw() { return t.windows.redraws.at(&t.app->topWindow()); }
    const DrawHistory& history() { return t.app->history(); }

    TestApp t;
};

std::vector<DrawOp> boxesIn(const RecordingSurface& s, Rgb colour, int width) {
    std::vector<DrawOp> boxes;
    for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::box)) {
        if (op.pen.colour == colour && op.pen.width == width) {
            boxes.push_back(op);
        }
    }
    return boxes;
}

TEST(DrawEntryPress, TheAreaAndTheGridCells) {
    struct Row {
        const char* name;
        int x, y;
        bool redraws;  // inside the press area
        int selects;   // the number chosen, 0 for none
    };
    const Row rows[] = {
        {"left edge x 83 is outside", 83, 200, false, 0},
        {"right edge x 283 is outside", 283, 200, false, 0},
        {"top edge y 142 is outside", 150, 142, false, 0},
        {"bottom edge y 411 is outside", 150, 411, false, 0},
        {"first point inside", 84, 143, true, 1},
        {"column 1 starts at x 120", 120, 143, true, 8},
        {"row 0 ends at y 178", 119, 178, true, 1},
        {"row 1 starts at y 179", 119, 179, true, 2},
        {"the gaps around a box belong to its cell", 162, 217, true, 16},
        {"33 in column 4, row 4", 250, 300, true, 33},
        {"empty cell under 33 (row 5)", 250, 340, true, 0},
        {"empty cell under 33 (row 6)", 282, 410, true, 0},
    };
    for (const Row& row : rows) {
        EntryScreen e(entryFixture(), {cmdDrawAhead});  // the spare row: six empty slots
        const int redrawsBefore = e.t.windows.redrawCount;
        e.click(row.x, row.y);
        EXPECT_EQ(e.t.shared().clickX, row.x) << row.name;
        EXPECT_EQ(e.t.shared().clickY, row.y) << row.name;
        EXPECT_EQ(e.t.windows.redrawCount - redrawsBefore, row.redraws ? 1 : 0) << row.name;
        const EntryNumbers expected =
            row.selects == 0 ? EntryNumbers{} : slotsOf({0, 0, 0, 0, 0, row.selects});
        EXPECT_EQ(e.window().entryNumbers(), expected) << row.name;
    }
}

TEST(DrawEntryToggle, DeselectSelectAndTheSeventhNumberRefused) {
    const EntryNumbers stored = slotsOf({10, 7, 21, 8, 30, 15});
    auto pressOn = [](const EntryNumbers& slots, int v) {
        const EntryMark m = entryMarkOf(v);
        return toggleEntryNumber(slots, m.from.x, m.from.y);
    };
    // Deselecting empties the slot, reports the mark to erase, and sorts: slot 1 empty.
    const EntryToggle out = pressOn(stored, 7);
    EXPECT_EQ(out.numbers, slotsOf({0, 8, 10, 15, 21, 30}));
    EXPECT_EQ(out.deselected, 7);
    // Selecting fills the first empty slot and sorts.
    const EntryToggle in = pressOn(out.numbers, 1);
    EXPECT_EQ(in.numbers, slotsOf({1, 8, 10, 15, 21, 30}));
    EXPECT_EQ(in.deselected, 0);
    // With six chosen a new number is refused; the first toggle still sorts the stored order.
    EXPECT_EQ(pressOn(in.numbers, 2).numbers, in.numbers);
    EXPECT_EQ(pressOn(stored, 2).numbers, slotsOf({7, 8, 10, 15, 21, 30}));
    // Off the numbers nothing changes, not even the order.
    EXPECT_EQ(toggleEntryNumber(stored, 250, 340).numbers, stored);
}

TEST(DrawEntryKeys, TypedNumbersToggleAsPressesOnTheirCells) {
    struct Row {
        const char* keys;
        std::initializer_list<int> chosen;  // ascending, without the empty slots
    };
    const Row rows[] = {
        {"17", {17}},
        {"33", {33}},
        {"1\n", {1}},
        {"9", {9}},  // no second digit can follow 4..9
        {"49", {4, 9}},
        {"0", {}},   // 0 starts no number
        {"34", {}},  // past 33: dropped
        {"3\x1b"
         "4",
         {4}},                             // Escape drops the pending 3
        {"1\b2\n", {2}},                   // so does Backspace
        {"\n\n5", {5}},                    // Enter with nothing pending does nothing
        {"1717", {}},                      // typed again: deselected
        {"45678910", {4, 5, 6, 7, 8, 9}},  // the seventh is refused
        {"1x2", {12}},                     // other keys leave a pending digit alone
    };
    for (const Row& row : rows) {
        EntryScreen e(entryFixture(), {cmdDrawAhead});  // six empty slots
        for (const char* k = row.keys; *k != '\0'; ++k) {
            e.t.app->keyTyped(e.t.app->topWindow(), *k);
        }
        EntryNumbers expected{};
        std::copy(row.chosen.begin(), row.chosen.end(),
                  expected.end() - static_cast<std::ptrdiff_t>(row.chosen.size()));
        EXPECT_EQ(e.window().entryNumbers(), expected) << row.keys;
    }
}

TEST(DrawEntryScreen, OpensOnTheStoredOrderOrOnEmptySlots) {
    EntryScreen old(entryFixture());
    EXPECT_EQ(old.window().entryNumbers(), slotsOf({10, 7, 21, 8, 30, 15}));
    const RecordingSurface shown = old.t.paintTop();
    EXPECT_FALSE(shown.drawsOutsideClientArea());
    for (int i = 1; i <= 6; ++i) {
        const auto slot = shown.textAt({48 * i + 4, 77});
        ASSERT_TRUE(slot) << "slot " << i;
        EXPECT_EQ(slot->colour, colour::blue);
    }
    EXPECT_EQ(shown.textAt({52, 77})->text, " 10 ");
    EXPECT_EQ(shown.textAt({100, 77})->text, "  7 ");
    EXPECT_EQ(boxesIn(shown, colour::red, 4).size(), 6u);
    EXPECT_EQ(boxesIn(shown, colour::navy, 3).size(), 33u);  // no box for the empty cells
    EXPECT_EQ(shown.textAt({257, 307})->text, "33");
    EXPECT_EQ(shown.texts().back(), "    Data is VALID and CAN be Saved   ");
    EXPECT_EQ(shown.textAt({62, 114})->colour, colour::blue);

    EntryScreen fresh(entryFixture(), {cmdDrawAhead});
    const RecordingSurface empty = fresh.t.paintTop();
    EXPECT_EQ(empty.textAt({52, 77})->text, "  0 ");
    EXPECT_TRUE(boxesIn(empty, colour::red, 4).empty());
    EXPECT_EQ(empty.textAt({65, 114})->text, "Data is INVALID and CAN'T be Saved");
    EXPECT_EQ(empty.textAt({65, 114})->colour, colour::red);
    EXPECT_EQ(empty.textAt({80, 33})->colour, colour::yellow);  // drawDateText
}

TEST(DrawEntryScreen, AClickRedrawsSlotsMarkAndLineAtOnce) {
    EntryScreen e(entryFixture());
    e.clickNumber(7);
    const RecordingSurface& redraw = e.lastRedraw();
    const std::vector<DrawOp> erased = boxesIn(redraw, colour::lightGrey, 4);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].from, entryMarkOf(7).from);
    EXPECT_EQ(erased[0].from, (Point{88, 380}));  // column 0, row 6
    EXPECT_EQ(boxesIn(redraw, colour::red, 4).size(), 5u);
    EXPECT_EQ(redraw.textAt({52, 77})->text, "  0 ");
    EXPECT_EQ(redraw.texts().back(), "Data is INVALID and CAN'T be Saved");
    // A repaint draws the state as it is and toggles nothing.
    e.t.paintTop();
    EXPECT_EQ(e.window().entryNumbers(), slotsOf({0, 8, 10, 15, 21, 30}));
}

TEST(DrawEntrySave, IgnoredWhileInvalidThenCommitsANewDraw) {
    EntryScreen e(entryFixture(), {cmdDrawAhead});
    const int selected = e.t.shared().selectedDraw;
    ASSERT_EQ(selected, fixtureCount);
    for (const int v : {33, 4, 17, 9, 25}) {
        e.clickNumber(v);
    }
    e.t.press(cmdSaveEntry);
    EXPECT_EQ(e.t.shared().screenState, ScreenState::drawEntry);
    EXPECT_EQ(e.history().drawCount(), fixtureCount);

    e.clickNumber(12);
    e.t.press(cmdSaveEntry);
    // Closed as "Exit without Saving" closes; the history holds the new draw, sorted as entered.
    ASSERT_EQ(e.t.shared().screenState, ScreenState::entryDate);
    EXPECT_EQ(e.t.windows.open.size(), 2u);
    const Draw entered = drawOf({4, 9, 12, 17, 25, 33});
    EXPECT_EQ(e.history().drawCount(), fixtureCount + 1);
    EXPECT_EQ(e.history().drawArchive().back(), entered);
    EXPECT_EQ(e.history().twoYearTable()[tableRows], entered);
    EXPECT_EQ(e.history().twoYearTable()[spareRow], Draw{});
    EXPECT_EQ(e.history().twoYearTable()[tableRows - 1], drawOf({10, 7, 21, 8, 30, 15}));
    // The open date screen follows the grown history: the selection stays on the new
    // draw, now row 208, and one ahead is the next new-draw slot.
    EXPECT_EQ(e.t.shared().entryEnd, fixtureCount + 1);
    EXPECT_EQ(e.t.shared().entryRow, tableRows);
    EXPECT_EQ(e.t.shared().selectedDraw, selected);
    e.t.press(cmdDrawAhead);
    EXPECT_EQ(e.t.shared().entryRow, spareRow);
    EXPECT_EQ(e.t.shared().selectedDraw, fixtureCount + 1);
    e.t.press(cmdDrawAhead);
    EXPECT_EQ(e.t.shared().selectedDraw, fixtureCount + 1);
    e.t.press(cmdOpenSecondLevel);
    EXPECT_EQ(e.window().entryNumbers(), EntryNumbers{});
    // Back on the committed draw, the entry screen loads what the history now holds.
    e.t.press(cmdExitSecondLevel);
    e.t.press(cmdDrawBack);
    e.t.press(cmdOpenSecondLevel);
    EXPECT_EQ(e.window().entryNumbers(), entered.numbers);
}

TEST(DrawEntrySave, ChangesAnOldDrawAndCountsFollow) {
    EntryScreen e(entryFixture(), {cmdDrawBack});  // row 207: 2, 9, 14, 20, 27, 33
    ASSERT_EQ(e.t.shared().entryRow, tableRows - 1);
    auto countOf = [&](int n) {
        const auto& table = e.history().twoYearTable();
        return std::count_if(table.begin() + 1, table.begin() + spareRow,
                             [n](const Draw& d) { return d.contains(n); });
    };
    const auto count14 = countOf(14);
    const auto count5 = countOf(5);
    e.clickNumber(14);
    e.clickNumber(16);
    e.t.press(cmdSaveEntry);
    ASSERT_EQ(e.t.shared().screenState, ScreenState::entryDate);
    const Draw changed = drawOf({2, 9, 16, 20, 27, 33});
    EXPECT_EQ(e.history().drawCount(), fixtureCount);
    EXPECT_EQ(e.history().drawArchive()[fixtureCount - 2], changed);
    EXPECT_EQ(e.history().twoYearTable()[tableRows - 1], changed);
    EXPECT_EQ(countOf(14), count14 - 1);
    EXPECT_EQ(countOf(5), count5);
    // An old draw leaves the bounds and the selection alone.
    EXPECT_EQ(e.t.shared().entryEnd, fixtureCount);
    EXPECT_EQ(e.t.shared().entryRow, tableRows - 1);
    EXPECT_EQ(e.t.shared().selectedDraw, fixtureCount - 2);
}

TEST(DrawEntrySave, ExitWithoutSavingDropsTheInput) {
    EntryScreen e(entryFixture());
    e.clickNumber(7);
    e.clickNumber(1);
    e.t.press(cmdExitSecondLevel);
    EXPECT_EQ(e.t.shared().screenState, ScreenState::entryDate);
    EXPECT_EQ(e.history().drawArchive().back(), drawOf({10, 7, 21, 8, 30, 15}));
    e.t.press(cmdOpenSecondLevel);
    EXPECT_EQ(e.window().entryNumbers(), slotsOf({10, 7, 21, 8, 30, 15}));
}

TEST(DrawEntrySave, NoDrawPastTheLastDatableOne) {
    EntryScreen e(plainHistory(maxDrawCount), {cmdDrawAhead});
    for (const int v : {1, 2, 3, 4, 5, 6}) {
        e.clickNumber(v);
    }
    e.t.press(cmdSaveEntry);
    EXPECT_EQ(e.history().drawCount(), maxDrawCount);
    EXPECT_EQ(e.t.windows.messages.size(), 1u);
    // The screen stays open with the numbers as typed.
    ASSERT_EQ(e.t.shared().screenState, ScreenState::drawEntry);
    EXPECT_EQ(e.window().entryNumbers(), slotsOf({1, 2, 3, 4, 5, 6}));
}

}  // namespace
}  // namespace duzor
