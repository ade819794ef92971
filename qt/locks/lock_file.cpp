// Open, lock, verify: the one way a lock file is taken.
#include "qt/locks/lock_file.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFile>
#include <cerrno>
#include <cstring>

namespace duzor {
namespace {

// A name that keeps changing under us this often is given up on.
constexpr int maxAttempts = 8;

QString errorText(int code) {
    return QString::fromLocal8Bit(std::strerror(code));
}

QString kindOf(mode_t mode) {
    if (S_ISLNK(mode)) {
        return QStringLiteral("a symbolic link");
    }
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a named pipe");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("a device");
}

QByteArray readWhole(int fd) {
    QByteArray contents;
    char buffer[512];
    for (off_t at = 0; contents.size() < 4096;) {
        const ssize_t got = ::pread(fd, buffer, sizeof buffer, at);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        contents.append(buffer, got);
        at += got;
    }
    return contents;
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

LockedFile failure(const QString& problem) {
    LockedFile result;
    result.problem = problem;
    return result;
}

LockedFile foreign(const FileOwners& owners, uid_t owner) {
    LockedFile result;
    result.outcome = LockedFile::Outcome::foreign;
    result.owner = owners.nameOf(owner);
    return result;
}

}  // namespace

QString FileOwners::nameOf(uid_t uid) const {
    if (const struct passwd* entry = ::getpwuid(uid); entry != nullptr && entry->pw_name) {
        return QString::fromLocal8Bit(entry->pw_name);
    }
    return QStringLiteral("uid %1").arg(uid);
}

const FileOwners& systemOwners() {
    static const FileOwners owners;
    return owners;
}

LockedFile lockFile(const QString& path, const FileOwners& owners) {
    const QByteArray name = QFile::encodeName(path);
    const uid_t me = ::geteuid();
    QString replaced;
    bool madeReadable = false;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        struct stat found {};
        const bool existed = ::lstat(name.constData(), &found) == 0;
        if (!existed && errno != ENOENT) {
            return failure(QStringLiteral("%1 cannot be examined: %2").arg(path, errorText(errno)));
        }
        if (existed && owners.ownerOf(found) != me) {
            return foreign(owners, owners.ownerOf(found));
        }
        // What stands in the lock's place and is no regular file is no lock: a symlink is
        // removed, never followed; an empty folder too. A folder with files stays.
        if (existed && !S_ISREG(found.st_mode)) {
            const int removed =
                S_ISDIR(found.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (removed != 0 && errno != ENOENT) {
                return failure(
                    QStringLiteral("%1 is %2, not a lock file, and cannot be removed: %3")
                        .arg(path, kindOf(found.st_mode), errorText(errno)));
            }
            replaced = kindOf(found.st_mode);
            continue;
        }
        const int fd =
            ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int code = errno;
            if (code == ELOOP || code == ENXIO || (code == ENOENT && existed)) {
                continue;  // replaced under us: look again
            }
            // A lock of ours that we may not read is made readable, then taken as any.
            if (code == EACCES && existed && !madeReadable &&
                ::chmod(name.constData(), 0600) == 0) {
                madeReadable = true;
                continue;
            }
            return failure(QStringLiteral("%1 cannot be opened: %2").arg(path, errorText(code)));
        }
        struct stat opened {};
        if (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(fd);
            continue;  // something else was put there between the look and the open
        }
        if (owners.ownerOf(opened) != me) {
            ::close(fd);
            return foreign(owners, owners.ownerOf(opened));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            LockedFile result;
            if (code == EWOULDBLOCK) {
                result.outcome = LockedFile::Outcome::heldElsewhere;
                result.before = readWhole(fd);  // only a name: the flock is what counts
            } else {
                result.problem =
                    QStringLiteral("%1 cannot be locked: %2").arg(path, errorText(code));
            }
            ::close(fd);
            return result;
        }
        // The holder before may have removed it on its way out: then the flock is on a
        // file nobody else sees, and the name is looked at again.
        struct stat now {};
        if (::lstat(name.constData(), &now) != 0 || !sameFile(opened, now)) {
            ::close(fd);
            continue;
        }
        LockedFile result;
        result.outcome = LockedFile::Outcome::held;
        result.fd = fd;
        result.before = readWhole(fd);
        result.existed = existed;
        result.replaced = replaced;
        result.madeReadable = madeReadable;
        return result;
    }
    return failure(QStringLiteral("%1 kept changing while it was being locked").arg(path));
}

void unlockFile(const QString& path, int fd) {
    if (fd >= 0) {
        ::unlink(QFile::encodeName(path).constData());
        ::close(fd);
    }
}

}  // namespace duzor
