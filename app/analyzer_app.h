#pragma once
// The application object: owns the history session, the ticket book, the shared state and
// the stack of open windows (main window, a top-level screen, a second-level screen), and
// routes the events of the window system through each window's own handlers and the
// shared response table (app/commands.cpp, a part of this class).

#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "app/history_session.h"
#include "app/ticket_book.h"
#include "shell/window_system.h"
#include "shell/window_types.h"

namespace duzor {

// A menu item's state as the application sets it.
enum class MenuItemState { greyed, enabled };

class AnalyzerApp final : public ScreenServices, public WindowEvents, private SessionUser {
  public:
    AnalyzerApp(WindowSystem& windowSystem, DrawHistory history);
    ~AnalyzerApp() override;
    AnalyzerApp(const AnalyzerApp&) = delete;
    AnalyzerApp& operator=(const AnalyzerApp&) = delete;

    /// Start-up (the caller holds the instance lock): builds the main window, draws the
    /// first random set, clears the spare row, sets testedNumber to 1 and shows it.
    void start();

    /// The keeping of the history: commits, undo, redo, imports and saves.
    HistorySession& session() { return session_; }
    /// The player's tickets: their edits, prizes, payouts and saves.
    TicketBook& tickets() { return tickets_; }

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
    /// Ends the program, every path alike: each file the user keeps settles the changes
    /// not saved (KeptFile::settleForEnd; the user may keep the program running), then
    /// every window closes and the message loop ends.
    void endProgram(EndReason reason = EndReason::user);
    /// The session manager asks for the data to be saved (it may quit the program next).
    void saveForSession();
    /// True once the program has ended (the message loop is told to end).
    bool hasEnded() const { return ended_; }
    /// Greys or enables menu item `command` of `window`, remembering it for routing.
    void setMenuItemState(AnalyzerWindow& window, int command, MenuItemState state);
    bool isMenuItemEnabled(const AnalyzerWindow& window, int command) const;

    // ScreenServices
    const DrawHistory& history() const override { return session_.history(); }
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
    // SessionUser: the window in front asks and tells.
    void showMessage(std::string_view text) override;
    int askChoice(std::string_view text, const std::vector<std::string>& choices,
                  int defaultChoice) override;
    std::string chooseSaveFile(std::string_view title, std::string_view suggested) override;
    void tellWithoutWindow(std::string_view text) override;
    /// After an undo, a redo, an import or a reload: the date screens' bounds and
    /// selection follow the history's new length, and every open window repaints.
    void historyChanged() override;

    /// Runs `handle` as one event of every kept file (KeptFile::enterEvent).
    template <typename Handle>
    void asEvent(Handle handle);
    /// The files the user keeps: the draws', then the tickets'.
    std::vector<KeptFile*> keptFiles();
    bool isEnding();
    bool handlingEvent();
    void closeAllWindows();
    bool isOpen(const AnalyzerWindow& window) const;
    /// True when `window` has a button or an enabled menu item for `command`.
    bool offersCommand(const AnalyzerWindow& window, int command) const;
    /// Runs the first of `commands` that `window` offers; false when it offers none.
    bool runFirstOffered(AnalyzerWindow& window, std::span<const int> commands);
    /// The shared response table (app/commands.cpp): runs `command` received by `window`
    /// when the window's own handler did not take it; a command that means nothing in the
    /// current state changes nothing.
    void runSharedCommand(AnalyzerWindow& window, int command);

    WindowSystem& windowSystem_;
    HistorySession session_;
    TicketBook tickets_;
    SharedState shared_;
    std::vector<std::unique_ptr<AnalyzerWindow>> windows_;
    std::map<const AnalyzerWindow*, std::set<int>> greyedItems_;
    bool ended_ = false;
};

}  // namespace duzor
