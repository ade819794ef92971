// Finding the recovery files of a data file again, beside it and in the program's state
// folder (kept_file_store.cpp writes them).
#include "qt/files/recovery_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include "qt/files/atomic_file.h"
#include "qt/files/state_folder.h"

namespace duzor {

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
