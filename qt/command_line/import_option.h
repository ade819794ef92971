#pragma once
// --import FILE [--dry-run]: the new draws of a CSV file added to the draw history, as a
// dropped file's are, with nobody to ask.

#include <QString>

#include "history/expected.h"

namespace duzor {

/// --import `file` with the history kept in `historyPath`: reads the history and the
/// file and (not for a `dryRun`) saves the grown history atomically, as a commit is
/// saved. The sentence for standard output that says how many draws the file adds and
/// how many are there already; or why not: the program runs (its next save would undo
/// the import), a bad data file or import file, or a failed save.
Expected<QString, QString> runImportOption(const QString& file, bool dryRun,
                                           const QString& historyPath);

}  // namespace duzor
