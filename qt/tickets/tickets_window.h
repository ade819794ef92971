#pragma once
// The "My Tickets" window over the ticket book (app/ticket_book.h): the table of the
// player's tickets with the dialog that adds or edits one, removing, importing and
// exporting the register, undo and redo of its edits, the prize table of one line, the
// real payouts typed for a draw, and the check and the ledger of the selected ticket and
// of all of them beside what chance alone gives. It shows the book and sends it the
// user's edits; the book saves them. Each ticket's check is kept until that ticket or the
// draw history changes (a selection or a prize only changes what is shown); a register
// whose check would hold the window up is checked on a thread of its own, with a line that
// says how far it has come once it takes longer than 200 ms.

#include <QElapsedTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/ticket_book.h"
#include "app/ticket_checks.h"
#include "history/expected.h"
#include "player/check_chance.h"
#include "player/ledger.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QTimer;

namespace duzor {

class TicketCheckJob;

class TicketsWindow final : public QWidget {
  public:
    using HistorySource = std::function<const DrawHistory&()>;

    /// The tickets of `book` checked against `history()`. The book must outlive the
    /// window; the window shows it again whenever bookChanged() is called.
    TicketsWindow(HistorySource history, TicketBook& book, QWidget* parent = nullptr);
    ~TicketsWindow() override;

    /// The draw history changed: the check follows it.
    void historyChanged();
    /// The book changed (an edit, undo, a prize, a save's outcome): the window shows it.
    void bookChanged();

    const std::vector<Ticket>& tickets() const { return book_.tickets(); }
    TicketBook& book() const { return book_; }
    /// Makes `tickets` the register as one change that undo takes back.
    void changeTickets(std::vector<Ticket> tickets, const QString& what);
    /// Adds the tickets of the register file `path` as one change; the reason when the
    /// file cannot be used (nothing changes then).
    Expected<void, QString> importFile(const QString& path);
    /// Writes the register to the file `path`; the reason when that failed.
    Expected<void, QString> exportFile(const QString& path) const;
    /// Sets the prize of a line with `k` (3..6) matching numbers, as typed; false (nothing
    /// kept) when the text is no amount.
    bool setPrize(int k, const QString& typed);
    PrizeTable prizes() const { return book_.prizes(); }
    /// Sets the real payout of the selected ticket in draw `drawIndex` (nothing: by the
    /// prize table again).
    void setRealPayout(int drawIndex, std::optional<Micros> payout);
    /// The row selected in the table, or -1.
    int selectedRow() const;
    void selectRow(int row);

    /// The check and the ledger of the selected ticket (when one is) and of all, as HTML;
    /// while tickets are being checked, those whose check is ready.
    QString reportHtml() const;
    /// What the window says of a check under way ("" when none is, or when it has taken
    /// less than 200 ms so far).
    QString progress() const;
    /// What the window says about saving and files ("" when all is well).
    QString notice() const;

    QTableWidget* table() const { return table_; }
    QTableWidget* payoutTable() const { return payouts_; }
    QTextBrowser* report() const { return report_; }

  private:
    void fillTable();
    /// Shows the check again: the checks that are not kept are made first (on the GUI
    /// thread when they are few, else on a thread of their own).
    void refreshCheck();
    /// Makes the checks the register lacks, or leaves them to the job under way.
    void checkWhatChanged();
    /// Keeps the checks the job has made so far; when it is done, shows them.
    void takeJobChecks(bool finished);
    /// The ledgers of the tickets and of all together, made when missing.
    void makeLedgers() const;
    void fillPayouts(int row);
    void addTicket();
    void editTicket();
    void removeTicket();
    void importChosenFile();
    void exportChosenFile();
    /// Says `text` in the notice line (what an action did); a problem of the book's saves
    /// is said before it.
    void showNotice(const QString& text);

    HistorySource history_;
    TicketBook& book_;
    std::vector<Ticket> shown_;  // the tickets the table shows
    QString said_;               // what the last action said
    QTableWidget* table_;
    QTableWidget* payouts_;
    QTextBrowser* report_;
    QLabel* notice_;
    QLineEdit* prizeFields_[4];
    QPushButton* edit_;
    QPushButton* remove_;
    QPushButton* undo_;
    QPushButton* redo_;
    QLabel* progress_;
    QTimer* progressTimer_;
    bool filling_ = false;  // the tables are being filled: their signals are no edits

    mutable TicketChecks checks_;
    std::unique_ptr<TicketCheckJob> job_;
    std::uint64_t jobVersion_ = 0;  // the history the job checks against
    QElapsedTimer jobClock_;
    // The ledgers of the register in order, and of all; made again after any change of the
    // book or of a check, never for a selection.
    mutable std::optional<std::vector<Ledger>> ledgers_;
    mutable std::optional<Ledger> allLedger_;
    // What chance alone gives for the tickets together, kept as the ledgers are: until a
    // ticket or the history changes (prizes do not touch it).
    mutable std::optional<CheckChance> allChance_;
};

}  // namespace duzor
