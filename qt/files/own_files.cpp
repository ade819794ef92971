// Files whose names the program makes up: new file and rename, never through a link.
#include "qt/files/own_files.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>

namespace duzor {
namespace {

// Puts files at names the program chose without writing through whatever stands there.
// writeNewFileOver fills a temporary file in the target's own folder and renames it into place,
// while moveToOwnName renames an existing file and gives way to anything but a symlink. Both work
// on errno, which has to be read or saved before the next system call can change it.
QString errorText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// write may take only part of the bytes, so the loop goes on from where it stopped, and a call
// broken off by a signal is repeated. A write of 0 bytes sets no errno, so ENOSPC is put in for
// the caller to report.
bool writeAll(int fd, const QByteArray& bytes) {
    const char* at = bytes.constData();
    auto left = static_cast<size_t>(bytes.size());
    while (left > 0) {
        const ssize_t written = ::write(fd, at, left);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = ENOSPC;
            }
            return false;
        }
        at += written;
        left -= static_cast<size_t>(written);
    }
    return true;
}

}  // namespace

Expected<void, QString> writeNewFileOver(const QString& path, const QByteArray& bytes) {
    const QFileInfo target(path);
    const QByteArray finalName = QFile::encodeName(path);
    // A hidden name of its own beside the target; created, never opened if it exists.
    int fd = -1;
    QByteArray temporary;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = QFile::encodeName(target.dir().filePath(
            QStringLiteral(".%1.%2")
                .arg(target.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                    0666);
        if (fd < 0 && errno != EEXIST) {
            return Unexpected(errorText(errno));
        }
    }
    if (fd < 0) {
        return Unexpected(QStringLiteral("no free name for a new file beside it"));
    }
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    const int writeError = errno;
    if (::close(fd) != 0 && written) {
        const int closeError = errno;
        ::unlink(temporary.constData());
        return Unexpected(errorText(closeError));
    }
    if (!written) {
        ::unlink(temporary.constData());
        return Unexpected(errorText(writeError));
    }
    if (::rename(temporary.constData(), finalName.constData()) != 0) {
        const int renameError = errno;
        ::unlink(temporary.constData());
        return Unexpected(errorText(renameError));
    }
    return {};
}

MoveOutcome moveToOwnName(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    struct stat found {};
    if (::lstat(target.constData(), &found) == 0) {
        if (!S_ISLNK(found.st_mode)) {
            return MoveOutcome::nameTaken;
        }
        // rename(2) replaces the link itself.
        return ::rename(source.constData(), target.constData()) == 0 ? MoveOutcome::moved
                                                                     : MoveOutcome::failed;
    }
    if (errno != ENOENT) {
        return MoveOutcome::failed;
    }
    // A file that appears at the name after the lstat above makes this fail with EEXIST instead of
    // being replaced.
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) ==
        0) {
        return MoveOutcome::moved;
    }
    if (errno == EEXIST) {
        return MoveOutcome::nameTaken;
    }
    if (errno != EINVAL && errno != ENOSYS) {
        return MoveOutcome::failed;
    }
    // A file system without RENAME_NOREPLACE: a hard link never replaces anything either.
    if (::link(source.constData(), target.constData()) != 0) {
        return errno == EEXIST ? MoveOutcome::nameTaken : MoveOutcome::failed;
    }
    ::unlink(source.constData());
    return MoveOutcome::moved;
}

Expected<void, QString> checkFolderForOwnFiles(const QString& folder) {
    struct stat info {};
    if (::stat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        return {};
    }
    if ((info.st_mode & S_IWOTH) != 0 && (info.st_mode & S_ISVTX) == 0) {
        return Unexpected(QStringLiteral("any user can write the folder %1 and replace files in it")
                              .arg(QDir::toNativeSeparators(folder)));
    }
    return {};
}

// Fixed-width fields from year down to second make text order the same as time order, which
// recoveryFiles relies on to put the newest first.
QString nameStamp(const QDateTime& now) {
    return now.toString(QStringLiteral("yyyyMMdd-HHmmss"));
}

QString moveAside(const QString& path, const QDateTime& now, SaveDisk& disk) {
    const QString stem = path + QStringLiteral(".unreadable-") + nameStamp(now);
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        if (disk.beforeStep(SaveStep::rename) != 0) {
            break;
        }
        // Never over an existing file, never through a symlink planted at the name, never
        // by copying (QFile::rename would copy through a dangling symlink).
        const MoveOutcome moved = moveToOwnName(path, candidate);
        if (moved == MoveOutcome::moved) {
            return candidate;
        }
        if (moved == MoveOutcome::failed) {
            break;  // not for want of a free name
        }
    }
    return {};
}

}  // namespace duzor
