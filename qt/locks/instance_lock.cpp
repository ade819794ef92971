// The single-instance lock over flock(2).
#include "qt/locks/instance_lock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QList>
#include <QSysInfo>
#include <cerrno>
#include <cstring>
#include <optional>

#include "qt/locks/lock_file.h"

namespace duzor {
namespace {

// The lock names its run on three lines: process id, program, computer; an `--import`
// adds a fourth that says so (an earlier version reads the first three alone).
constexpr char programName[] = "duzor-analyzer";
constexpr char importLine[] = "import";

struct LockOwner {
    qint64 pid = 0;
    QString host;
    LockHolder kind = LockHolder::program;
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
    const LockHolder kind =
        lines.size() > 3 && lines[3] == importLine ? LockHolder::import : LockHolder::program;
    return LockOwner{pid, QString::fromUtf8(lines[2]), kind};
}

QString errorText() {
    return QString::fromLocal8Bit(std::strerror(errno));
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
        unlockFile(path_, fd_);
    } else {
        ::close(fd_);
    }
    fd_ = -1;
}

InstanceLock::State InstanceLock::acquire() {
    release();
    note_.clear();
    problem_.clear();
    ownerPid_ = 0;
    ownerHost_.clear();
    ownerKind_ = LockHolder::program;
    const LockedFile locked = lockFile(path_);
    switch (locked.outcome) {
        case LockedFile::Outcome::heldElsewhere:
            // Held by a live process: what it says is only its name.
            if (const auto owner = parseOwner(locked.before)) {
                ownerPid_ = owner->pid;
                ownerKind_ = owner->kind;
            }
            return state_ = State::running;
        case LockedFile::Outcome::foreign:
            problem_ = QStringLiteral("%1 belongs to the user %2").arg(path_, locked.owner);
            return state_ = State::failed;
        case LockedFile::Outcome::failed:
            problem_ = locked.problem;
            return state_ = State::failed;
        case LockedFile::Outcome::held:
            break;
    }
    fd_ = locked.fd;
    const std::optional<LockOwner> owner = parseOwner(locked.before);
    if (owner && owner->host != QSysInfo::machineHostName()) {
        // The flock says nothing about a process on another computer (a shared home
        // folder): only the user can tell whether that run has ended.
        ownerPid_ = owner->pid;
        ownerHost_ = owner->host;
        ownerKind_ = owner->kind;
        problem_ = QStringLiteral("%1 names process %2 on the computer %3")
                       .arg(path_)
                       .arg(owner->pid)
                       .arg(owner->host);
        return state_ = State::ownerUnknown;
    }
    if (!locked.replaced.isEmpty()) {
        note_ =
            QStringLiteral("%1 was %2, not a lock file; replaced it").arg(path_, locked.replaced);
    } else if (locked.madeReadable) {
        note_ = QStringLiteral("%1 could not be read; took it over").arg(path_);
    } else if (owner) {
        note_ = QStringLiteral("%1 was left by process %2, which has ended; took it over")
                    .arg(path_)
                    .arg(owner->pid);
    } else if (locked.existed) {
        note_ = locked.before.isEmpty()
                    ? QStringLiteral("%1 was empty (a run ended before writing it); took it over")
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

bool InstanceLock::takeOver() {
    if (state_ != State::ownerUnknown || fd_ < 0 || !writeOwnName()) {
        return false;
    }
    state_ = State::held;
    return true;
}

bool InstanceLock::writeOwnName() {
    QByteArray contents = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                          programName + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
    if (self_ == LockHolder::import) {
        contents += QByteArray(importLine) + '\n';
    }
    // A file taken over gets the lock's own mode as well.
    return ::fchmod(fd_, 0600) == 0 && ::ftruncate(fd_, 0) == 0 &&
           ::pwrite(fd_, contents.constData(), static_cast<size_t>(contents.size()), 0) ==
               contents.size();
}

}  // namespace duzor
