#pragma once
// The check of a whole register as CSV, the output of --check-tickets: a row per ticket
// in the register's order and a row "all" for every ticket together.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/ledger.h"

namespace duzor {

inline constexpr std::string_view ticketCheckCsvHeader =
    "ticket,label,numbers,lines,draws,match_0,match_1,match_2,match_3,match_4,match_5,"
    "match_6,expected_3,expected_4,expected_5,expected_6,spent,won,net,expected_return,sd_3,"
    "sd_4,sd_5,sd_6,chance_5,chance_6";

/// The rows of `tickets` checked against `run`: ticket number from 1, label, numbers
/// ascending, lines, draws, the line-draws of each class, what chance alone gives for
/// classes 3..6 (3 decimals), spent and, with `prizes`, won, net and the return chance
/// alone gives on average (2 decimals; empty without); then the standard deviation of
/// each class's count from its exact variance (3 decimals) and the chance of at least one
/// line-draw with 5 and with 6 matching over the ticket's draws (6 significant digits).
/// The row "all" has an empty label and numbers and sums the counts, the draws (ticket-
/// draws) and the money; its expected counts, standard deviations and chances are those of
/// all the tickets together, a standard deviation or a chance empty where its exact
/// figure would take too long (player/check_chance.h).
std::string ticketCheckCsv(const std::vector<Ticket>& tickets, const DrawRun& run,
                           const std::optional<PrizeTable>& prizes);

}  // namespace duzor
