#pragma once
// The recovery files of the data file: FILE.recovered-YYYYMMDD-HHMMSS beside it, written
// when draws could not be saved at the end (QtHistoryStore::writeRecovery) and found again
// at the next start.

#include <QString>
#include <QStringList>

namespace duzor {

/// The recovery files beside the data file `dataPath` (regular files of this user's),
/// the newest first.
QStringList recoveryFiles(const QString& dataPath);

}  // namespace duzor
