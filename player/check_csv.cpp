// The register's check as CSV.
#include "player/check_csv.h"

#include "history/number_text.h"

namespace duzor {
namespace {

std::string rowText(const std::string& ticket, const std::string& label, const std::string& numbers,
                    const TicketCheck& check, const Ledger& ledger, bool withWon) {
    std::string row = ticket + ',' + label + ',' + numbers + ',' + std::to_string(check.lines) +
                      ',' + std::to_string(check.draws);
    for (const long long count : check.matches) {
        row += ',' + std::to_string(count);
    }
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        row += ',' + fixedText(chanceOfClass(check.lineDraws, k).expected, 3);
    }
    row += ',' + amountText(ledger.spent, 2) + ',' + (withWon ? amountText(ledger.won, 2) : "");
    return row + '\n';
}

}  // namespace

std::string ticketCheckCsv(const std::vector<Ticket>& tickets, const DrawRun& run,
                           const std::optional<PrizeTable>& prizes) {
    std::string text(ticketCheckCsvHeader);
    text += '\n';
    std::vector<TicketCheck> checks;
    std::vector<Ledger> ledgers;
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const Ticket& ticket = tickets[i];
        checks.push_back(checkTicket(ticket, run, 0));
        ledgers.push_back(ledgerOf(ticket, checks.back(), prizes.value_or(PrizeTable{})));
        text += rowText(std::to_string(i + 1), csvField(ticket.label),
                        ticketNumbersText(ticket.numbers), checks.back(), ledgers.back(),
                        prizes.has_value());
    }
    text +=
        rowText("all", "", "", combinedCheck(checks), combinedLedger(ledgers), prizes.has_value());
    return text;
}

}  // namespace duzor
