#pragma once
// The application object: owns the draw history, the shared state and the stack of open
// windows (main window, a top-level screen, a second-level screen), and routes the events
// of the window system through each window's own handlers and the shared response table.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/history_keeper.h"
#include "app/unsaved_draws.h"
#include "history/draw_import.h"
#include "history/undo_history.h"
#include "shell/window_system.h"
#include "shell/window_types.h"

namespace duzor {

// A menu item's state as the application sets it.
enum class MenuItemState { greyed, enabled };

class AnalyzerApp final : public ScreenServices, public WindowEvents, public SaveListener {
  public:
    AnalyzerApp(WindowSystem& windowSystem, DrawHistory history);
    ~AnalyzerApp() override;
    AnalyzerApp(const AnalyzerApp&) = delete;
    AnalyzerApp& operator=(const AnalyzerApp&) = delete;

    /// Start-up: refuses a second instance (false, nothing shown); otherwise builds the
    /// main window, draws the first random set, clears the spare row, sets testedNumber
    /// to 1 and shows the main window.
    bool start();

    /// The keeper that saves after every commit; none by default.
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
    /// Makes `history` the one in use as if the user had committed it (a recovery file
    /// taken back at start-up), and saves it.
    void adoptHistory(DrawHistory history);

    WindowSystem& windowSystem() { return windowSystem_; }
    AnalyzerWindow& mainWindow() { return *windows_.front(); }
    /// The window in front: the open screen, or the main window.
    AnalyzerWindow& topWindow() { return *windows_.back(); }
    /// The open windows, the main window first; each owned by the one before it.
    std::vector<AnalyzerWindow*> openWindows() const;
    /// Opens `window` owned by the window in front.
    void openWindow(std::unique_ptr<AnalyzerWindow> window);
    /// Closes the window in front (never the main window); the one below repaints.
    void closeTopWindow();
    /// Ends the program, every path alike: waits for the saves under way and tries once
    /// more if the last one failed. When draws still cannot be saved, the user is asked
    /// (EndReason::user: "Retry", "Save As…" or "Discard"; closing the question keeps the
    /// program running) or, when no one can be asked, they go to a recovery file beside
    /// the data file. Then closes every window and ends the message loop.
    void endProgram(EndReason reason = EndReason::user);
    /// The session manager asks for the data to be saved (it may quit the program next):
    /// the saves under way are finished, a failed one tried again, and draws that still
    /// cannot be saved are written to a recovery file.
    void saveForSession();
    /// True once the program has ended (the message loop is told to end).
    bool hasEnded() const { return ended_; }
    /// True when draws committed in this run are not in the data file.
    bool hasUnsavedDraws() const { return !unsaved_.empty(); }
    /// Greys or enables menu item `command` of `window`, remembering it for routing.
    void setMenuItemState(AnalyzerWindow& window, int command, MenuItemState state);
    bool isMenuItemEnabled(const AnalyzerWindow& window, int command) const;

    // The changes of the history since start-up, each saved as a commit is; afterwards
    // the selection of an open date screen follows the history and every open window
    // repaints whole.
    /// Undoes the last change (a corrected draw gets its old numbers back, an appended
    /// draw or an import goes); false when there is none.
    bool undoChange();
    /// Makes the last undone change again; false when there is none.
    bool redoChange();
    /// Appends the import's new draws as one change; false, changing nothing, when it has
    /// none or they would pass the last draw the calendar can date.
    bool importDraws(const DrawImport& import);
    bool canUndo() const { return undo_.canUndo(); }
    bool canRedo() const { return undo_.canRedo(); }

    // ScreenServices
    const DrawHistory& history() const override { return history_; }
    SharedState& shared() override { return shared_; }
    void requestRepaint(AnalyzerWindow& window) override;
    void sendPrivateCommand(int command) override;
    void sendCommand(AnalyzerWindow& window, int command) override;
    bool commitEntry(int row, const Draw& draw) override;

    // WindowEvents
    void command(AnalyzerWindow& window, int command) override;
    void leftButtonDown(AnalyzerWindow& window, Point at) override;
    void keyTyped(AnalyzerWindow& window, char key) override;
    bool keyPressed(AnalyzerWindow& window, Key key) override;
    void paint(AnalyzerWindow& window, DrawingSurface& surface) override;
    void closeRequested(AnalyzerWindow& window) override;
    std::string description(const AnalyzerWindow& window) override;

    // SaveListener
    void historySaved(const SaveResult& result) override;

  private:
    /// Runs `handle` as one event: a save result that needs the whole program (another
    /// program changed the file) waits until no event is being handled.
    template <typename Handle>
    void asEvent(Handle handle);
    void queueSave();
    /// Another program changed the data file: reload, save elsewhere, or not now.
    void resolveChangedFile();
    /// Reloads the file and applies the unsaved draws again; the open screens follow.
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
    void closeAllWindows();
    bool isOpen(const AnalyzerWindow& window) const;
    /// True when `window` has a button or an enabled menu item for `command`.
    bool offersCommand(const AnalyzerWindow& window, int command) const;
    /// After a change of draws `firstDraw`.. from `was` to `now` (a draw in one and not
    /// the other is new or gone): each is unsaved until a save holds it, is reported, and
    /// the history is queued for saving.
    void noteChange(int firstDraw, std::span<const Draw> was, std::span<const Draw> now);
    /// Runs the first of `commands` that `window` offers; false when it offers none.
    bool runFirstOffered(AnalyzerWindow& window, std::span<const int> commands);
    /// After an undo, a redo or an import: the date screens' bounds and selection follow
    /// the history's new length, and every open window repaints.
    void followHistory();

    WindowSystem& windowSystem_;
    DrawHistory history_;
    SharedState shared_;
    std::vector<std::unique_ptr<AnalyzerWindow>> windows_;
    std::map<const AnalyzerWindow*, std::set<int>> greyedItems_;
    HistoryKeeper* keeper_ = nullptr;
    std::function<void(const std::string&)> saveReport_;
    std::function<void()> historyObserver_;
    UnsavedDraws unsaved_;
    std::uint64_t generation_ = 0;              // commits so far
    std::uint64_t firstCurrentGeneration_ = 0;  // results of older saves are stale (a reload)
    std::optional<SaveResult> lastFailure_;     // the last save, when it failed
    int eventDepth_ = 0;                        // events being handled (nested in modal loops)
    bool changedFilePending_ = false;           // a conflict waits for the end of the event
    bool resolvingConflict_ = false;
    bool showingSaveMessage_ = false;
    bool quiet_ = false;  // saving for the session: nothing is shown
    std::uint64_t copiedGeneration_ = ~std::uint64_t{0};  // the history saved elsewhere
    bool ending_ = false;
    bool unattended_ = false;  // ending where nobody can be asked
    bool ended_ = false;
    UndoHistory undo_;
};

}  // namespace duzor
