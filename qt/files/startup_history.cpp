// Reading the data file at start-up.
#include "qt/files/startup_history.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <string_view>

#include "history/history_file.h"
#include "qt/files/file_change_check.h"

namespace duzor {

QString shownPath(const QString& path) {
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

QString defaultHistoryPath() {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir(dataHome).filePath(QStringLiteral("duzor-analyzer/draws.csv"));
}

StartupHistory readStartupHistory(const QString& path) {
    StartupHistory found{loadInitialDrawHistory(), false, {}, {}};
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return found;  // no file yet: the built-in history
    }
    if (!info.exists()) {
        // A link to nothing (a missing target, a loop) is an error, not a file to make.
        found.problem = QStringLiteral(
                            "%1 is not a regular file: it is a symbolic link whose target is "
                            "missing or that leads round in a loop")
                            .arg(shownPath(path));
        found.read.exists = true;
        found.read.size = -1;
        return found;
    }
    // A folder, a pipe or a device is no data file: opening a pipe would wait for a
    // writer, and a device has no end.
    if (!info.isFile()) {
        found.problem = QStringLiteral("%1 is not a regular file").arg(shownPath(path));
        found.read.exists = true;
        found.read.size = -1;
        return found;
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxHistoryFileBytes + 1);
    }
    found.read = contentState(data);
    found.read.modifiedNs = modifiedNs(path);
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        found.problem =
            QStringLiteral("%1 cannot be read: %2").arg(shownPath(path), file.errorString());
        return found;
    }
    if (data.size() > maxHistoryFileBytes) {
        found.problem = QStringLiteral("%1 is larger than %2 MB, too large for a draw history")
                            .arg(shownPath(path))
                            .arg(maxHistoryFileBytes / (1024 * 1024));
        return found;
    }
    Read<DrawHistory> history =
        historyFromCsv(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!history) {
        found.problem = QString::fromStdString(
            faultMessage(inFile(history.error(), shownPath(path).toStdString())));
        return found;
    }
    found.history = *std::move(history);
    found.fromFile = true;
    return found;
}

}  // namespace duzor
