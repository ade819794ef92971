#pragma once
// "Tools ▸ My Tickets…" (Ctrl+T) on the main window's menu bar, the one "My Tickets"
// window it opens, kept for the run and standing among the program's windows, and the
// register of the app's ticket book: tickets.csv beside the data file with its keeper
// (saves off the GUI thread), the prize table and the real payouts kept in the settings,
// another run's or another user's lock on the register said at once (read-only, or the
// tickets kept in another file from now on), and at the start the recovery file of an
// earlier run offered back.

#include <QPointer>
#include <QSettings>
#include <QString>
#include <memory>

#include "app/ticket_book.h"
#include "qt/tickets/tickets_store.h"
#include "qt/tickets/tickets_window.h"

class QMenu;

namespace duzor {

class AnalyzerApp;
class QtWindowHost;
class QtWindowSystem;

class TicketsTool final : private PrizeKeeper {
  public:
    /// The register beside the data file `historyPath`, for the ticket book of `app`; the
    /// window follows `app`'s draw history.
    TicketsTool(AnalyzerApp& app, const QString& historyPath);
    ~TicketsTool() override;
    TicketsTool(const TicketsTool&) = delete;
    TicketsTool& operator=(const TicketsTool&) = delete;

    /// Adds "My Tickets…" to the "Tools" menu of the menu bar of the main window of
    /// `windows` (the menu made after the others when there is none).
    void install(QtWindowSystem& windows);
    /// Opens the window, or brings it to the front, as one of the windows of `windows`.
    void open();
    /// At the start, once the main window shows: the newest recovery file of the register
    /// that an earlier run left, offered back ("Take Back" adds its tickets that the
    /// register lacks and saves them; "Keep for Later"; "Delete"), or removed without a
    /// word when the register holds all of it.
    void offerRecovery();
    /// Gives the register's lock up, when it was taken: the end of a lost display, which
    /// no destructor follows.
    void releaseLock();
    /// The window once opened, else null.
    TicketsWindow* window() const { return window_; }

  private:
    /// Opens the register into the book when it is not yet: its lock, its tickets, its
    /// keeper, the prizes and payouts of the settings; another run's or user's lock is
    /// settled at once (settleRegisterLock).
    void openBook();

    // PrizeKeeper: the settings.
    void keepPrize(int k, Micros amount) override;
    void keepPayout(const std::string& ticketKey, int drawIndex,
                    std::optional<Micros> payout) override;

    AnalyzerApp& app_;
    QString ticketsPath_;
    std::unique_ptr<TicketsStore> store_;
    std::unique_ptr<TicketsWriter> keeper_;
    QSettings settings_;
    QtWindowSystem* windows_ = nullptr;
    QPointer<QtWindowHost> mainHost_;
    QPointer<TicketsWindow> window_;
};

/// The "Tools" menu of the menu bar of `host`, made (after the others) when missing.
QMenu* toolsMenu(QtWindowHost& host);

/// The register of `store` (opened into `app`'s ticket book) is locked by another run or
/// another user: said at once over the window in front, in a line and asked, naming the
/// lock. "Save Elsewhere…" keeps the tickets in the file chosen from now on (written at
/// once; asked again while the chosen file cannot take them); "Read Only" (or the question
/// closed) saves nothing next to the other's lock, and the end offers another file. Does
/// nothing when the lock is this run's.
void settleRegisterLock(AnalyzerApp& app, TicketsStore& store);

/// The newest recovery file of the register of `store` that an earlier run left: removed
/// without a word when `app`'s ticket book holds all of it, otherwise offered over the
/// main window. "Take Back" adds its tickets that the register lacks and saves them
/// through `keeper` (the file is removed once saved), "Keep for Later" leaves it for the
/// next start, "Delete" removes it.
void offerTicketsRecovery(AnalyzerApp& app, TicketsWriter& keeper, const TicketsStore& store);

}  // namespace duzor
