#pragma once
// --export-stats DIR: the figures of every statistics screen written as CSV files.

#include <QString>

#include "history/draw_history.h"

namespace duzor {

/// Writes each text of statsExport into `directory` (created when missing) under its
/// name, every file replaced atomically. False with `error` set when the directory
/// cannot be made or a file cannot be written.
bool writeStatsExport(const QString& directory, const DrawHistory& history, QString& error);

}  // namespace duzor
