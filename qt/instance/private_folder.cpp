// The private folder of this user for the instance lock and socket.
#include "qt/instance/private_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>

namespace duzor {

Expected<void, QString> checkPrivateFolder(const QString& folder, bool followLink) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat info {};
    if ((followLink ? ::stat(name.constData(), &info) : ::lstat(name.constData(), &info)) != 0) {
        return Unexpected(QStringLiteral("it cannot be examined (%1)")
                              .arg(QString::fromLocal8Bit(std::strerror(errno))));
    }
    if (S_ISLNK(info.st_mode)) {
        return Unexpected(QStringLiteral("it is a symbolic link"));
    }
    if (!S_ISDIR(info.st_mode)) {
        return Unexpected(QStringLiteral("it is not a folder"));
    }
    if (info.st_uid != ::getuid()) {
        return Unexpected(QStringLiteral("it belongs to another user"));
    }
    if ((info.st_mode & (S_IWGRP | S_IWOTH)) != 0) {
        return Unexpected(QStringLiteral("other users can write it"));
    }
    return {};
}

PrivateFolder findPrivateFolder(const QByteArray& runtimeDir, const QString& cacheHome) {
    PrivateFolder found;
    QString runtimeProblem;
    if (!runtimeDir.isEmpty()) {
        const QString runtime = QFile::decodeName(runtimeDir);
        // The runtime folder is the session's: a symlink to it is followed.
        const Expected<void, QString> usable =
            QDir::isAbsolutePath(runtime)
                ? checkPrivateFolder(runtime, true)
                : Unexpected(QStringLiteral("it is not an absolute path"));
        if (usable) {
            found.path = runtime;
            return found;
        }
        runtimeProblem = usable.error();
    }
    const QString fallback = QDir(cacheHome).filePath(QStringLiteral("duzor-analyzer"));
    QDir().mkpath(cacheHome);
    // Made 0700 (the umask only takes bits away); an existing one is checked as it is.
    ::mkdir(QFile::encodeName(fallback).constData(), 0700);
    const Expected<void, QString> fallbackUsable = checkPrivateFolder(fallback, false);
    if (fallbackUsable) {
        found.path = fallback;
        if (!runtimeProblem.isEmpty()) {
            found.note = QStringLiteral(
                             "XDG_RUNTIME_DIR (%1) is not used: %2; the instance "
                             "lock is kept in %3")
                             .arg(QFile::decodeName(runtimeDir), runtimeProblem, fallback);
        }
        return found;
    }
    found.note = QStringLiteral(
                     "no private folder for the instance lock (%1: %2), so a second "
                     "start is not noticed")
                     .arg(fallback, fallbackUsable.error());
    return found;
}

namespace {

QString cacheHome() {
    QString cache = qEnvironmentVariable("XDG_CACHE_HOME");
    if (!QDir::isAbsolutePath(cache)) {
        cache = QDir::home().filePath(QStringLiteral(".cache"));
    }
    return cache;
}

}  // namespace

PrivateFolder defaultPrivateFolder() {
    return findPrivateFolder(qgetenv("XDG_RUNTIME_DIR"), cacheHome());
}

PrivateFolder defaultPrivateFolderWithoutRuntime() {
    return findPrivateFolder({}, cacheHome());
}

}  // namespace duzor
