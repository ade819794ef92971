// --export-stats DIR: the figures of every statistics screen written as CSV files.
#include "qt/files/stats_export_files.h"

#include <QDir>
#include <QFileInfo>

#include "app/stats_export.h"
#include "qt/files/own_files.h"

namespace duzor {

bool writeStatsExport(const QString& directory, const DrawHistory& history, QString& error) {
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir()) {
        error = QStringLiteral("cannot create the directory %1").arg(directory);
        return false;
    }
    // The file names are the program's own, so they follow the snapshot pictures' rule.
    if (const QString shared = sharedFolderProblem(directory); !shared.isEmpty()) {
        error = QStringLiteral("the figures are not written: %1").arg(shared);
        return false;
    }
    for (const StatsFile& file : statsExport(history)) {
        const QString path = QDir(directory).filePath(QString::fromStdString(file.name));
        const QByteArray bytes(file.csv.data(), static_cast<qsizetype>(file.csv.size()));
        if (const auto written = writeNewFileOver(path, bytes); !written) {
            error = QStringLiteral("cannot write %1: %2").arg(path, written.error());
            return false;
        }
    }
    return true;
}

}  // namespace duzor
