#pragma once
// --export-history FILE: the draw history as CSV, into a file, through a pipe or device,
// or on standard output ("-").

#include <QString>

#include "history/expected.h"

namespace duzor {

/// Writes the history kept in `historyPath` as CSV to `target`: standard output for
/// "-", a pipe or device (/dev/stdout, a FIFO) written through as it is, any other name
/// replaced atomically. Or why not: a bad data file, or a target that cannot be written.
Expected<void, QString> runExportHistoryOption(const QString& target, const QString& historyPath);

}  // namespace duzor
