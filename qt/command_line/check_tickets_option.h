#pragma once
// --check-tickets FILE [--prizes 3=A,4=B,5=C,6=D]: the tickets of a register file checked
// against the draw history, as CSV on standard output.

#include <QString>
#include <optional>

#include "history/expected.h"
#include "player/ledger.h"

namespace duzor {

/// Reads the history kept in `historyPath` and the register `file`, and writes the check
/// (with its won column when `prizes` is given) to standard output; or why not: a bad
/// data file or register file, or standard output that takes no more.
Expected<void, QString> runCheckTicketsOption(const QString& file,
                                              const std::optional<PrizeTable>& prizes,
                                              const QString& historyPath);

}  // namespace duzor
