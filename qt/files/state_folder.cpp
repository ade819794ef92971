// The private state folder and the recovery files kept in it.
#include "qt/files/state_folder.h"

#include <sys/stat.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "qt/instance/private_folder.h"

namespace duzor {

QString stateFolderPath() {
    QString base = qEnvironmentVariable("XDG_STATE_HOME");
    if (!QDir::isAbsolutePath(base)) {
        base = QDir::home().filePath(QStringLiteral(".local/state"));
    }
    return QDir(base).filePath(QStringLiteral("duzor-analyzer"));
}

QString recoveryStateFolder(const QString& dataPath) {
    const QString data = QFileInfo(dataPath).canonicalFilePath().isEmpty()
                             ? QFileInfo(dataPath).absoluteFilePath()
                             : QFileInfo(dataPath).canonicalFilePath();
    const QString key = QString::fromLatin1(
        QCryptographicHash::hash(QFile::encodeName(data), QCryptographicHash::Sha256)
            .toHex()
            .left(16));
    return QDir(stateFolderPath()).filePath(QStringLiteral("recovered/") + key);
}

Expected<QString, QString> makeRecoveryStateFolder(const QString& dataPath) {
    const QString state = stateFolderPath();
    const QString folder = recoveryStateFolder(dataPath);
    QDir().mkpath(QFileInfo(state).absolutePath());
    // Each level of the program's own made 0700 (the umask only takes bits away) and
    // checked as it is: never a link, never a folder that others can write.
    for (const QString& level :
         {state, QDir(state).filePath(QStringLiteral("recovered")), folder}) {
        ::mkdir(QFile::encodeName(level).constData(), 0700);
        if (const Expected<void, QString> own = checkPrivateFolder(level, false); !own) {
            return Unexpected(
                QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(level), own.error()));
        }
    }
    return folder;
}

}  // namespace duzor
