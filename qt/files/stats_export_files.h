#pragma once
// The figures of every statistics screen written as CSV files into a folder: for
// --export-stats DIR and the File menu's "Export Figures".

#include <QString>

#include "history/draw_history.h"
#include "history/expected.h"

namespace duzor {

/// Writes each text of statsExport into `directory` (created when missing) under its
/// name, every file replaced atomically; or why not: the directory cannot be made or
/// others can write it, or a file cannot be written.
Expected<void, QString> writeStatsExport(const QString& directory, const DrawHistory& history);

}  // namespace duzor
