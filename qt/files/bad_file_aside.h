#pragma once
// A data file that cannot be read is set aside unchanged at start-up, under a new name
// beside it (moveAside, own_files.h), or kept untouched where it cannot be moved; the
// program then starts on its built-in history.

#include <QDateTime>
#include <QString>

namespace duzor {

class QtHistoryStore;

/// The interactive start-up's answer to a bad data file (`problem` from
/// readStartupHistory): moves the file aside or, when that fails or the path is no
/// regular file (a folder, a pipe, a device), makes the store keep it untouched.
/// Returns the text for the message box.
QString setBadFileAside(QtHistoryStore& store, const QString& problem,
                        const QDateTime& now = QDateTime::currentDateTime());

}  // namespace duzor
