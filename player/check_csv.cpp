// The register's check as CSV.
#include "player/check_csv.h"

#include <cmath>
#include <cstdio>

#include "history/game_odds.h"
#include "history/number_text.h"
#include "player/check_chance.h"

namespace duzor {
namespace {

std::string significantText(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string rowText(const std::string& ticket, const std::string& label, const std::string& numbers,
                    const TicketCheck& check, const Ledger& ledger, const CheckChance& chance,
                    bool withPrizes) {
    std::string row = ticket + ',' + label + ',' + numbers + ',' + std::to_string(check.lines) +
                      ',' + std::to_string(check.draws);
    for (const long long count : check.matches) {
        row += ',' + std::to_string(count);
    }
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        row += ',' + fixedText(static_cast<double>(check.lineDraws) * lineOdds(k), 3);
    }
    row += ',' + amountText(ledger.spent, 2);
    row += ',' + (withPrizes ? amountText(ledger.won, 2) : "");
    row += ',' + (withPrizes ? amountText(ledger.net, 2) : "");
    row += ',' + (withPrizes ? fixedText(ledger.chanceReturn, 2) : "");
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        const ClassChance& c = chance.of(k);
        row += ',' + (c.exactVariance ? fixedText(std::sqrt(c.variance), 3) : "");
    }
    for (const int k : {5, 6}) {
        const std::optional<double> any = chance.of(k).chanceOfAny;
        row += ',' + (any ? significantText(*any) : "");
    }
    return row + '\n';
}

}  // namespace

std::string ticketCheckCsv(const std::vector<Ticket>& tickets, const DrawRun& run,
                           const std::optional<PrizeTable>& prizes) {
    std::string text(ticketCheckCsvHeader);
    text += '\n';
    std::vector<TicketCheck> checks;
    std::vector<Ledger> ledgers;
    checks.reserve(tickets.size());
    ledgers.reserve(tickets.size());
    for (std::size_t i = 0; i < tickets.size(); ++i) {
        const Ticket& ticket = tickets[i];
        checks.push_back(checkTicket(ticket, run, 0));
        ledgers.push_back(ledgerOf(ticket, checks.back(), prizes.value_or(PrizeTable{})));
        text += rowText(std::to_string(i + 1), csvField(ticket.label),
                        ticketNumbersText(ticket.numbers), checks.back(), ledgers.back(),
                        ticketChance(checks.back(), false), prizes.has_value());
    }
    text += rowText("all", "", "", combinedCheck(checks), combinedLedger(ledgers),
                    registerChance(tickets, run, false), prizes.has_value());
    return text;
}

}  // namespace duzor
