// The dialog of one ticket.
#include "qt/tickets/ticket_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QVBoxLayout>

#include "history/history_file.h"
#include "qt/tickets/desktop_style.h"
#include "qt/tickets/ticket_report.h"

namespace duzor {
namespace {

// Shows one ticket as a form and reads it back. The constructor fills the fields from the ticket
// it is given; readFields() parses them one after the other and stops at the first that is
// refused; accept() closes the dialog only when that gave a ticket. Until then ticket_ keeps its
// initial value, so cancelling changes nothing.
QLineEdit* field(const QString& text, const QString& name, QWidget* parent) {
    auto* edit = new QLineEdit(text, parent);
    edit->setAccessibleName(name);
    return edit;
}

}  // namespace

TicketDialog::TicketDialog(const Ticket& initial, const QString& title, QWidget* parent)
    : QDialog(parent), ticket_(initial) {
    setWindowTitle(title);
    setAccessibleName(title);
    label_ = field(QString::fromStdString(initial.label), QStringLiteral("Label"), this);
    numbers_ = field(QString::fromStdString(ticketNumbersText(initial.numbers)),
                     QStringLiteral("Numbers"), this);
    numbers_->setPlaceholderText(QStringLiteral("6 to 20 numbers, e.g. 3 7 12 19 25 31"));
    firstDraw_ = field(QString::fromStdString(isoDateOfDraw(initial.firstDraw)),
                       QStringLiteral("First draw"), this);
    firstDraw_->setPlaceholderText(QStringLiteral("YYYY-MM-DD"));
    lastDraw_ = field(
        initial.lastDraw ? QString::fromStdString(isoDateOfDraw(*initial.lastDraw)) : QString(),
        QStringLiteral("Last draw"), this);
    lastDraw_->setPlaceholderText(QStringLiteral("empty: still played"));
    stake_ = field(localeAmount(initial.stake, QLocale()), QStringLiteral("Stake"), this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Label:"), label_);
    form->addRow(QStringLiteral("&Numbers:"), numbers_);
    form->addRow(QStringLiteral("&First draw:"), firstDraw_);
    form->addRow(QStringLiteral("La&st draw:"), lastDraw_);
    form->addRow(QStringLiteral("S&take of a line:"), stake_);
    problem_ = new QLabel(this);
    problem_->setWordWrap(true);
    problem_->setAccessibleName(QStringLiteral("Problem"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &TicketDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TicketDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(problem_);
    layout->addWidget(buttons);
    setMinimumWidth(420);
    useDesktopStyle(*this);
}

QString TicketDialog::problem() const {
    return problem_->text();
}

std::optional<Ticket> TicketDialog::readFields() {
    const auto refuse = [this](QLineEdit* where, const QString& name, const QString& why) {
        problem_->setText(QStringLiteral("%1: %2.").arg(name, why));
        where->setFocus();
        where->selectAll();
        return std::nullopt;
    };
    Ticket ticket;
    std::optional<Micros> stake;
    const auto why = [](const Fault& fault) { return QString::fromStdString(fault.problem); };
    Read<std::string> label = labelOfField(label_->text().toStdString());
    if (!label) {
        return refuse(label_, QStringLiteral("Label"), why(label.error()));
    }
    ticket.label = *std::move(label);
    Read<std::vector<int>> numbers =
        ticketNumbersOfField(numbers_->text().simplified().toStdString());
    if (!numbers) {
        return refuse(numbers_, QStringLiteral("Numbers"), why(numbers.error()));
    }
    ticket.numbers = *std::move(numbers);
    const Read<int> firstDraw =
        drawOfDateField(firstDraw_->text().trimmed().toStdString(), TicketColumn::firstDraw);
    if (!firstDraw) {
        return refuse(firstDraw_, QStringLiteral("First draw"), why(firstDraw.error()));
    }
    ticket.firstDraw = *firstDraw;
    const Read<std::optional<int>> lastDraw =
        lastDrawOfField(lastDraw_->text().trimmed().toStdString(), ticket.firstDraw);
    if (!lastDraw) {
        return refuse(lastDraw_, QStringLiteral("Last draw"), why(lastDraw.error()));
    }
    ticket.lastDraw = *lastDraw;
    const QString stakeText = stake_->text().trimmed();
    if (stakeText.isEmpty()) {
        stake = 0;
    } else {
        stake = typedAmount(stakeText, QLocale());
    }
    if (!stake) {
        const Read<Micros> written = stakeOfField(stakeText.toStdString());
        if (!written) {
            return refuse(stake_, QStringLiteral("Stake"), why(written.error()));
        }
        stake = *written;
    }
    ticket.stake = *stake;
    problem_->clear();
    return ticket;
}

void TicketDialog::accept() {
    if (const auto read = readFields()) {
        // Stored before the base call, which emits accepted(), so that a slot already sees the new
        // ticket.
        ticket_ = *read;
        QDialog::accept();
    }
}

}  // namespace duzor
