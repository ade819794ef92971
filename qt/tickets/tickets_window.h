#pragma once
// The "My Tickets" window: the table of the player's tickets with the dialog that adds or
// edits one, removing, importing and exporting the register, undo and redo of its edits,
// the prize table of one line (kept in the settings), the real payouts typed for a draw,
// and the check and the ledger of the selected ticket and of all of them beside what
// chance alone gives. Every change is saved to the register at once; a change of the
// draw history is checked in as soon as it is made.

#include <QSettings>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "history/expected.h"
#include "player/ledger.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QTextBrowser;
class QUndoStack;

namespace duzor {

class TicketsStore;

class TicketsWindow final : public QWidget {
  public:
    using HistorySource = std::function<const DrawHistory&()>;

    /// The register of `store` (opened here) checked against `history()`; the prize table
    /// and the real payouts kept in `settings`. Both must outlive the window.
    TicketsWindow(HistorySource history, TicketsStore& store, QSettings& settings,
                  QWidget* parent = nullptr);
    ~TicketsWindow() override;

    /// The draw history changed: the check follows it.
    void historyChanged();

    const std::vector<Ticket>& tickets() const { return tickets_; }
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
    PrizeTable prizes() const { return prizes_; }
    /// Sets the real payout of the selected ticket in draw `drawIndex` (nothing: by the
    /// prize table again).
    void setRealPayout(int drawIndex, std::optional<Micros> payout);
    /// The row selected in the table, or -1.
    int selectedRow() const;
    void selectRow(int row);

    /// The check and the ledger of the selected ticket (when one is) and of all, as HTML.
    QString reportHtml() const;
    /// What the window says about saving and files ("" when all is well).
    QString notice() const;

    QTableWidget* table() const { return table_; }
    QTableWidget* payoutTable() const { return payouts_; }
    QTextBrowser* report() const { return report_; }
    QUndoStack* undoStack() const { return undo_; }

  private:
    class Change;

    void setTickets(std::vector<Ticket> tickets);
    void fillTable();
    void refreshCheck();
    void fillPayouts(int row);
    void addTicket();
    void editTicket();
    void removeTicket();
    void importChosenFile();
    void exportChosenFile();
    void showNotice(const QString& text);
    /// The settings key of the real payouts of `ticket`.
    QString payoutGroup(const Ticket& ticket) const;
    RealPayouts realPayouts(const Ticket& ticket) const;

    HistorySource history_;
    TicketsStore& store_;
    QSettings& settings_;
    std::vector<Ticket> tickets_;
    PrizeTable prizes_;
    QUndoStack* undo_;
    QTableWidget* table_;
    QTableWidget* payouts_;
    QTextBrowser* report_;
    QLabel* notice_;
    QLineEdit* prizeFields_[4];
    QPushButton* edit_;
    QPushButton* remove_;
    bool filling_ = false;  // the tables are being filled: their signals are no edits
};

}  // namespace duzor
