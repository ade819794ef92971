// The Enter New Data screen: the press area and grid, the toggle, the slots and the
// validity line, and the commit of an old and of a new draw through the state-7 screen.
#include "archive/draw_entry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "../support/fixtures.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// The grid cell of each number: its navy box, where its number text starts and the
// corners of the red mark a chosen number gets.
struct EntryCell {
    const char* name;
    Point boxFrom;
    Point boxTo;
    Point textAt;
    Point markFrom;
    Point markTo;
};

// clang-format off
const std::array<EntryCell, 33> entryCells{{
    {"number 1", {82, 141}, {119, 176}, {93, 151}, {88, 146}, {114, 172}},
    {"number 2", {82, 180}, {119, 215}, {93, 190}, {88, 185}, {114, 211}},
    {"number 3", {82, 219}, {119, 254}, {93, 229}, {88, 224}, {114, 250}},
    {"number 4", {82, 258}, {119, 293}, {93, 268}, {88, 263}, {114, 289}},
    {"number 5", {82, 297}, {119, 332}, {93, 307}, {88, 302}, {114, 328}},
    {"number 6", {82, 336}, {119, 371}, {93, 346}, {88, 341}, {114, 367}},
    {"number 7", {82, 375}, {119, 410}, {93, 385}, {88, 380}, {114, 406}},
    {"number 8", {123, 141}, {160, 176}, {134, 151}, {129, 146}, {155, 172}},
    {"number 9", {123, 180}, {160, 215}, {134, 190}, {129, 185}, {155, 211}},
    {"number 10", {123, 219}, {160, 254}, {134, 229}, {129, 224}, {155, 250}},
    {"number 11", {123, 258}, {160, 293}, {134, 268}, {129, 263}, {155, 289}},
    {"number 12", {123, 297}, {160, 332}, {134, 307}, {129, 302}, {155, 328}},
    {"number 13", {123, 336}, {160, 371}, {134, 346}, {129, 341}, {155, 367}},
    {"number 14", {123, 375}, {160, 410}, {134, 385}, {129, 380}, {155, 406}},
    {"number 15", {164, 141}, {201, 176}, {175, 151}, {170, 146}, {196, 172}},
    {"number 16", {164, 180}, {201, 215}, {175, 190}, {170, 185}, {196, 211}},
    {"number 17", {164, 219}, {201, 254}, {175, 229}, {170, 224}, {196, 250}},
    {"number 18", {164, 258}, {201, 293}, {175, 268}, {170, 263}, {196, 289}},
    {"number 19", {164, 297}, {201, 332}, {175, 307}, {170, 302}, {196, 328}},
    {"number 20", {164, 336}, {201, 371}, {175, 346}, {170, 341}, {196, 367}},
    {"number 21", {164, 375}, {201, 410}, {175, 385}, {170, 380}, {196, 406}},
    {"number 22", {205, 141}, {242, 176}, {216, 151}, {211, 146}, {237, 172}},
    {"number 23", {205, 180}, {242, 215}, {216, 190}, {211, 185}, {237, 211}},
    {"number 24", {205, 219}, {242, 254}, {216, 229}, {211, 224}, {237, 250}},
    {"number 25", {205, 258}, {242, 293}, {216, 268}, {211, 263}, {237, 289}},
    {"number 26", {205, 297}, {242, 332}, {216, 307}, {211, 302}, {237, 328}},
    {"number 27", {205, 336}, {242, 371}, {216, 346}, {211, 341}, {237, 367}},
    {"number 28", {205, 375}, {242, 410}, {216, 385}, {211, 380}, {237, 406}},
    {"number 29", {246, 141}, {283, 176}, {257, 151}, {252, 146}, {278, 172}},
    {"number 30", {246, 180}, {283, 215}, {257, 190}, {252, 185}, {278, 211}},
    {"number 31", {246, 219}, {283, 254}, {257, 229}, {252, 224}, {278, 250}},
    {"number 32", {246, 258}, {283, 293}, {257, 268}, {252, 263}, {278, 289}},
    {"number 33", {246, 297}, {283, 332}, {257, 307}, {252, 302}, {278, 328}},
}};
// clang-format on

const EntryCell& cellOf(int v) {
    return entryCells.at(static_cast<std::size_t>(v - 1));
}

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
    // Clicks the middle of the mark of v.
    void clickNumber(int v) {
        const EntryCell& cell = cellOf(v);
        click((cell.markFrom.x + cell.markTo.x) / 2, (cell.markFrom.y + cell.markTo.y) / 2);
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
        return toggleEntryNumber(slots, cellOf(v).markFrom.x, cellOf(v).markFrom.y);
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
    struct Slot {
        const char* name;
        Point at;
        const char* text;
    };
    const Slot slots[] = {{"slot 1", {52, 77}, " 10 "},  {"slot 2", {100, 77}, "  7 "},
                          {"slot 3", {148, 77}, " 21 "}, {"slot 4", {196, 77}, "  8 "},
                          {"slot 5", {244, 77}, " 30 "}, {"slot 6", {292, 77}, " 15 "}};
    for (const Slot& slot : slots) {
        const DrawOp text = shown.textAt(slot.at).value_or(DrawOp{});
        EXPECT_EQ(text.text, slot.text) << slot.name;
        EXPECT_EQ(text.colour, colour::blue) << slot.name;
    }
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

// Every number in its navy cell box with its text, and a red mark on each chosen one;
// the two empty cells under 33 get no box.
TEST(DrawEntryScreen, EveryNumberInItsCell) {
    EntryScreen e(entryFixture());  // 10 7 21 8 30 15
    const RecordingSurface s = e.t.paintTop();
    const std::vector<int> chosen{7, 8, 10, 15, 21, 30};
    auto boxesAt = [&s](Point from, Point to, int width) {
        std::vector<Rgb> colours;
        for (const DrawOp& op : s.opsOfKind(DrawOp::Kind::box)) {
            if (op.from == from && op.to == to && op.pen.width == width) {
                colours.push_back(op.pen.colour);
            }
        }
        return colours;
    };
    for (int v = 1; v <= 33; ++v) {
        const EntryCell& cell = cellOf(v);
        SCOPED_TRACE(cell.name);
        EXPECT_EQ(boxesAt(cell.boxFrom, cell.boxTo, 3), std::vector<Rgb>{colour::navy});
        const DrawOp text = s.textAt(cell.textAt).value_or(DrawOp{});
        EXPECT_EQ(text.text, (v < 10 ? " " : "") + std::to_string(v));
        EXPECT_EQ(text.colour, colour::navy);
        const bool isChosen = std::find(chosen.begin(), chosen.end(), v) != chosen.end();
        EXPECT_EQ(boxesAt(cell.markFrom, cell.markTo, 4),
                  isChosen ? std::vector<Rgb>{colour::red} : std::vector<Rgb>{});
    }
    EXPECT_EQ(boxesIn(s, colour::navy, 3).size(), 33u) << "no box for the empty cells";
    EXPECT_EQ(boxesIn(s, colour::red, 4).size(), 6u) << "no mark elsewhere";
}

TEST(DrawEntryScreen, AClickRedrawsSlotsMarkAndLineAtOnce) {
    EntryScreen e(entryFixture());
    e.clickNumber(7);
    const RecordingSurface& redraw = e.lastRedraw();
    const std::vector<DrawOp> erased = boxesIn(redraw, colour::lightGrey, 4);
    ASSERT_EQ(erased.size(), 1u);
    EXPECT_EQ(erased[0].from, cellOf(7).markFrom);
    EXPECT_EQ(erased[0].to, cellOf(7).markTo);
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
