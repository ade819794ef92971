#pragma once
// --export-stats DIR: the figures of every statistics screen written as CSV files.

#include <QString>

#include "history/expected.h"

namespace duzor {

/// Writes the figures of the history kept in `historyPath` into `directory`
/// (qt/files/stats_export_files.h); or why not: a bad data file, or the files not written.
Expected<void, QString> runExportStatsOption(const QString& directory, const QString& historyPath);

}  // namespace duzor
