// Writing a recovery file beside the data file (or in the program's state folder when it
// cannot go there), and finding them again in both.
#include "qt/files/recovery_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <vector>

#include "history/history_file.h"
#include "qt/files/atomic_file.h"
#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/state_folder.h"

namespace duzor {

namespace {

// A new recovery file STEM (or STEM-2 ... STEM-100 when taken), never over a name in use:
// its name, or why none could be written.
Expected<QString, QString> writeRecoveryFile(const QString& stem, const std::string& csv,
                                             SaveDisk& disk) {
    if (const Expected<void, QString> own = checkFolderForOwnFiles(QFileInfo(stem).absolutePath());
        !own) {
        return Unexpected(QStringLiteral("no recovery file is written there: %1").arg(own.error()));
    }
    QString why;
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        const Expected<FileState, WriteFailure> written =
            writeFileAtomically(candidate, csv, WriteMode::newNameOnly, disk);
        if (written) {
            return candidate;
        }
        why = written.error().why;
        if (written.error().code != EEXIST) {
            break;
        }
    }
    return Unexpected(why);
}

}  // namespace

Expected<QString, QString> QtHistoryStore::writeRecovery(const DrawHistory& history,
                                                         const QDateTime& now) {
    const QString stem = followedPath(path_) + QStringLiteral(".recovered-") + nameStamp(now);
    const std::string csv = historyToCsv(history);
    const Expected<QString, QString> beside = writeRecoveryFile(stem, csv, disk_);
    if (beside) {
        return beside;
    }
    // The data folder is read-only or full: the program's own state folder keeps them.
    const Expected<QString, QString> folder = makeRecoveryStateFolder(path_);
    const Expected<QString, QString> kept =
        folder ? writeRecoveryFile(QDir(*folder).filePath(QFileInfo(stem).fileName()), csv, disk_)
               : folder;
    if (kept) {
        return kept;
    }
    return Unexpected(QStringLiteral("no recovery file can be written beside it (%1) nor in "
                                     "the program's state folder (%2)")
                          .arg(beside.error(), kept.error()));
}

QStringList recoveryFiles(const QString& dataPath) {
    const QFileInfo data(followedPath(dataPath));
    QStringList found;
    const QString stateFolder = recoveryStateFolder(dataPath);
    std::vector<QDir> folders{data.absoluteDir()};
    if (!stateFolder.isEmpty()) {
        folders.emplace_back(stateFolder);  // where those that could not go beside it are
    }
    for (const QDir& folder : folders) {
        for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            struct stat info {};
            const QString path = folder.filePath(entry);
            if (isRecoveryFileName(entry, data.fileName()) &&
                ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
                info.st_uid == ::geteuid()) {
                found << path;
            }
        }
    }
    // The newest first, by the time in the name, wherever it lies.
    std::sort(found.begin(), found.end(), [](const QString& a, const QString& b) {
        return QFileInfo(a).fileName() > QFileInfo(b).fileName();
    });
    return found;
}

}  // namespace duzor
