// The undo and redo of committed changes to the draw history.
#include "history/undo_history.h"

#include <algorithm>
#include <stdexcept>

namespace duzor {

// Describes changes to the history as steps holding the draws before and after, and moves a
// history along them in both directions. commitStep and appendStep only build a step, applyStep
// makes it, and UndoHistory::record stores one already made. Undo and redo then pass steps between
// two stacks. Before anything changes, the history is compared with what the step expects, so a
// step that does not fit throws and leaves it as it was.
std::optional<HistoryStep> commitStep(const DrawHistory& history, int row, const Draw& draw) {
    if (row == spareRow) {
        return appendStep(history, {draw});
    }
    const int index = history.drawIndexOfRow(row);
    const Draw& old = history.drawArchive()[static_cast<std::size_t>(index)];
    if (old == draw) {
        return std::nullopt;
    }
    return HistoryStep{index, {old}, {draw}};
}

HistoryStep appendStep(const DrawHistory& history, std::vector<Draw> draws) {
    // The empty list of earlier draws is what marks the step as an append, and the current count
    // is the index its first draw will get.
    return HistoryStep{history.drawCount(), {}, std::move(draws)};
}

namespace {

// True when the draws from `first` on are `draws`, and for `wholeTail` the last ones.
bool holds(const DrawHistory& history, int first, const std::vector<Draw>& draws, bool wholeTail) {
    const auto archive = history.drawArchive();
    const std::size_t end = static_cast<std::size_t>(first) + draws.size();
    // Without the wholeTail test, reverting an append would also cut off draws added after it.
    if (first < 0 || end > archive.size() || (wholeTail && end != archive.size())) {
        return false;
    }
    return std::equal(draws.begin(), draws.end(), archive.begin() + first);
}

// Puts `draws` in place of the same number of draws from `first` on, each as the commit
// of a changed old draw while it is among the last 208, by rebuilding the tables
// otherwise.
void replaceDraws(DrawHistory& history, int first, const std::vector<Draw>& draws) {
    // With draw 22 at row 0, draw 30 is row 8 and can be committed in place, while draw 22 gives 0
    // and needs the rebuild. Testing the first row is enough, as the others follow it.
    const int firstRow = first - history.drawIndexOfRow(0);
    if (firstRow >= 1) {
        for (std::size_t k = 0; k < draws.size(); ++k) {
            history.commit(firstRow + static_cast<int>(k), draws[k]);
        }
        return;
    }
    std::vector<Draw> archive(history.drawArchive().begin(), history.drawArchive().end());
    // Overwrites without growing the archive, so callers must have checked with holds() that the
    // range lies inside it.
    std::copy(draws.begin(), draws.end(), archive.begin() + first);
    history = loadDrawHistory(recordsOfArchive(archive));
}

void notInState(const char* what) {
    throw std::logic_error(std::string("undo history: the history is not as it was ") + what +
                           " the step");
}

}  // namespace

void applyStep(DrawHistory& history, const HistoryStep& step) {
    // Work goes on in a copy, so an exception halfway through several commits leaves the caller's
    // history untouched.
    DrawHistory next = history;
    if (step.isAppend()) {
        if (next.drawCount() != step.firstDraw) {
            notInState("before");
        }
        for (const Draw& draw : step.after) {
            next.commit(spareRow, draw);
        }
    } else {
        // Draws are replaced one for one, so lists of different length cannot be applied.
        if (step.before.size() != step.after.size() ||
            !holds(next, step.firstDraw, step.before, false)) {
            notInState("before");
        }
        replaceDraws(next, step.firstDraw, step.after);
    }
    history = std::move(next);
}

void revertStep(DrawHistory& history, const HistoryStep& step) {
    if (!holds(history, step.firstDraw, step.after, step.isAppend())) {
        notInState("after");
    }
    if (step.isAppend()) {
        const auto archive = history.drawArchive();
        // Keeps only the draws in front of the step: one that starts at draw 231 leaves draws 0 to
        // 230.
        history = loadDrawHistory(
            recordsOfArchive(archive.first(static_cast<std::size_t>(step.firstDraw))));
        return;
    }
    if (step.before.size() != step.after.size()) {
        notInState("after");
    }
    DrawHistory next = history;
    replaceDraws(next, step.firstDraw, step.before);
    history = std::move(next);
}

void UndoHistory::record(HistoryStep step) {
    done_.push_back(std::move(step));
    undone_.clear();
}

const HistoryStep* UndoHistory::undo(DrawHistory& history) {
    if (done_.empty()) {
        return nullptr;
    }
    // Runs before the stacks are touched, so if it throws, the step stays undoable. The returned
    // pointer refers into undone_ and holds only until that vector next changes.
    revertStep(history, done_.back());
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return &undone_.back();
}

const HistoryStep* UndoHistory::redo(DrawHistory& history) {
    if (undone_.empty()) {
        return nullptr;
    }
    // Mirrors undo: the step changes stacks only once it has been applied.
    applyStep(history, undone_.back());
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return &done_.back();
}

}  // namespace duzor
