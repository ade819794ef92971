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

Expected<StartupHistory, QString> readStartupHistory(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink()) {
        return StartupHistory{loadInitialDrawHistory(), false, {}};  // no file yet
    }
    if (!info.exists()) {
        // A link to nothing (a missing target, a loop) is an error, not a file to make.
        return Unexpected(QStringLiteral("%1 is not a regular file: it is a symbolic link whose "
                                         "target is missing or that leads round in a loop")
                              .arg(shownPath(path)));
    }
    // A folder, a pipe or a device is no data file: opening a pipe would wait for a
    // writer, and a device has no end.
    if (!info.isFile()) {
        return Unexpected(QStringLiteral("%1 is not a regular file").arg(shownPath(path)));
    }
    QFile file(path);
    QByteArray data;
    if (file.open(QIODevice::ReadOnly)) {
        data = file.read(maxHistoryFileBytes + 1);
    }
    if (!file.isOpen() || file.error() != QFileDevice::NoError) {
        return Unexpected(
            QStringLiteral("%1 cannot be read: %2").arg(shownPath(path), file.errorString()));
    }
    if (data.size() > maxHistoryFileBytes) {
        return Unexpected(QStringLiteral("%1 is larger than %2 MB, too large for a draw history")
                              .arg(shownPath(path))
                              .arg(maxHistoryFileBytes / (1024 * 1024)));
    }
    Read<DrawHistory> history =
        historyFromCsv(std::string_view(data.constData(), static_cast<std::size_t>(data.size())));
    if (!history) {
        return Unexpected(QString::fromStdString(
            faultMessage(inFile(history.error(), shownPath(path).toStdString()))));
    }
    FileState read = contentState(data);
    read.modifiedNs = modifiedNs(path);
    return StartupHistory{*std::move(history), true, read};
}

}  // namespace duzor
