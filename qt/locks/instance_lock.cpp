// The single-instance lock over flock(2).
#include "qt/locks/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <optional>

namespace duzor {
namespace {

// The lock names its run on three lines: process id, program, computer.
constexpr char programName[] = "duzor-analyzer";
// A lock that keeps changing under us this often is given up on.
constexpr int maxAttempts = 8;

struct LockOwner {
    qint64 pid = 0;
    QString host;
};

std::optional<LockOwner> parseOwner(const QByteArray& contents) {
    const QList<QByteArray> lines = contents.split('\n');
    if (lines.size() < 3 || lines[1] != programName || lines[2].isEmpty()) {
        return std::nullopt;
    }
    bool ok = false;
    const qint64 pid = lines[0].toLongLong(&ok);
    if (!ok || pid <= 0) {
        return std::nullopt;
    }
    return LockOwner{pid, QString::fromUtf8(lines[2])};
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

QString errorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool sameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

InstanceLock::~InstanceLock() {
    release();
}

void InstanceLock::release() {
    if (fd_ < 0) {
        return;
    }
    // Removed while still held, so a start that opened it meanwhile sees it gone and
    // tries again on a new file.
    if (state_ == State::held) {
        ::unlink(QFile::encodeName(path_).constData());
    }
    ::close(fd_);
    fd_ = -1;
}

InstanceLock::State InstanceLock::acquire() {
    release();
    note_.clear();
    problem_.clear();
    ownerPid_ = 0;
    ownerHost_.clear();
    const QByteArray name = QFile::encodeName(path_);
    bool madeReadable = false;
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        struct stat found {};
        const bool existed = ::lstat(name.constData(), &found) == 0;
        if (!existed && errno != ENOENT) {
            problem_ = QStringLiteral("%1 cannot be examined: %2").arg(path_, errorText());
            return state_ = State::failed;
        }
        // Whatever stands in the lock's place and is no regular file is no lock: a symlink
        // is removed, never followed; an empty folder too. A folder with files stays.
        if (existed && !S_ISREG(found.st_mode)) {
            const int removed =
                S_ISDIR(found.st_mode) ? ::rmdir(name.constData()) : ::unlink(name.constData());
            if (removed != 0 && errno != ENOENT) {
                problem_ = QStringLiteral("%1 is %2, not a lock file, and cannot be removed: %3")
                               .arg(path_, kindOf(found.st_mode), errorText());
                return state_ = State::failed;
            }
            note_ = QStringLiteral("%1 was %2, not a lock file; replaced it")
                        .arg(path_, kindOf(found.st_mode));
            continue;
        }
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            if (errno == ELOOP || errno == ENOENT) {
                continue;  // replaced under us: look again
            }
            // A lock of ours that we may not read is made readable, then tested as any.
            if (errno == EACCES && existed && found.st_uid == ::getuid() && !madeReadable &&
                ::chmod(name.constData(), 0600) == 0) {
                madeReadable = true;
                continue;
            }
            problem_ = QStringLiteral("%1 cannot be opened: %2").arg(path_, errorText());
            return state_ = State::failed;
        }
        fd_ = fd;
        if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EWOULDBLOCK) {
                // Held by a live process: what it says is only its name.
                if (const auto owner = parseOwner(readWhole(fd_))) {
                    ownerPid_ = owner->pid;
                }
                ::close(fd_);
                fd_ = -1;
                return state_ = State::running;
            }
            problem_ = QStringLiteral("%1 cannot be locked: %2").arg(path_, errorText());
            ::close(fd_);
            fd_ = -1;
            return state_ = State::failed;
        }
        // The run that held it may have removed it on its way out: then the flock is on a
        // file nobody else sees, and the name is tried again.
        struct stat opened {};
        struct stat now {};
        if (::fstat(fd_, &opened) != 0 || ::lstat(name.constData(), &now) != 0 ||
            !sameFile(opened, now)) {
            ::close(fd_);
            fd_ = -1;
            continue;
        }
        const QByteArray before = readWhole(fd_);
        const std::optional<LockOwner> owner = parseOwner(before);
        if (owner && owner->host != QSysInfo::machineHostName()) {
            // The flock says nothing about a process on another computer (a shared home
            // folder): only the user can tell whether that run has ended.
            ownerPid_ = owner->pid;
            ownerHost_ = owner->host;
            problem_ = QStringLiteral("%1 names process %2 on the computer %3")
                           .arg(path_)
                           .arg(owner->pid)
                           .arg(owner->host);
            return state_ = State::ownerUnknown;
        }
        if (madeReadable) {
            note_ = QStringLiteral("%1 could not be read; took it over").arg(path_);
        } else if (owner) {
            note_ = QStringLiteral("%1 was left by process %2, which has ended; took it over")
                        .arg(path_)
                        .arg(owner->pid);
        } else if (existed && note_.isEmpty()) {
            note_ = before.isEmpty()
                        ? QStringLiteral(
                              "%1 was empty (a run ended before writing it); took it "
                              "over")
                              .arg(path_)
                        : QStringLiteral("%1 held no valid lock; took it over").arg(path_);
        }
        if (!writeOwnName()) {
            problem_ = QStringLiteral("%1 cannot be written: %2").arg(path_, errorText());
            ::close(fd_);
            fd_ = -1;
            return state_ = State::failed;
        }
        return state_ = State::held;
    }
    problem_ = QStringLiteral("%1 kept changing while it was being locked").arg(path_);
    return state_ = State::failed;
}

bool InstanceLock::takeOver() {
    if (state_ != State::ownerUnknown || fd_ < 0 || !writeOwnName()) {
        return false;
    }
    state_ = State::held;
    return true;
}

bool InstanceLock::writeOwnName() {
    const QByteArray contents = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                                programName + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    // A file taken over gets the lock's own mode as well.
    return ::fchmod(fd_, 0600) == 0 && ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, contents.constData(), static_cast<size_t>(contents.size()), 0) ==
               contents.size();
}

}  // namespace duzor
