#pragma once
// --check-tickets FILE [--prizes 3=A,4=B,5=C,6=D]: the tickets of a register file checked
// against the draw history, as CSV on standard output.

#include <QString>

namespace duzor {

/// Reads the history kept in `historyPath` and the register `file`, and writes the check
/// (with the prize table `prizes`, "3=A,4=B,5=C,6=D", when not empty) to standard output.
/// A bad data file or register file is told in one line on standard error: exit code 1.
int runCheckTicketsOption(const QString& file, const QString& prizes, const QString& historyPath);

}  // namespace duzor
