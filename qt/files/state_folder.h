#pragma once
// The program's private state folder, $XDG_STATE_HOME/duzor-analyzer (or
// ~/.local/state/duzor-analyzer): where the draws go that could not be kept beside the
// data file (its folder read-only, its disk full), one folder per data file, so that the
// next start on that file offers them back.

#include <QString>

#include "history/expected.h"

namespace duzor {

/// The state folder's path (not made), from $XDG_STATE_HOME when that is absolute.
QString stateFolderPath();

/// The folder for the recovery files of the data file `dataPath` (its links followed):
/// STATE/recovered/<a hash of its absolute path>; only its path.
QString recoveryStateFolder(const QString& dataPath);

/// That folder made (each new level 0700) and checked to be a real folder of the user's
/// that nobody else can write: its path, or why it cannot be used.
Expected<QString, QString> makeRecoveryStateFolder(const QString& dataPath);

}  // namespace duzor
