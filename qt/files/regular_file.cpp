// Reading only regular files: opened without waiting, the kind checked on the descriptor.
#include "qt/files/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace duzor {
namespace {

QString kindOf(mode_t mode) {
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a named pipe (FIFO)");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    return {};
}

}  // namespace

QString nonRegularKind(const QString& path) {
    struct stat found {};
    if (::stat(QFile::encodeName(path).constData(), &found) != 0) {
        return {};
    }
    return kindOf(found.st_mode);
}

Expected<QByteArray, QString> readRegularFile(const QString& path, const QString& shownName,
                                              qint64 maxBytes) {
    const auto refuse = [&shownName](const QString& kind) {
        return Unexpected(QStringLiteral("%1 is %2, not a CSV file").arg(shownName, kind));
    };
    const auto cannotRead = [&shownName](const QString& why) {
        return Unexpected(QStringLiteral("%1 cannot be read: %2").arg(shownName, why));
    };
    // A socket cannot be opened at all: its kind is told from the name first.
    if (const QString kind = nonRegularKind(path); kind == QStringLiteral("a socket")) {
        return refuse(kind);
    }
    // O_NONBLOCK: a pipe with no writer would hold open() until one came.
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (const QString kind = nonRegularKind(path); !kind.isEmpty()) {
            return refuse(kind);
        }
        return cannotRead(QString::fromLocal8Bit(std::strerror(error)));
    }
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
        const QString kind = kindOf(opened.st_mode);
        ::close(fd);
        return refuse(kind.isEmpty() ? QStringLiteral("no regular file") : kind);
    }
    // A regular file: read as usual, waiting as for any file.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return cannotRead(file.errorString());
    }
    QByteArray data = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        return cannotRead(file.errorString());
    }
    return data;
}

}  // namespace duzor
