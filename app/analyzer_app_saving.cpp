// The application object's keeping of the history: commits, undo, redo and imports, the
// saves and their results, a data file changed by another program, and every way the
// program ends with the draws saved, kept in a recovery file or knowingly let go.
#include "app/analyzer_app.h"

#include <algorithm>

#include "archive/date_panel.h"
#include "history/draw_dates.h"
#include "history/history_file.h"

namespace duzor {
namespace {

constexpr std::string_view messageTitle = "Duzor 6/33 Analyzer";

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

void AnalyzerApp::setHistoryKeeper(HistoryKeeper* keeper) {
    keeper_ = keeper;
    if (keeper_ != nullptr) {
        keeper_->setListener(this);
    }
}

void AnalyzerApp::adoptHistory(DrawHistory history) {
    const std::vector<Draw> was(history_.drawArchive().begin(), history_.drawArchive().end());
    history_ = std::move(history);
    history_.clearSpareRow();
    undo_ = UndoHistory{};  // its steps were made on the history let go
    noteChange(0, was, history_.drawArchive());
    followHistory();
}

void AnalyzerApp::endProgram(EndReason reason) {
    if (ended_) {
        return;
    }
    if (ending_) {
        if (reason == EndReason::lostDisplay) {
            // The display went while the exit question was open: the process ends from
            // within the platform, the question never returns, no window can be touched.
            ended_ = true;
            if (keeper_ != nullptr && !unsaved_.empty() && copiedGeneration_ != generation_) {
                keepInRecoveryFile();
            }
            return;
        }
        // A signal while the exit question is open: nobody is asked any more, and the
        // modal loops end so that the end can go on.
        if (reason != EndReason::user && !unattended_) {
            unattended_ = true;
            windowSystem_.endProgram();
        }
        return;
    }
    ending_ = true;
    unattended_ = reason != EndReason::user;
    if (keeper_ != nullptr) {
        keeper_->finishSaves();
        if (!unsaved_.empty() && lastFailure_) {
            // Tried once more, as the message of the failed save promised.
            queueSave();
            keeper_->finishSaves();
        }
        const bool copied = copiedGeneration_ == generation_;
        if (!unsaved_.empty() && !unattended_ && !copied && !askBeforeEnding()) {
            ending_ = false;  // the user closed the question: the program runs on
            return;
        }
        if (!unsaved_.empty() && unattended_ && !copied) {
            keepInRecoveryFile();
        }
    }
    ended_ = true;
    if (reason == EndReason::lostDisplay) {
        return;  // the process ends from within the platform; no window can be touched
    }
    // Windows whose handlers are running (a modal loop broken by a signal) are closed
    // later, by the destructor.
    if (reason == EndReason::user || eventDepth_ == 0) {
        closeAllWindows();
    }
    windowSystem_.endProgram();
}

void AnalyzerApp::saveForSession() {
    if (keeper_ == nullptr || ending_ || ended_) {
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

bool AnalyzerApp::askBeforeEnding() {
    while (!unsaved_.empty()) {
        const int count = unsaved_.count();
        const std::string why = lastFailure_ && lastFailure_->error
                                    ? *lastFailure_->error
                                    : "The draw history could not be saved.";
        const std::string text =
            why + "\n\n" + drawsText(count) + " entered or changed in this session " +
            (count == 1 ? "is" : "are") +
            " not saved. Try to save again, save the whole history to another file, or "
            "end the program without " +
            (count == 1 ? "it" : "them") + "?";
        const int choice =
            windowSystem_.askChoice(topWindow(), messageTitle, text,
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

bool AnalyzerApp::saveElsewhere() {
    const std::string path = windowSystem_.chooseSaveFile(topWindow(), "Save the Draw History As",
                                                          keeper_->dataFileName());
    if (path.empty() || unattended_) {
        return false;
    }
    if (const auto error = keeper_->saveCopy(path, history_)) {
        windowSystem_.showMessage(topWindow(), messageTitle, *error);
        return false;
    }
    copiedGeneration_ = generation_;
    return true;
}

void AnalyzerApp::keepInRecoveryFile() {
    const std::string why = lastFailure_ && lastFailure_->error
                                ? *lastFailure_->error
                                : "The draw history could not be saved.";
    const std::string lost = drawsText(unsaved_.count());
    const auto recovery = keeper_->writeRecovery(generation_, history_);
    windowSystem_.tellWithoutWindow(
        oneLine(recovery.error ? why + " The " + lost + " not saved could not be kept either: " +
                                     *recovery.error + "; they are lost."
                               : why + " The " + lost + " not saved are kept in " + recovery.path +
                                     "; the next start offers to take them back."));
}

void AnalyzerApp::queueSave() {
    if (keeper_ != nullptr) {
        keeper_->save(generation_, history_);
    }
}

void AnalyzerApp::historySaved(const SaveResult& result) {
    if (result.generation < firstCurrentGeneration_) {
        return;  // a save from before the file was read again: the reload has seen its effect
    }
    if (!result.error) {
        if (saveReport_) {
            for (const auto& change : unsaved_.changes()) {
                if (change.generation <= result.generation) {
                    saveReport_(reportLine("saved", change));
                }
            }
        }
        unsaved_.markSaved(result.generation);
        lastFailure_.reset();
        if (!result.notice.empty() && !ending_ && !quiet_) {
            showSaveMessage(result.notice);
        }
        return;
    }
    lastFailure_ = result;
    if (ending_ || quiet_ || ended_) {
        return;  // the end (or the session's save) deals with it
    }
    if (result.changedByOther) {
        changedFilePending_ = true;
        if (eventDepth_ == 0 && !resolvingConflict_) {
            resolveChangedFile();
        }
        return;
    }
    showSaveMessage(*result.error +
                    (result.retryable
                         ? "\n\nThe draws entered stay in memory; saving is tried again at "
                           "the next commit and when the program ends."
                         : "\n\nThe draws entered stay in memory; when the program ends, it "
                           "offers to save them to another file."));
}

void AnalyzerApp::showSaveMessage(const std::string& text) {
    // One at a time: a result that comes while the last one is shown tells the same.
    if (showingSaveMessage_ || windows_.empty()) {
        return;
    }
    showingSaveMessage_ = true;
    windowSystem_.showMessage(topWindow(), messageTitle, text);
    showingSaveMessage_ = false;
}

void AnalyzerApp::resolveChangedFile() {
    changedFilePending_ = false;
    if (!lastFailure_ || !lastFailure_->changedByOther || unsaved_.empty() || windows_.empty()) {
        return;  // settled meanwhile
    }
    resolvingConflict_ = true;
    const int count = unsaved_.count();
    const std::string text =
        *lastFailure_->error + "\n\nReload the file and apply your " + drawsText(count) +
        " not saved to it again (a draw that the other program changed as well keeps its "
        "numbers), or save the whole history to another file?";
    const int choice = windowSystem_.askChoice(topWindow(), messageTitle, text,
                                               {"Reload", "Save As\u2026", "Not Now"}, 0);
    if (!ending_ && !ended_) {
        if (choice == 0) {
            reloadChangedFile();
        } else if (choice == 1) {
            saveElsewhere();
        }
    }
    resolvingConflict_ = false;
}

void AnalyzerApp::reloadChangedFile() {
    keeper_->finishSaves();
    HistoryKeeper::Reloaded reloaded = keeper_->reload();
    if (!reloaded.history) {
        windowSystem_.showMessage(topWindow(), messageTitle,
                                  "The draw history file cannot be read again: " + reloaded.error +
                                      "\n\nYour draws stay in memory.");
        return;
    }
    const UnsavedDraws::Reapplied merged = unsaved_.reapply(*reloaded.history);
    const std::vector<Draw> file(reloaded.history->drawArchive().begin(),
                                 reloaded.history->drawArchive().end());
    history_ = merged.history;
    unsaved_.clear();
    lastFailure_.reset();
    changedFilePending_ = false;
    undo_ = UndoHistory{};  // its steps were made on the history the file no longer holds
    firstCurrentGeneration_ = generation_ + 1;
    if (merged.applied.empty()) {
        ++generation_;  // nothing to save: the file is the history now
    } else {
        noteChange(0, file, history_.drawArchive());
    }
    followHistory();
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
    windowSystem_.showMessage(topWindow(), messageTitle, text);
}

bool AnalyzerApp::commitEntry(int row, const Draw& draw) {
    if (row == spareRow && history_.drawCount() >= maxDrawCount) {
        // The calendar cannot date a draw after December 30, 2099: refuse it rather
        // than let the store's check end the program.
        windowSystem_.showMessage(topWindow(), messageTitle,
                                  "The calendar ends with Wednesday December 30, 2099: no "
                                  "further draw can be entered.");
        return false;
    }
    std::optional<HistoryStep> step = commitStep(history_, row, draw);
    if (history_.commit(row, draw) == CommitKind::newDraw &&
        shared_.screenState == ScreenState::drawEntry) {
        // The entry date screen follows the grown history: the committed draw is now the
        // last entered one, and the next new-draw slot lies one ahead.
        shared_.entryEnd = history_.drawCount();
        shared_.entryRow = tableRows;
    }
    if (step) {
        noteChange(step->firstDraw, step->before, step->after);
        undo_.record(std::move(*step));
    } else {
        queueSave();  // the same numbers again: still a save (the one tried again, maybe)
    }
    return true;
}

void AnalyzerApp::noteChange(int firstDraw, std::span<const Draw> was, std::span<const Draw> now) {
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
}

bool AnalyzerApp::undoChange() {
    const HistoryStep* step = undo_.undo(history_);
    if (step == nullptr) {
        return false;
    }
    noteChange(step->firstDraw, step->after, step->before);
    followHistory();
    return true;
}

bool AnalyzerApp::redoChange() {
    const HistoryStep* step = undo_.redo(history_);
    if (step == nullptr) {
        return false;
    }
    noteChange(step->firstDraw, step->before, step->after);
    followHistory();
    return true;
}

bool AnalyzerApp::importDraws(const DrawImport& import) {
    const auto added = static_cast<int>(import.newDraws.size());
    if (added == 0 || history_.drawCount() + added > maxDrawCount) {
        return false;
    }
    HistoryStep step = appendStep(history_, import.newDraws);
    appendImport(history_, import);
    noteChange(step.firstDraw, step.before, step.after);
    undo_.record(std::move(step));
    followHistory();
    return true;
}

void AnalyzerApp::followHistory() {
    SharedState& s = shared_;
    const int count = history_.drawCount();
    switch (s.screenState) {
        case ScreenState::entryDate:
        case ScreenState::drawEntry:
            // The chosen draw stays chosen while the table holds it; the new-draw slot,
            // or a draw that is gone, becomes the slot of the next draw.
            s.selectedDraw = s.entryRow == spareRow
                                 ? count
                                 : std::clamp(s.selectedDraw, count - tableRows, count);
            s.entryEnd = count;
            s.entryRow = s.selectedDraw - count + spareRow;
            setDrawDateTexts(s);
            break;
        case ScreenState::frequencyChartDate:
        case ScreenState::trendGraphDate:
        case ScreenState::frequencyChart:
        case ScreenState::trendGraph:
            s.selectionEnd = count;
            s.selectedDraw = std::min(s.selectedDraw, count - 1);
            setDrawDateTexts(s);
            break;
        default:
            break;
    }
    for (const auto& window : windows_) {
        window->historyChanged();
        windowSystem_.requestRepaint(*window, wholeClientArea);
    }
}

}  // namespace duzor
