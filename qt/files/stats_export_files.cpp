// The figures of every statistics screen written as CSV files into a folder.
#include "qt/files/stats_export_files.h"

#include <QDir>
#include <QFileInfo>

#include "app/stats_export.h"
#include "qt/files/own_files.h"

namespace duzor {

Expected<void, QString> writeStatsExport(const QString& directory, const DrawHistory& history) {
    if (!QDir().mkpath(directory) || !QFileInfo(directory).isDir()) {
        return Unexpected(QStringLiteral("cannot create the directory %1").arg(directory));
    }
    // The file names are the program's own, so they follow the snapshot pictures' rule.
    if (const Expected<void, QString> own = checkFolderForOwnFiles(directory); !own) {
        return Unexpected(QStringLiteral("the figures are not written: %1").arg(own.error()));
    }
    for (const StatsFile& file : statsExport(history)) {
        const QString path = QDir(directory).filePath(QString::fromStdString(file.name));
        const QByteArray bytes(file.csv.data(), static_cast<qsizetype>(file.csv.size()));
        if (const auto written = writeNewFileOver(path, bytes); !written) {
            return Unexpected(QStringLiteral("cannot write %1: %2").arg(path, written.error()));
        }
    }
    return {};
}

}  // namespace duzor
