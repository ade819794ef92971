#pragma once
// The check of a whole register as CSV, the output of --check-tickets: a row per ticket
// in the register's order and a row "all" that sums every numeric column.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/ledger.h"

namespace duzor {

inline constexpr std::string_view ticketCheckCsvHeader =
    "ticket,label,numbers,lines,draws,match_0,match_1,match_2,match_3,match_4,match_5,"
    "match_6,expected_3,expected_4,expected_5,expected_6,spent,won";

/// The rows of `tickets` checked against `run`: ticket number from 1, label, numbers
/// ascending, lines, draws, the line-draws of each class, what chance alone gives for
/// classes 3..6 (3 decimals), spent and, with `prizes`, won (2 decimals; empty without).
/// The row "all" has an empty label and numbers; its expected counts are those of all
/// the line-draws together.
std::string ticketCheckCsv(const std::vector<Ticket>& tickets, const DrawRun& run,
                           const std::optional<PrizeTable>& prizes);

}  // namespace duzor
