#pragma once
// The check and the ledger of the "My Tickets" window as a document: for one ticket and
// for all of them, the draws checked (for all of them, the ticket-draws and the draws of
// the history they cover), the line-draws of each class of matching numbers beside what
// chance alone gives: the expected count and the central range that holds at least 95 %
// of fair draws' counts, or where fewer than one is expected the chance of at least one
// over these draws; the latest draws with 3 or more, and spent, won, net and the return
// chance alone gives on average, every number in the user's locale. The window shows
// it; a print or an export can take the same text.

#include <QLocale>
#include <QString>
#include <span>
#include <vector>

#include "player/check_chance.h"
#include "player/ledger.h"

namespace duzor {

/// `amount` with 2 decimals in `locale`'s digits, group and decimal separators.
QString localeAmount(Micros amount, const QLocale& locale);

/// An amount as a user types it: the file's form, or with `locale`'s decimal separator
/// in place of the point; nothing for anything else.
std::optional<Micros> typedAmount(const QString& text, const QLocale& locale);

// What the report covers: a ticket (its label and numbers shown), or all of them.
struct ReportSubject {
    QString heading;       // "Ticket 2: family" or "All 4 tickets"
    const Ticket* ticket;  // null for all tickets together
    TicketCheck check;
    Ledger ledger;
    CheckChance chance;  // with its ranges
};

/// The report of `subjects` in order, as HTML for a QTextDocument.
QString ticketReportHtml(std::span<const ReportSubject> subjects, const QLocale& locale);

/// The words of a ticket's span: "from Saturday 1995-02-04, still played".
QString spanText(const Ticket& ticket);

}  // namespace duzor
