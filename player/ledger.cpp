// The ledger: spent, won, net and the return chance alone gives on average.
#include "player/ledger.h"

#include <array>

#include "history/game_odds.h"

namespace duzor {

// Turns the match counts of a ticket check into money. A prize text becomes a table of four slots
// indexed by class minus 3, and prize() guards that offset, so a class outside 3 to 6 gives 0
// instead of a read past the array. ledgerOf goes through the hits of a check and takes either the
// real payout or the table's prizes, while the chance return comes from the table alone. Ledgers
// of several tickets are then added field by field.
Micros PrizeTable::prize(int k) const {
    return k < lowestPrizeClass || k > numbersPerDraw
               ? 0
               : prizes[static_cast<std::size_t>(k - lowestPrizeClass)];
}

Expected<PrizeTable, std::string> prizeTableOfText(std::string_view text) {
    PrizeTable table;
    std::array<bool, 4> given{};
    std::string_view rest = text;
    while (true) {
        const std::string_view part = rest.substr(0, rest.find(','));
        if (part.size() < 3 || part[1] != '=' || part[0] < '3' || part[0] > '6') {
            return Unexpected(
                "each prize written CLASS=AMOUNT with CLASS 3, 4, 5 or 6 (3=2,4=20.50), "
                "not \"" +
                std::string(part) + "\"");
        }
        const auto slot = static_cast<std::size_t>(part[0] - '0' - lowestPrizeClass);
        if (given[slot]) {
            return Unexpected("the prize of class " + std::string(1, part[0]) + " is given twice");
        }
        const std::optional<Micros> amount = amountOfText(part.substr(2));
        if (!amount) {
            return Unexpected("a prize of 0 or more written as a decimal with a point, not \"" +
                              std::string(part.substr(2)) + "\"");
        }
        given[slot] = true;
        table.prizes[slot] = *amount;
        if (part.size() == rest.size()) {
            return table;
        }
        rest.remove_prefix(part.size() + 1);
    }
}

double expectedLineWin(const PrizeTable& prizes) {
    double win = 0;
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        win += amountValue(prizes.prize(k)) * lineOdds(k);
    }
    return win;
}

Ledger ledgerOf(const Ticket& ticket, const TicketCheck& check, const PrizeTable& prizes) {
    Ledger ledger;
    ledger.spent = ticket.stake * check.lineDraws;
    for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
        ledger.won += prizes.prize(k) * check.matches[static_cast<std::size_t>(k)];
    }
    ledger.net = ledger.won - ledger.spent;
    ledger.chanceReturn = static_cast<double>(check.lineDraws) * expectedLineWin(prizes);
    return ledger;
}

Ledger ledgerOf(const Ticket& ticket, const TicketCheck& check, const PrizeTable& prizes,
                const RealPayouts& payouts, const DrawRun& run) {
    Ledger ledger = ledgerOf(ticket, check, prizes);
    for (const auto& [drawIndex, real] : payouts) {
        if (const std::optional<MatchCounts> lines = hitLinesAt(ticket, check, run, drawIndex)) {
            ledger.won += real;
            for (int k = lowestPrizeClass; k <= numbersPerDraw; ++k) {
                ledger.won -= prizes.prize(k) * (*lines)[static_cast<std::size_t>(k)];
            }
        }
    }
    ledger.net = ledger.won - ledger.spent;
    return ledger;
}

Ledger combinedLedger(std::span<const Ledger> ledgers) {
    Ledger all;
    for (const Ledger& ledger : ledgers) {
        all.spent += ledger.spent;
        all.won += ledger.won;
        // Adding the nets keeps net equal to won - spent in the sum.
        all.net += ledger.net;
        all.chanceReturn += ledger.chanceReturn;
    }
    return all;
}

}  // namespace duzor
