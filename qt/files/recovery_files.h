#pragma once
// The recovery files of one of the user's kept files (the data file, the ticket register):
// FILE.recovered-YYYYMMDD-HHMMSS beside it or in the program's state folder, written when
// changes could not be saved at the end (KeptFileStore::writeRecovery) and found again at
// the next start.

#include <QString>
#include <QStringList>

namespace duzor {

/// The recovery files of the file `dataPath` (regular files of this user's), beside it
/// and in the state folder, the newest first.
QStringList recoveryFiles(const QString& dataPath);

}  // namespace duzor
