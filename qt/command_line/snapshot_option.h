#pragma once
// --snapshot DIR [--scale FACTOR | --format FORMAT]: every screen's picture written into
// DIR (the pictures themselves: qt/startup/snapshot.h).

#include <QString>

#include "history/expected.h"
#include "qt/window/vector_pictures.h"

namespace duzor {

/// Before the application exists: the pictures are drawn at `scale`, whatever the
/// user's own scale settings.
void drawSnapshotsAtScale(double scale);

/// Writes the picture of every screen, with the history kept in `historyPath`, into
/// `directory` in `format`; or why not: a bad data file, or a picture not written.
Expected<void, QString> runSnapshotOption(const QString& directory, PictureFormat format,
                                          const QString& historyPath);

}  // namespace duzor
