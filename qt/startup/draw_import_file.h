#pragma once
// A file of draws to import: reading it against the history, and the sentences that say
// what it adds. The dropped file's question (dropped_import.h) and the --import option
// (qt/command_line/import_option.h) both build on these.

#include <QString>

#include "history/draw_import.h"
#include "history/expected.h"

namespace duzor {

/// The import a file brings to `history`, or why it cannot be imported: the file's fault
/// as "NAME:17: column 4: ..." with `shownName` for NAME, or the reason it cannot be read.
Expected<DrawImport, QString> readImportFile(const QString& path, const QString& shownName,
                                             const DrawHistory& history);

/// What the import adds: "3 new draws, Wednesday 1997-04-23 to Wednesday 1997-04-30",
/// "1 new draw, Wednesday 1997-04-23" or "no new draws"; the first new draw is draw
/// `firstNewDraw`.
QString newDrawsText(const DrawImport& import, int firstNewDraw);

/// The day of draw `index`: "Wednesday 1997-04-23".
QString drawDayText(int index);

/// "1 draw", "2 draws".
QString drawCountText(int count);

}  // namespace duzor
