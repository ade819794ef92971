#pragma once
// The keeping of the draw history in one run: commits, undo and redo, imports, the
// journal of draws not yet in the data file, the results of the saves, the reload after
// another program changed the file, and the ends of the program with every draw saved,
// kept in a recovery file or knowingly let go. The windows and the command-line options
// use the same session; it asks and tells the user only through its SessionUser.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/history_keeper.h"
#include "app/unsaved_draws.h"
#include "history/draw_import.h"
#include "history/undo_history.h"

namespace duzor {

// Whom the session asks and tells, and who follows its history: the windows of the
// program, or a command line that has none (it asks nothing and shows nothing).
class SessionUser {
  public:
    virtual ~SessionUser() = default;
    /// A modal message; nothing where no window can show it.
    virtual void showMessage(std::string_view text) = 0;
    /// A question with one button per choice; the one pressed, -1 when closed or when
    /// nobody can be asked.
    virtual int askChoice(std::string_view text, const std::vector<std::string>& choices,
                          int defaultChoice) = 0;
    /// A file to save to, starting at `suggested`; empty when cancelled or not asked.
    virtual std::string chooseSaveFile(std::string_view title, std::string_view suggested) = 0;
    /// One line where no window can tell it (standard error).
    virtual void tellWithoutWindow(std::string_view text) = 0;
    /// The history changed other than by a commit of the entry screen (undo, redo, an
    /// import, a reload, a history taken back): whatever shows it follows.
    virtual void historyChanged() = 0;
};

class HistorySession final : public SaveListener {
  public:
    HistorySession(DrawHistory history, SessionUser& user);
    ~HistorySession() override;
    HistorySession(const HistorySession&) = delete;
    HistorySession& operator=(const HistorySession&) = delete;

    const DrawHistory& history() const { return history_; }
    /// Before start-up shows the history: the spare row is emptied.
    void clearSpareRow() { history_.clearSpareRow(); }

    /// The keeper that saves after every change; none by default (nothing is saved).
    void setHistoryKeeper(HistoryKeeper* keeper);
    /// Called with one line for each draw committed ("commit draw I DATE n1,..,n6") and
    /// for each draw whose save is confirmed ("saved draw ..."); none by default.
    void setSaveReport(std::function<void(const std::string&)> report) {
        saveReport_ = std::move(report);
    }
    /// Called after every change of the draw history, the history already changed: a
    /// draw committed, undone or redone, an import, a reload, a recovery taken back.
    void setHistoryObserver(std::function<void()> observer) {
        historyObserver_ = std::move(observer);
    }

    /// Commits `draw` at table row `row` (the spare row adds a new draw) and queues its
    /// save; the same numbers again only save again.
    CommitKind commit(int row, const Draw& draw);
    /// Undoes the last change (a corrected draw gets its old numbers back, an appended
    /// draw or an import goes); false when there is none.
    bool undoChange();
    /// Makes the last undone change again; false when there is none.
    bool redoChange();
    /// Appends the import's new draws as one change and queues its save; false, changing
    /// nothing, when it has none or they would pass the last draw the calendar can date.
    bool importDraws(const DrawImport& import);
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }
    /// Makes `history` the one in use as if the user had committed it (a recovery file
    /// taken back at start-up), and saves it; nothing to undo afterwards.
    void adoptHistory(DrawHistory history);

    /// True when changes of this run are not in the data file.
    bool hasUnsavedDraws() const { return !unsaved_.empty(); }
    /// Waits for the saves under way; the sentence of the failure when the history is
    /// still not in the data file (the command line's save).
    Expected<void, std::string> finishSaves();

    /// The windows' events run inside enterEvent/leaveEvent: a save result that needs the
    /// whole program (another program changed the file) waits until no event is handled.
    void enterEvent() { ++eventDepth_; }
    void leaveEvent();
    bool handlingEvent() const { return eventDepth_ > 0; }
    /// The display went while the exit question was open: the process ends from within
    /// the platform and the question never returns, so the unsaved draws go to a recovery
    /// file now.
    void keepForLostDisplay();

    /// The end of the program: waits for the saves under way and tries once more if the
    /// last one failed. When draws still cannot be saved, the user is asked
    /// (EndReason::user: "Retry", "Save As…" or "Discard"; false when they closed the
    /// question and the program runs on) or, when no one can be asked, they go to a
    /// recovery file.
    bool settleForEnd(EndReason reason);
    /// True from the start of the end on (it failed only when the user kept the program).
    bool isEnding() const { return ending_; }
    /// A signal during the end's question: nobody is asked any more. True when this
    /// turned the end unattended (the modal loops are to end).
    bool endUnattended();
    /// The session manager asks for the data to be saved: the saves under way are
    /// finished, a failed one tried again, and draws that still cannot be saved are
    /// written to a recovery file.
    void saveForSession();

    // SaveListener
    void historySaved(const SaveResult& result) override;

  private:
    void queueSave();
    /// Another program changed the data file: reload, save elsewhere, or not now.
    void resolveChangedFile();
    /// Reloads the file and applies the unsaved draws again.
    void reloadChangedFile();
    /// The exit question until the draws are saved or let go; false when the user closed
    /// it (the program runs on).
    bool askBeforeEnding();
    /// Where nobody can be asked: the draws to a recovery file, the user told without a
    /// window.
    void keepInRecoveryFile();
    /// Asks for a file and saves a copy there; true when saved.
    bool saveElsewhere();
    /// Shows a message about saving, one at a time.
    void showSaveMessage(const std::string& text);
    /// After a change of draws `firstDraw`.. from `was` to `now` (a draw in one and not
    /// the other is new or gone): each is unsaved until a save holds it, is reported, and
    /// the history is queued for saving.
    void noteChange(int firstDraw, std::span<const Draw> was, std::span<const Draw> now);

    DrawHistory history_;
    SessionUser& user_;
    HistoryKeeper* keeper_ = nullptr;
    std::function<void(const std::string&)> saveReport_;
    std::function<void()> historyObserver_;
    UnsavedDraws unsaved_;
    UndoHistory undo_;
    std::uint64_t generation_ = 0;              // changes so far
    std::uint64_t firstCurrentGeneration_ = 0;  // results of older saves are stale (a reload)
    std::optional<SaveFailure> lastFailure_;    // the last save, when it failed
    int eventDepth_ = 0;                        // events being handled (nested in modal loops)
    bool changedFilePending_ = false;           // a conflict waits for the end of the event
    bool resolvingConflict_ = false;
    bool showingSaveMessage_ = false;
    bool quiet_ = false;  // saving for the session: nothing is shown
    std::uint64_t copiedGeneration_ = ~std::uint64_t{0};  // the history saved elsewhere
    bool ending_ = false;
    bool unattended_ = false;  // ending where nobody can be asked
};

}  // namespace duzor
