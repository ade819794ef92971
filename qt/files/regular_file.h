#pragma once
// Reading a file the user names (an import, a dropped file): only a regular file is read.
// A named pipe, a device or a socket is refused at once, never waited on, and so is a
// folder: the file is opened without waiting and its kind checked on what was opened.

#include <QByteArray>
#include <QString>

#include "history/expected.h"

namespace duzor {

/// Reads the regular file `path` (links followed): at most maxBytes + 1 bytes, so that
/// more than maxBytes means too large; or why not, one sentence that starts with
/// `shownName`.
Expected<QByteArray, QString> readRegularFile(const QString& path, const QString& shownName,
                                              qint64 maxBytes);

/// What the file at `path` is when it is no regular file ("a named pipe (FIFO)", "a
/// device", "a socket", "a folder"); empty for a regular file or one that cannot be
/// looked at.
QString nonRegularKind(const QString& path);

}  // namespace duzor
