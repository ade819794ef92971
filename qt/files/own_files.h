#pragma once
// Files whose names the program makes up itself (the snapshot pictures, set-aside and
// recovery files): written to a new file in the same folder and renamed over the name, so
// that whatever stands there, a planted symlink included, is replaced and never written
// through; and a folder that any user may plant things in is refused.

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include "history/expected.h"

#include "qt/files/atomic_file.h"

namespace duzor {

/// Writes `bytes` to a new file beside `path`, syncs it and renames it over `path`. The
/// reason when that failed; `path` is then as it was and no new file is left.
Expected<void, QString> writeNewFileOver(const QString& path, const QByteArray& bytes);

enum class MoveOutcome { moved, nameTaken, failed };

/// Renames `from` to the made-up name `to` unless a file or folder stands there
/// (nameTaken); a symlink there is replaced, never followed. Never copies: a rename that the
/// file system refuses is failed, and `from` stays where it was.
MoveOutcome moveToOwnName(const QString& from, const QString& to);

/// Whether files the program names itself may go into `folder`: they may unless other
/// users can write it and it is not sticky (or it is no folder). Why not when they may not.
Expected<void, QString> checkFolderForOwnFiles(const QString& folder);

/// The time in such a name: YYYYMMDD-HHMMSS.
QString nameStamp(const QDateTime& now);

/// Moves the bad file at `path` aside to FILE.unreadable-YYYYMMDD-HHMMSS (a name beside
/// it that is free, never over an existing one), asking `disk` before the rename: the new
/// name, or empty when it could not be moved.
QString moveAside(const QString& path, const QDateTime& now, SaveDisk& disk = realDisk());

}  // namespace duzor
