// --export-stats DIR: the figures of every statistics screen written as CSV files.
#include "qt/stats_export_files.h"

#include <QDir>
#include <QFileInfo>

#include "app/stats_export.h"
#include "qt/qt_history_store.h"

namespace duzor {

// Writes the CSV files that statsExport() makes of the history into a directory, created if
// needed, and stops at the first failure, leaving the files already written in place.
bool writeStatsExport(const QString& directory, const DrawHistory& history, QString& error) {
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir()) {
        error = QStringLiteral("cannot create the directory %1").arg(directory);
        return false;
    }
    for (const StatsFile& file : statsExport(history)) {
        const QString path = QDir(directory).filePath(QString::fromStdString(file.name));
        // A set optional carries the reason for the failure; an empty one means success.
        if (const auto why = replaceFileAtomically(path, file.csv)) {
            error = QStringLiteral("cannot write %1: %2").arg(path, *why);
            return false;
        }
    }
    return true;
}

}  // namespace duzor
