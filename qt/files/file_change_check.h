#pragma once
// Whether another program changed the data file since this one read it: the file as it
// is now (being there, size, content hash, modification time) against the file as read.

#include <QString>

#include "qt/files/atomic_file.h"

namespace duzor {

/// Far above any draw history (10948 draws of some 40 bytes); a larger file, or a device
/// that never ends, is not read on.
inline constexpr qint64 maxHistoryFileBytes = 16 * 1024 * 1024;

/// The modification time of the file at `path` in nanoseconds; 0 when there is none.
qint64 modifiedNs(const QString& path);

/// The file at `path` now, its content read up to one byte past the limit; something that
/// is no readable file matches no read.
FileState currentState(const QString& path);

/// A file that was there and is gone loses no draw when written anew; any other difference
/// in being there, in size or in content does (a new modification time alone is none).
bool changedSince(const FileState& now, const FileState& read);

}  // namespace duzor
