#pragma once
// The undo and redo of committed changes to the draw history, for every change since the
// program started. A step is one commit (a corrected draw with its old and new numbers,
// or one appended draw) or one import of several draws; undoing it puts the history
// back as it was before, redoing it makes the change again.

#include <optional>
#include <vector>

#include "history/draw_history.h"

namespace duzor {

struct HistoryStep {
    int firstDraw = 0;         // the draw index where the step starts
    std::vector<Draw> before;  // the draws from there before the step (none for an append)
    std::vector<Draw> after;   // the draws from there after it
    bool isAppend() const { return before.empty(); }
    friend bool operator==(const HistoryStep&, const HistoryStep&) = default;
};

/// The step that committing `draw` to two-year-table row `row` (1..209) of `history` will
/// make; nothing when it would change nothing (the same numbers in the same order).
std::optional<HistoryStep> commitStep(const DrawHistory& history, int row, const Draw& draw);

/// The step of appending `draws` after the last draw of `history`.
HistoryStep appendStep(const DrawHistory& history, std::vector<Draw> draws);

/// Makes `step` on a history as it was before the step, or reverts it on a history as it
/// was after it. Throws std::logic_error, leaving the history unchanged, when the
/// history is not in that state.
void applyStep(DrawHistory& history, const HistoryStep& step);
void revertStep(DrawHistory& history, const HistoryStep& step);

class UndoHistory {
  public:
    /// Records a step just made; steps undone before it can no longer be redone.
    void record(HistoryStep step);
    bool canUndo() const { return !done_.empty(); }
    bool canRedo() const { return !undone_.empty(); }
    /// Reverts the last step made on `history` and returns it; nullptr when there is none.
    const HistoryStep* undo(DrawHistory& history);
    /// Makes the last step undone again and returns it; nullptr when there is none.
    const HistoryStep* redo(DrawHistory& history);

  private:
    std::vector<HistoryStep> done_;
    std::vector<HistoryStep> undone_;
};

}  // namespace duzor
