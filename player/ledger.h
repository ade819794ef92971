#pragma once
// The ledger of a ticket: what it cost (stake × lines × draws), what it won (from a prize
// table of the four winning classes, or the real payout the player typed for a draw),
// the net, and the return chance alone gives on average for the same stakes. What the
// prize table gives comes from the check's exact counts, not from the hits it keeps.

#include <array>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "history/expected.h"
#include "player/money.h"
#include "player/ticket_check.h"

namespace duzor {

// What one line wins with 3, 4, 5 and 6 matching numbers.
struct PrizeTable {
    std::array<Micros, numbersPerDraw - lowestPrizeClass + 1> prizes{};

    /// The prize of class `k`; 0 for a class below 3.
    Micros prize(int k) const;
    friend bool operator==(const PrizeTable&, const PrizeTable&) = default;
};

/// "3=A,4=B,5=C,6=D": each class once, in any order, each amount a decimal with a point,
/// a class not given winning 0; or what the text should be, for anything else.
Expected<PrizeTable, std::string> prizeTableOfText(std::string_view text);

// The real payouts the player typed, by draw index: what the ticket won in that draw,
// in place of what the prize table gives.
using RealPayouts = std::map<int, Micros>;

struct Ledger {
    Micros spent = 0;
    Micros won = 0;
    Micros net = 0;           // won - spent
    double chanceReturn = 0;  // the average win chance alone gives for the same line-draws
};

/// The ledger of `ticket` whose check is `check`, every draw winning what its lines win
/// by `prizes`.
Ledger ledgerOf(const Ticket& ticket, const TicketCheck& check, const PrizeTable& prizes);

/// The same, where a draw of `payouts` that is one of the check's draws with 3 or more
/// (in `run`) wins its real payout in place of what the prize table gives.
Ledger ledgerOf(const Ticket& ticket, const TicketCheck& check, const PrizeTable& prizes,
                const RealPayouts& payouts, const DrawRun& run);

/// The expected win of one line in one draw by `prizes`: Σ prize(k) · lineOdds(k).
double expectedLineWin(const PrizeTable& prizes);

/// Ledgers summed.
Ledger combinedLedger(std::span<const Ledger> ledgers);

}  // namespace duzor
