#pragma once
// The keeping of the draw history in one run: commits, undo and redo, imports, the
// journal of draws not yet in the data file, and the reload after another program changed
// the file, that applies them again; its saves, their results and the ends of the program
// go as for every file the user keeps (kept_file.h). The windows and the command-line
// options use the same session; it asks and tells the user only through its SessionUser.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/history_keeper.h"
#include "app/kept_file.h"
#include "app/unsaved_draws.h"
#include "history/draw_import.h"
#include "history/undo_history.h"

namespace duzor {

// Whom the session asks and tells, and who follows its history: the windows of the
// program, or a command line that has none (it asks nothing and shows nothing).
class SessionUser : public FileUser {
  public:
    /// The history changed other than by a commit of the entry screen (undo, redo, an
    /// import, a reload, a history taken back): whatever shows it follows.
    virtual void historyChanged() = 0;
};

class HistorySession final : private KeptFile::Holder {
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
    Expected<void, std::string> finishSaves() { return kept_.finishSaves(); }

    /// The saves, their results and the ends of the program for the data file.
    KeptFile& kept() { return kept_; }

  private:
    // KeptFile::Holder
    bool hasKeeper() const override { return keeper_ != nullptr; }
    void queueSave(std::uint64_t generation) override;
    void finishKeeperSaves() override;
    Expected<void, std::string> saveCopy(const std::string& path) override;
    Expected<std::string, std::string> writeRecovery(std::uint64_t generation) override;
    std::string fileName() const override;
    int unsavedCount() const override { return unsaved_.count(); }
    void markSaved(std::uint64_t generation) override;
    /// Reloads the file and applies the unsaved draws again.
    void reloadChangedFile() override;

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
    KeptFile kept_;
};

}  // namespace duzor
