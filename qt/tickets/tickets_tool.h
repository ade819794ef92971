#pragma once
// "Tools ▸ My Tickets…" (Ctrl+T) on the main window's menu bar, and the one "My Tickets"
// window it opens, kept for the run and standing among the program's windows: its register
// beside the data file, its settings, and the draw history it follows.

#include <QPointer>
#include <QSettings>
#include <QString>
#include <memory>

#include "qt/tickets/tickets_window.h"

class QMenu;

namespace duzor {

class AnalyzerApp;
class QtWindowHost;
class QtWindowSystem;
class TicketsStore;

class TicketsTool {
  public:
    /// The register beside the data file `historyPath`; the window follows `app`.
    TicketsTool(AnalyzerApp& app, const QString& historyPath);
    ~TicketsTool();
    TicketsTool(const TicketsTool&) = delete;
    TicketsTool& operator=(const TicketsTool&) = delete;

    /// Adds "My Tickets…" to the "Tools" menu of the menu bar of the main window of
    /// `windows` (the menu made after the others when there is none).
    void install(QtWindowSystem& windows);
    /// Opens the window, or brings it to the front, as one of the windows of `windows`.
    void open();
    /// Gives the register's lock up, when it was taken: the end of a lost display, which
    /// no destructor follows.
    void releaseLock();
    /// The window once opened, else null.
    TicketsWindow* window() const { return window_; }

  private:
    AnalyzerApp& app_;
    QString ticketsPath_;
    std::unique_ptr<TicketsStore> store_;
    QSettings settings_;
    QtWindowSystem* windows_ = nullptr;
    QPointer<QtWindowHost> mainHost_;
    QPointer<TicketsWindow> window_;
};

/// The "Tools" menu of the menu bar of `host`, made (after the others) when missing.
QMenu* toolsMenu(QtWindowHost& host);

}  // namespace duzor
