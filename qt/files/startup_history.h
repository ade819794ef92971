#pragma once
// The data file at start-up: where it lives by default, and reading it, or knowing why it
// cannot be used (the built-in history is used then).

#include <QString>

#include "history/draw_history.h"
#include "history/expected.h"
#include "qt/files/atomic_file.h"

namespace duzor {

/// $XDG_DATA_HOME/duzor-analyzer/draws.csv, ~/.local/share/duzor-analyzer/draws.csv when
/// XDG_DATA_HOME is unset.
QString defaultHistoryPath();

/// `path` as the user is shown it: absolute, with the system's separators.
QString shownPath(const QString& path);

/// What start-up found at the data file's path.
struct StartupHistory {
    DrawHistory history;  // the file's history, or the built-in one when there is none
    bool fromFile = false;
    FileState read;  // the file as read (exists false when there was none)
};

/// The history of the data file at `path` when it exists and reads well, the built-in
/// history when there is no file; or why the file cannot be used when it is bad or no
/// regular file ("FILE:N: ..."; the built-in history is used then). Reads only, and never
/// waits on a pipe.
Expected<StartupHistory, QString> readStartupHistory(const QString& path);

}  // namespace duzor
