#pragma once
// Importing draws from a CSV file: reading the file, the sentences that say what an
// import adds, the command-line run of --import (and --dry-run), and the confirmation
// a file dropped on the main window asks for before the application takes it.

#include <QString>

#include "history/draw_import.h"
#include "history/expected.h"

class QWidget;

namespace duzor {

class AnalyzerApp;

/// The import a file brings to `history`, or why it cannot be imported: the file's fault
/// as "NAME:17: column 4: ..." with `shownName` for NAME, or the reason it cannot be read.
Expected<DrawImport, QString> readImportFile(const QString& path, const QString& shownName,
                                             const DrawHistory& history);

/// What the import adds: "3 new draws, Wednesday 1997-04-23 to Wednesday 1997-04-30",
/// "1 new draw, Wednesday 1997-04-23" or "no new draws"; the first new draw is draw
/// `firstNewDraw`.
QString newDrawsText(const DrawImport& import, int firstNewDraw);

/// --import FILE [--dry-run] with the history kept in `historyPath`: reads the history
/// and the file, says on standard output how many draws it adds and how many are there
/// already, and (not for a dry run) saves the grown history atomically, as a commit is
/// saved. Refused while the program runs, whose next save would undo it. A bad data file
/// or import file, or a failed save, is told on standard error with exit code 1.
int runImportOption(const QString& file, bool dryRun, const QString& historyPath);

/// A file dropped on the main window: tells what is wrong with it, or that it adds
/// nothing, or asks over `parent` whether to add its new draws (listed) and, when the
/// user agrees, has `app` import them as one change.
void importDroppedFile(AnalyzerApp& app, QWidget* parent, const QString& path);

}  // namespace duzor
