// Writing a recovery file beside the data file, and finding them again.
#include "qt/files/recovery_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>

#include "history/history_file.h"
#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"

namespace duzor {

QtHistoryStore::Recovery QtHistoryStore::writeRecovery(const DrawHistory& history,
                                                       const QDateTime& now) {
    const QString stem = followedPath(path_) + QStringLiteral(".recovered-") + nameStamp(now);
    if (const QString shared = sharedFolderProblem(QFileInfo(stem).absolutePath());
        !shared.isEmpty()) {
        return {QString(), QStringLiteral("no recovery file is written there: %1").arg(shared)};
    }
    const std::string csv = historyToCsv(history);
    WriteOutcome written;
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        written = writeFileAtomically(candidate, csv, WriteMode::newNameOnly, disk_);
        if (!written.error) {
            return {candidate, std::nullopt};
        }
        if (written.errorCode != EEXIST) {
            break;
        }
    }
    return {QString(), QStringLiteral("no recovery file can be written beside it (%1)")
                           .arg(written.error.value_or(QString()))};
}

QStringList recoveryFiles(const QString& dataPath) {
    const QFileInfo data(followedPath(dataPath));
    const QRegularExpression name(QStringLiteral("^%1\\.recovered-[0-9]{8}-[0-9]{6}(-[0-9]+)?$")
                                      .arg(QRegularExpression::escape(data.fileName())));
    QStringList found;
    const QDir folder = data.absoluteDir();
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info {};
        const QString path = folder.filePath(entry);
        if (name.match(entry).hasMatch() &&
            ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
            info.st_uid == ::geteuid()) {
            found << path;
        }
    }
    std::sort(found.begin(), found.end(), std::greater<>());
    return found;
}

}  // namespace duzor
