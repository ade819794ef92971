#pragma once
// The dialog that adds or edits one ticket: label, numbers, first and last draw, stake.
// It refuses what the register file would refuse, saying why beside the fields, and
// takes the stake with a point or with the user's decimal separator.

#include <QDialog>
#include <optional>

#include "player/ticket_register.h"

class QLabel;
class QLineEdit;

namespace duzor {

class TicketDialog final : public QDialog {
  public:
    /// Edits `initial` (its fields filled in); `title` is "Add Ticket" or "Edit Ticket".
    TicketDialog(const Ticket& initial, const QString& title, QWidget* parent);

    /// The ticket as typed, once accepted.
    const Ticket& ticket() const { return ticket_; }
    /// Reads the fields: nothing, with the problem shown and the field in focus, when the
    /// register would refuse them.
    std::optional<Ticket> readFields();

    void accept() override;

    QLineEdit* labelField() const { return label_; }
    QLineEdit* numbersField() const { return numbers_; }
    QLineEdit* firstDrawField() const { return firstDraw_; }
    QLineEdit* lastDrawField() const { return lastDraw_; }
    QLineEdit* stakeField() const { return stake_; }
    /// Why the fields were refused, or empty.
    QString problem() const;

  private:
    QLineEdit* label_;
    QLineEdit* numbers_;
    QLineEdit* firstDraw_;
    QLineEdit* lastDraw_;
    QLineEdit* stake_;
    QLabel* problem_;
    Ticket ticket_;
};

}  // namespace duzor
