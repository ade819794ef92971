// The command-line check of a register file.
#include "qt/tickets/check_tickets_option.h"

#include <cstdio>

#include "player/check_csv.h"
#include "qt/files/qt_history_store.h"
#include "qt/tickets/register_file.h"

namespace duzor {
namespace {

// Checks a register file against the draw history and prints the result as CSV. The prize table is
// parsed first, then the history and the register are read; each failure ends in fail(), which
// prints one line and supplies this exit code.
constexpr int exitFailure = 1;

int fail(const QString& message) {
    std::fprintf(stderr, "duzor-analyzer: %s\n", message.toLocal8Bit().constData());
    return exitFailure;
}

}  // namespace

int runCheckTicketsOption(const QString& file, const QString& prizes, const QString& historyPath) {
    std::optional<PrizeTable> table;
    if (!prizes.isEmpty()) {
        const Expected<PrizeTable, std::string> read = prizeTableOfText(prizes.toStdString());
        if (!read) {
            return fail(
                QStringLiteral("--prizes takes %1").arg(QString::fromStdString(read.error())));
        }
        table = *read;
    }
    const Expected<StartupHistory, QString> found = readStartupHistory(historyPath);
    if (!found) {
        return fail(found.error());
    }
    const Expected<std::vector<Ticket>, QString> tickets = readRegisterFile(file, file);
    if (!tickets) {
        return fail(tickets.error());
    }
    const std::string csv = ticketCheckCsv(*tickets, drawRunOf(found->history), table);
    if (std::fwrite(csv.data(), 1, csv.size(), stdout) != csv.size() || std::fflush(stdout) != 0) {
        return fail(QStringLiteral("cannot write the check to standard output"));
    }
    return 0;
}

}  // namespace duzor
