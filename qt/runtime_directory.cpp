// The runtime directory of a session that sets none.
#include "qt/runtime_directory.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include <QDir>
#include <QFile>

namespace duzor {

void provideRuntimeDirectory() {
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        return;
    }
    const uid_t uid = getuid();
    const passwd* user = getpwuid(uid);
    const QString name = user != nullptr && user->pw_name != nullptr
                             ? QString::fromLocal8Bit(user->pw_name)
                             : QString::number(uid);
    const QString path = QDir::tempPath() + QStringLiteral("/runtime-") + name;
    const QByteArray native = QFile::encodeName(path);
    if (mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        return;
    }
    // Taken only when it is this user's own directory, not a link, and private.
    struct stat info {};
    if (lstat(native.constData(), &info) != 0 || !S_ISDIR(info.st_mode) || info.st_uid != uid) {
        return;
    }
    if ((info.st_mode & 0777) != 0700 && chmod(native.constData(), 0700) != 0) {
        return;
    }
    qputenv("XDG_RUNTIME_DIR", native);
}

}  // namespace duzor
