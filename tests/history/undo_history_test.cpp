// Undo and redo of committed changes: each kind of step puts every table back exactly,
// steps undo in reverse order and redo forward, and a step is refused on a history that
// is not in the state it expects.
#include "history/undo_history.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../support/fixtures.h"

namespace duzor {
namespace {

void expectSameHistory(const DrawHistory& actual, const DrawHistory& expected) {
    ASSERT_EQ(actual.drawCount(), expected.drawCount());
    EXPECT_TRUE(std::equal(actual.drawArchive().begin(), actual.drawArchive().end(),
                           expected.drawArchive().begin()));
    EXPECT_EQ(actual.recentRing(), expected.recentRing());
    EXPECT_EQ(actual.ringHead(), expected.ringHead());
    EXPECT_EQ(actual.ringWraps(), expected.ringWraps());
    EXPECT_EQ(actual.twoYearTable(), expected.twoYearTable());
}

// Commits `draw` to `row` as the app does: the step first, then the commit.
void commitRecorded(DrawHistory& history, UndoHistory& undo, int row, const Draw& draw) {
    if (auto step = commitStep(history, row, draw)) {
        history.commit(row, draw);
        undo.record(std::move(*step));
    }
}

TEST(UndoHistory, EachKindOfStepUndoesAndRedoesExactly) {
    struct Row {
        const char* name;
        DrawHistory start;
        std::function<void(DrawHistory&, UndoHistory&)> change;
    };
    const std::vector<Row> rows{
        {"a corrected draw", loadInitialDrawHistory(),
         [](DrawHistory& h, UndoHistory& u) {
             commitRecorded(h, u, 100, drawOf({1, 2, 3, 4, 5, 6}));
         }},
        {"an appended draw", loadInitialDrawHistory(),
         [](DrawHistory& h, UndoHistory& u) {
             commitRecorded(h, u, spareRow, drawOf({7, 8, 9, 10, 11, 12}));
         }},
        {"an appended draw that wraps the ring", plainHistory(2 * ringSlots),
         [](DrawHistory& h, UndoHistory& u) {
             commitRecorded(h, u, spareRow, drawOf({7, 8, 9, 10, 11, 12}));
         }},
        {"an import of three draws", loadInitialDrawHistory(),
         [](DrawHistory& h, UndoHistory& u) {
             const std::vector<Draw> draws{drawOf({1, 2, 3, 4, 5, 6}), drawOf({2, 3, 4, 5, 6, 7}),
                                           drawOf({3, 4, 5, 6, 7, 8})};
             HistoryStep step = appendStep(h, draws);
             for (const Draw& d : draws) {
                 h.commit(spareRow, d);
             }
             u.record(std::move(step));
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DrawHistory history = row.start;
        UndoHistory undo;
        row.change(history, undo);
        const DrawHistory changed = history;
        ASSERT_TRUE(undo.canUndo());
        ASSERT_NE(undo.undo(history), nullptr);
        expectSameHistory(history, row.start);
        EXPECT_FALSE(undo.canUndo());
        ASSERT_TRUE(undo.canRedo());
        ASSERT_NE(undo.redo(history), nullptr);
        expectSameHistory(history, changed);
        EXPECT_FALSE(undo.canRedo());
    }
}

TEST(UndoHistory, StepsUndoInReverseAndRedoForward) {
    const DrawHistory initial = loadInitialDrawHistory();
    DrawHistory history = initial;
    UndoHistory undo;
    std::vector<DrawHistory> states{history};
    commitRecorded(history, undo, 208, drawOf({1, 2, 3, 4, 5, 6}));  // draw 230
    states.push_back(history);
    commitRecorded(history, undo, spareRow, drawOf({7, 8, 9, 10, 11, 12}));  // draw 231
    states.push_back(history);
    // Draw 230 is row 207 now; correcting it again stacks a second step on the same draw.
    commitRecorded(history, undo, 207, drawOf({13, 14, 15, 16, 17, 18}));
    states.push_back(history);

    for (int k = 2; k >= 0; --k) {
        ASSERT_NE(undo.undo(history), nullptr);
        expectSameHistory(history, states[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(undo.undo(history), nullptr);
    for (int k = 1; k <= 3; ++k) {
        ASSERT_NE(undo.redo(history), nullptr);
        expectSameHistory(history, states[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(undo.redo(history), nullptr);

    // A new change after an undo drops what was undone.
    undo.undo(history);
    commitRecorded(history, undo, 1, drawOf({20, 21, 22, 23, 24, 25}));
    EXPECT_FALSE(undo.canRedo());
    undo.undo(history);
    expectSameHistory(history, states[2]);
}

TEST(UndoHistory, ACommitThatChangesNothingIsNoStep) {
    const DrawHistory history = loadInitialDrawHistory();
    const Draw held = history.twoYearTable()[208];  // 3, 7, 9, 12, 13, 31
    EXPECT_FALSE(commitStep(history, 208, held));
    // The same numbers in another stored order are a change of the stored order.
    const auto reordered = commitStep(history, 208, drawOf({31, 13, 12, 9, 7, 3}));
    ASSERT_TRUE(reordered);
    EXPECT_EQ(*reordered, (HistoryStep{230, {held}, {drawOf({31, 13, 12, 9, 7, 3})}}));
}

TEST(UndoHistory, AStepIsRefusedOnAHistoryInAnotherState) {
    const DrawHistory initial = loadInitialDrawHistory();
    DrawHistory history = initial;
    const HistoryStep correction = *commitStep(history, 208, drawOf({1, 2, 3, 4, 5, 6}));
    const HistoryStep append = appendStep(history, {drawOf({1, 2, 3, 4, 5, 6})});
    EXPECT_THROW(revertStep(history, correction), std::logic_error);
    EXPECT_THROW(revertStep(history, append), std::logic_error);
    history.commit(spareRow, drawOf({4, 5, 6, 7, 8, 9}));
    EXPECT_THROW(applyStep(history, append), std::logic_error);
    EXPECT_THROW(revertStep(history, append), std::logic_error);  // other numbers appended
    EXPECT_EQ(history.drawCount(), 232);
    EXPECT_EQ(history.drawArchive()[231], drawOf({4, 5, 6, 7, 8, 9}));
}

TEST(UndoHistory, ACorrectionOlderThanTheTableIsRevertedInTheArchive) {
    // A step on draw 0 (not in the two-year table) still reverts in every table.
    const DrawHistory initial = loadInitialDrawHistory();
    DrawHistory history = initial;
    const HistoryStep step{0, {initial.drawArchive()[0]}, {drawOf({1, 2, 3, 4, 5, 6})}};
    applyStep(history, step);
    EXPECT_EQ(history.drawArchive()[0], drawOf({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(history.twoYearTable(), initial.twoYearTable());
    revertStep(history, step);
    expectSameHistory(history, initial);
}

}  // namespace
}  // namespace duzor
