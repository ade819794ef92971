// The keeping of the history in one run: commits, undo, redo and imports, the draws not
// yet saved, and the reload that applies them again to a data file another program
// changed.
#include "app/history_session.h"

#include <algorithm>

#include "history/draw_dates.h"
#include "history/history_file.h"

namespace duzor {
namespace {

// Only a count of 1 takes the singular, so 0 gives "0 draws", which the reload message can show
// when nothing was applied again.
std::string drawsText(int count) {
    return count == 1 ? "1 draw" : std::to_string(count) + " draws";
}

// The separator goes before every number but the first, so none trails: six numbers give five
// separators.
std::string numbersText(const Draw& draw, char between) {
    std::string text;
    for (const std::uint8_t n : draw.numbers) {
        if (!text.empty()) {
            text += between;
        }
        // to_string is needed because adding a uint8_t to a string would append the character with
        // that code, not its digits.
        text += std::to_string(n);
    }
    return text;
}

// "commit draw 231 1997-04-23 1,2,3,4,5,6"; "-" for a draw that is gone.
std::string reportLine(std::string_view what, const UnsavedDraws::Change& change) {
    return std::string(what) + " draw " + std::to_string(change.drawIndex) + " " +
           isoDateOfDraw(change.drawIndex) + " " +
           (change.after ? numbersText(*change.after, ',') : std::string("-"));
}

// The words of the draws' questions and messages.
KeptWords drawWords() {
    return {"draw",
            "draws",
            "Draw",
            "Draws",
            "the whole history",
            "The draw history could not be saved.",
            "Save the Draw History As",
            " (a draw that the other program changed as well keeps its numbers)",
            "The draws entered stay in memory; saving is tried again at the next commit and "
            "when the program ends.",
            "The draws entered stay in memory; when the program ends, it offers to save them "
            "to another file."};
}

}  // namespace

HistorySession::HistorySession(DrawHistory history, SessionUser& user)
    : history_(std::move(history)), user_(user), kept_(*this, user, drawWords()) {}

// The keeper holds a plain pointer to this session and would report to a destroyed object. It
// therefore has to outlive the session or be detached first with setHistoryKeeper(nullptr).
HistorySession::~HistorySession() {
    if (keeper_ != nullptr) {
        keeper_->setListener(nullptr);
    }
}

void HistorySession::setHistoryKeeper(HistoryKeeper* keeper) {
    keeper_ = keeper;
    if (keeper_ != nullptr) {
        keeper_->setListener(&kept_);
    }
}

// Replaces the whole history and notes every draw that differs as unsaved; draws beyond the end of
// a shorter new history are noted as removed.
void HistorySession::adoptHistory(DrawHistory history) {
    // Copied because the assignment below replaces the archive these draws are compared from.
    const std::vector<Draw> was(history_.drawArchive().begin(), history_.drawArchive().end());
    history_ = std::move(history);
    // Has to come before noteChange, which queues a save of history_ as it stands then.
    history_.clearSpareRow();
    undo_ = UndoHistory{};  // its steps were made on the history let go
    noteChange(0, was, history_.drawArchive());
    user_.historyChanged();
}

void HistorySession::queueSave(std::uint64_t generation) {
    keeper_->save(generation, history_);
}

void HistorySession::finishKeeperSaves() {
    keeper_->finishSaves();
}

Expected<void, std::string> HistorySession::saveCopy(const std::string& path) {
    return keeper_->saveCopy(path, history_);
}

Expected<std::string, std::string> HistorySession::writeRecovery(std::uint64_t generation) {
    return keeper_->writeRecovery(generation, history_);
}

std::string HistorySession::fileName() const {
    return keeper_->dataFileName();
}

void HistorySession::markSaved(std::uint64_t generation) {
    if (saveReport_) {
        for (const auto& change : unsaved_.changes()) {
            if (change.generation <= generation) {
                saveReport_(reportLine("saved", change));
            }
        }
    }
    unsaved_.markSaved(generation);
}

void HistorySession::reloadChangedFile() {
    const Expected<DrawHistory, std::string> reloaded = keeper_->reload();
    if (!reloaded) {
        user_.showMessage("The draw history file cannot be read again: " + reloaded.error() +
                          "\n\nYour draws stay in memory.");
        return;
    }
    const UnsavedDraws::Reapplied merged = unsaved_.reapply(*reloaded);
    const std::vector<Draw> file(reloaded->drawArchive().begin(), reloaded->drawArchive().end());
    history_ = merged.history;
    unsaved_.clear();
    undo_ = UndoHistory{};  // its steps were made on the history the file no longer holds
    kept_.startAfresh();
    if (merged.applied.empty()) {
        kept_.fileIsCurrent();  // nothing to save: the file is the history now
        if (historyObserver_) {
            historyObserver_();
        }
    } else {
        noteChange(0, file, history_.drawArchive());
    }
    user_.historyChanged();
    std::string text = "The draw history was read again from " + keeper_->dataFileName() +
                       ": it holds " + drawsText(history_.drawCount()) + ". " +
                       drawsText(static_cast<int>(merged.applied.size())) +
                       " of yours applied to it again.";
    if (!merged.clashes.empty()) {
        text +=
            "\n\nThe other program wrote these draws differently, and its numbers are "
            "kept; enter yours again where they are right:";
        // Appended piece by piece: a literal + a temporary makes GCC 12 at -O3 warn of an
        // overlapping copy (-Wrestrict, a known false alarm).
        for (const auto& clash : merged.clashes) {
            text.append("\n").append(drawDateText(clash.drawIndex)).append(": ");
            if (clash.after) {
                text.append("yours were ").append(numbersText(*clash.after, ' '));
            } else {
                text.append("you had removed it");
            }
        }
    }
    user_.showMessage(text);
}

CommitKind HistorySession::commit(int row, const Draw& draw) {
    std::optional<HistoryStep> step = commitStep(history_, row, draw);
    const CommitKind kind = history_.commit(row, draw);
    if (step) {
        noteChange(step->firstDraw, step->before, step->after);
        undo_.record(std::move(*step));
    } else {
        kept_.queueSave();  // the same numbers again: still a save (the one tried again, maybe)
    }
    return kind;
}

void HistorySession::noteChange(int firstDraw, std::span<const Draw> was,
                                std::span<const Draw> now) {
    const std::uint64_t generation = kept_.beginChange();
    for (std::size_t k = 0; k < std::max(was.size(), now.size()); ++k) {
        const UnsavedDraws::Change change{
            firstDraw + static_cast<int>(k),
            k < was.size() ? std::optional<Draw>(was[k]) : std::nullopt,
            k < now.size() ? std::optional<Draw>(now[k]) : std::nullopt, generation};
        if (change.before == change.after) {
            continue;
        }
        unsaved_.record(change.generation, change.drawIndex, change.before, change.after);
        if (saveReport_) {
            saveReport_(reportLine("commit", change));
        }
    }
    // The write and its sync run off this thread; the result comes back later.
    kept_.queueSave();
    if (historyObserver_) {
        historyObserver_();
    }
}

bool HistorySession::undoChange() {
    const HistoryStep* step = undo_.undo(history_);
    if (step == nullptr) {
        return false;
    }
    // An undo is a new change with the sides swapped, not a return to an old generation: the file
    // may already hold what is undone, so it needs a save of its own.
    noteChange(step->firstDraw, step->after, step->before);
    user_.historyChanged();
    return true;
}

bool HistorySession::redoChange() {
    const HistoryStep* step = undo_.redo(history_);
    if (step == nullptr) {
        return false;
    }
    noteChange(step->firstDraw, step->before, step->after);
    user_.historyChanged();
    return true;
}

// Adds all draws as one step, so a single undo removes them; an empty import or one that would
// pass maxDrawCount changes nothing.
bool HistorySession::importDraws(const DrawImport& import) {
    const auto added = static_cast<int>(import.newDraws.size());
    if (added == 0 || history_.drawCount() + added > maxDrawCount) {
        return false;
    }
    // Built before the draws are appended, from the history as it was.
    HistoryStep step = appendStep(history_, import.newDraws);
    appendImport(history_, import);
    noteChange(step.firstDraw, step.before, step.after);
    undo_.record(std::move(step));
    user_.historyChanged();
    return true;
}

}  // namespace duzor
