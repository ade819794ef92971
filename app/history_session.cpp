// The keeping of the history in one run: commits, undo, redo and imports, the saves and
// their results, a data file changed by another program, and every way the program ends
// with the draws saved, kept in a recovery file or knowingly let go.
#include "app/history_session.h"

#include <algorithm>

#include "history/draw_dates.h"
#include "history/history_file.h"

namespace duzor {
namespace {

std::string drawsText(int count) {
    return count == 1 ? "1 draw" : std::to_string(count) + " draws";
}

std::string numbersText(const Draw& draw, char between) {
    std::string text;
    for (const std::uint8_t n : draw.numbers) {
        if (!text.empty()) {
            text += between;
        }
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

// One line for standard error: the sentences of a message without its line breaks.
std::string oneLine(std::string text) {
    std::string line;
    for (const char c : text) {
        if (c == '\n') {
            if (!line.empty() && line.back() != ' ') {
                line += ' ';
            }
        } else {
            line += c;
        }
    }
    return line;
}

}  // namespace

HistorySession::HistorySession(DrawHistory history, SessionUser& user)
    : history_(std::move(history)), user_(user) {}

HistorySession::~HistorySession() {
    if (keeper_ != nullptr) {
        keeper_->setListener(nullptr);
    }
}

void HistorySession::setHistoryKeeper(HistoryKeeper* keeper) {
    keeper_ = keeper;
    if (keeper_ != nullptr) {
        keeper_->setListener(this);
    }
}

void HistorySession::adoptHistory(DrawHistory history) {
    const std::vector<Draw> was(history_.drawArchive().begin(), history_.drawArchive().end());
    history_ = std::move(history);
    history_.clearSpareRow();
    undo_ = UndoHistory{};  // its steps were made on the history let go
    noteChange(0, was, history_.drawArchive());
    user_.historyChanged();
}

bool HistorySession::settleForEnd(EndReason reason) {
    ending_ = true;
    unattended_ = reason != EndReason::user;
    if (keeper_ == nullptr) {
        return true;
    }
    keeper_->finishSaves();
    if (!unsaved_.empty() && lastFailure_) {
        // Tried once more, as the message of the failed save promised.
        queueSave();
        keeper_->finishSaves();
    }
    const bool copied = copiedGeneration_ == generation_;
    if (!unsaved_.empty() && !unattended_ && !copied && !askBeforeEnding()) {
        ending_ = false;  // the user closed the question: the program runs on
        return false;
    }
    // A signal during the question's Save As comes once the copy is written: it holds them.
    if (!unsaved_.empty() && unattended_ && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
    return true;
}

void HistorySession::keepForLostDisplay() {
    if (keeper_ != nullptr && !unsaved_.empty() && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
}

bool HistorySession::endUnattended() {
    if (unattended_) {
        return false;
    }
    unattended_ = true;
    return true;
}

Expected<void, std::string> HistorySession::finishSaves() {
    if (keeper_ != nullptr) {
        keeper_->finishSaves();
    }
    if (unsaved_.empty()) {
        return {};
    }
    return Unexpected(lastFailure_ ? lastFailure_->why
                                   : std::string("The draw history could not be saved."));
}

void HistorySession::leaveEvent() {
    --eventDepth_;
    if (eventDepth_ == 0 && changedFilePending_ && !resolvingConflict_ && !ending_) {
        resolveChangedFile();
    }
}

void HistorySession::saveForSession() {
    if (keeper_ == nullptr || ending_) {
        return;
    }
    quiet_ = true;
    keeper_->finishSaves();
    if (!unsaved_.empty() && lastFailure_) {
        queueSave();
        keeper_->finishSaves();
    }
    if (!unsaved_.empty() && copiedGeneration_ != generation_) {
        keepInRecoveryFile();
    }
    quiet_ = false;
}

bool HistorySession::askBeforeEnding() {
    while (!unsaved_.empty()) {
        const int count = unsaved_.count();
        const std::string why =
            lastFailure_ ? lastFailure_->why : "The draw history could not be saved.";
        const std::string text =
            why + "\n\n" + drawsText(count) + " entered or changed in this session " +
            (count == 1 ? "is" : "are") +
            " not saved. Try to save again, save the whole history to another file, or "
            "end the program without " +
            (count == 1 ? "it" : "them") + "?";
        const int choice =
            user_.askChoice(text,
                            {"Retry", "Save As\u2026",
                             count == 1 ? std::string("Discard 1 Draw")
                                        : "Discard " + std::to_string(count) + " Draws"},
                            0);
        if (unattended_) {
            return true;  // a signal came meanwhile: the recovery file keeps the draws
        }
        if (choice == 0) {
            queueSave();
            keeper_->finishSaves();
        } else if (choice == 1) {
            if (saveElsewhere() || unattended_) {
                return true;
            }
        } else if (choice == 2) {
            return true;
        } else {
            return false;
        }
    }
    return true;
}

bool HistorySession::saveElsewhere() {
    const std::string path =
        user_.chooseSaveFile("Save the Draw History As", keeper_->dataFileName());
    if (path.empty() || unattended_) {
        return false;
    }
    if (const Expected<void, std::string> copied = keeper_->saveCopy(path, history_); !copied) {
        user_.showMessage(copied.error());
        return false;
    }
    copiedGeneration_ = generation_;
    return true;
}

void HistorySession::keepInRecoveryFile() {
    const std::string why =
        lastFailure_ ? lastFailure_->why : "The draw history could not be saved.";
    const std::string lost = drawsText(unsaved_.count());
    const Expected<std::string, std::string> recovery =
        keeper_->writeRecovery(generation_, history_);
    user_.tellWithoutWindow(
        oneLine(!recovery ? why + " The " + lost + " not saved could not be kept either: " +
                                recovery.error() + "; they are lost."
                          : why + " The " + lost + " not saved are kept in " + *recovery +
                                "; the next start offers to take them back."));
}

void HistorySession::queueSave() {
    if (keeper_ != nullptr) {
        keeper_->save(generation_, history_);
    }
}

void HistorySession::historySaved(const SaveResult& result) {
    if (result.generation < firstCurrentGeneration_) {
        return;  // a save from before the file was read again: the reload has seen its effect
    }
    if (result.saved) {
        if (saveReport_) {
            for (const auto& change : unsaved_.changes()) {
                if (change.generation <= result.generation) {
                    saveReport_(reportLine("saved", change));
                }
            }
        }
        unsaved_.markSaved(result.generation);
        lastFailure_.reset();
        if (!result.saved->notice.empty() && !ending_ && !quiet_) {
            showSaveMessage(result.saved->notice);
        }
        return;
    }
    const SaveFailure& failure = result.saved.error();
    lastFailure_ = failure;
    if (ending_ || quiet_) {
        return;  // the end (or the session's save) deals with it
    }
    if (failure.changedByOther) {
        changedFilePending_ = true;
        if (eventDepth_ == 0 && !resolvingConflict_) {
            resolveChangedFile();
        }
        return;
    }
    showSaveMessage(failure.why +
                    (failure.retryable
                         ? "\n\nThe draws entered stay in memory; saving is tried again at "
                           "the next commit and when the program ends."
                         : "\n\nThe draws entered stay in memory; when the program ends, it "
                           "offers to save them to another file."));
}

void HistorySession::showSaveMessage(const std::string& text) {
    // One at a time: a result that comes while the last one is shown tells the same.
    if (showingSaveMessage_) {
        return;
    }
    showingSaveMessage_ = true;
    user_.showMessage(text);
    showingSaveMessage_ = false;
}

void HistorySession::resolveChangedFile() {
    changedFilePending_ = false;
    if (!lastFailure_ || !lastFailure_->changedByOther || unsaved_.empty()) {
        return;  // settled meanwhile
    }
    resolvingConflict_ = true;
    const int count = unsaved_.count();
    const std::string text =
        lastFailure_->why + "\n\nReload the file and apply your " + drawsText(count) +
        " not saved to it again (a draw that the other program changed as well keeps its "
        "numbers), or save the whole history to another file?";
    const int choice = user_.askChoice(text, {"Reload", "Save As\u2026", "Not Now"}, 0);
    if (!ending_) {
        if (choice == 0) {
            reloadChangedFile();
        } else if (choice == 1) {
            saveElsewhere();
        }
    }
    resolvingConflict_ = false;
}

void HistorySession::reloadChangedFile() {
    keeper_->finishSaves();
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
    lastFailure_.reset();
    changedFilePending_ = false;
    undo_ = UndoHistory{};  // its steps were made on the history the file no longer holds
    firstCurrentGeneration_ = generation_ + 1;
    if (merged.applied.empty()) {
        ++generation_;  // nothing to save: the file is the history now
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
        queueSave();  // the same numbers again: still a save (the one tried again, maybe)
    }
    return kind;
}

void HistorySession::noteChange(int firstDraw, std::span<const Draw> was,
                                std::span<const Draw> now) {
    ++generation_;
    for (std::size_t k = 0; k < std::max(was.size(), now.size()); ++k) {
        const UnsavedDraws::Change change{
            firstDraw + static_cast<int>(k),
            k < was.size() ? std::optional<Draw>(was[k]) : std::nullopt,
            k < now.size() ? std::optional<Draw>(now[k]) : std::nullopt, generation_};
        if (change.before == change.after) {
            continue;
        }
        unsaved_.record(change.generation, change.drawIndex, change.before, change.after);
        if (saveReport_) {
            saveReport_(reportLine("commit", change));
        }
    }
    // The write and its sync run off this thread; the result comes back later.
    queueSave();
    if (historyObserver_) {
        historyObserver_();
    }
}

bool HistorySession::undoChange() {
    const HistoryStep* step = undo_.undo(history_);
    if (step == nullptr) {
        return false;
    }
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

bool HistorySession::importDraws(const DrawImport& import) {
    const auto added = static_cast<int>(import.newDraws.size());
    if (added == 0 || history_.drawCount() + added > maxDrawCount) {
        return false;
    }
    HistoryStep step = appendStep(history_, import.newDraws);
    appendImport(history_, import);
    noteChange(step.firstDraw, step.before, step.after);
    undo_.record(std::move(step));
    user_.historyChanged();
    return true;
}

}  // namespace duzor
