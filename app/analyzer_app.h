#pragma once
// The application object: owns the draw history, the shared state and the stack of open
// windows (main window, a top-level screen, a second-level screen), and routes the events
// of the window system through each window's own handlers and the shared response table.

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "history/draw_import.h"
#include "history/undo_history.h"
#include "shell/window_system.h"
#include "shell/window_types.h"

namespace duzor {

// Keeps the history beyond the run (the data file); the app calls it after every commit.
class HistoryKeeper {
  public:
    virtual ~HistoryKeeper() = default;
    /// Saves the whole history; when that failed, a sentence for the user that names the
    /// file and why.
    virtual std::optional<std::string> save(const DrawHistory& history) = 0;
};

// A menu item's state as the application sets it.
enum class MenuItemState { greyed, enabled };

class AnalyzerApp final : public ScreenServices, public WindowEvents {
  public:
    AnalyzerApp(WindowSystem& windowSystem, DrawHistory history);
    ~AnalyzerApp() override;
    AnalyzerApp(const AnalyzerApp&) = delete;
    AnalyzerApp& operator=(const AnalyzerApp&) = delete;

    /// Start-up: refuses a second instance (false, nothing shown); otherwise builds the
    /// main window, draws the first random set, clears the spare row, sets testedNumber
    /// to 1 and shows the main window.
    bool start();

    /// The keeper called after every commit; none by default.
    void setHistoryKeeper(HistoryKeeper* keeper) { keeper_ = keeper; }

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
    /// Saves once more if the last save failed (telling the user when it fails again),
    /// then closes every window and ends the message loop.
    void endProgram();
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

  private:
    bool isOpen(const AnalyzerWindow& window) const;
    /// True when `window` has a button or an enabled menu item for `command`.
    bool offersCommand(const AnalyzerWindow& window, int command) const;
    /// Runs the first of `commands` that `window` offers; false when it offers none.
    bool runFirstOffered(AnalyzerWindow& window, std::span<const int> commands);
    /// Hands the history to the keeper, telling the user when that failed.
    void saveHistory();
    /// After an undo, a redo or an import: the date screens' bounds and selection follow
    /// the history's new length, and every open window repaints.
    void followHistory();

    WindowSystem& windowSystem_;
    DrawHistory history_;
    SharedState shared_;
    std::vector<std::unique_ptr<AnalyzerWindow>> windows_;
    std::map<const AnalyzerWindow*, std::set<int>> greyedItems_;
    HistoryKeeper* keeper_ = nullptr;
    bool saveFailed_ = false;
    UndoHistory undo_;
};

}  // namespace duzor
