// The lock of a file of the user's: flock on FILE.lock beside it.
#include "qt/locks/user_file_lock.h"

#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <cstdlib>

namespace duzor {
namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The process number that the holder wrote into the lock file, 0 when it wrote none.
long holderOf(const QByteArray& contents) {
    return std::strtol(contents.constData(), nullptr, 10);
}

}  // namespace

UserFileLock::UserFileLock(const QString& followedPath, const FileOwners& owners)
    : path_(followedPath + QStringLiteral(".lock")), owners_(owners) {}

void UserFileLock::release() {
    if (fd_ >= 0) {
        unlockFile(path_, fd_);
        fd_ = -1;
        state_ = State::notTried;
    }
}

UserFileLock::State UserFileLock::acquire() {
    if (state_ == State::held) {
        return state_;
    }
    note_.clear();
    owner_.clear();
    const LockedFile locked = lockFile(path_, owners_);
    switch (locked.outcome) {
        case LockedFile::Outcome::held:
            break;
        case LockedFile::Outcome::heldElsewhere: {
            const long holder = holderOf(locked.before);
            problem_ = holder > 0 ? QStringLiteral(
                                        "another run of the program (process %1) is "
                                        "using it (its lock is %2)")
                                        .arg(holder)
                                        .arg(shown(path_))
                                  : QStringLiteral(
                                        "another run of the program is using it (its "
                                        "lock is %1)")
                                        .arg(shown(path_));
            return state_ = State::heldByAnotherRun;
        }
        case LockedFile::Outcome::foreign:
            owner_ = locked.owner;
            problem_ = QStringLiteral(
                           "its lock %1 belongs to the user %2, so this program "
                           "cannot save there")
                           .arg(shown(path_), owner_);
            return state_ = State::heldByAnotherUser;
        case LockedFile::Outcome::failed:
            problem_ = QStringLiteral("the lock ") + locked.problem;
            return state_ = State::unavailable;
    }
    if (!locked.replaced.isEmpty()) {
        note_ = QStringLiteral("%1 was %2, not a lock file; replaced it")
                    .arg(shown(path_), locked.replaced);
    } else if (locked.madeReadable) {
        note_ = QStringLiteral("%1 could not be read; took it over").arg(shown(path_));
    } else if (locked.existed) {
        const long holder = holderOf(locked.before);
        note_ =
            holder > 0
                ? QStringLiteral(
                      "%1 was left by process %2, which has ended; took it "
                      "over")
                      .arg(shown(path_))
                      .arg(holder)
                : QStringLiteral("%1 was left by a run that ended; took it over").arg(shown(path_));
    }
    const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
    if (::ftruncate(locked.fd, 0) == 0) {
        (void)!::pwrite(locked.fd, pid.constData(), static_cast<std::size_t>(pid.size()), 0);
    }
    fd_ = locked.fd;
    problem_.clear();
    return state_ = State::held;
}

}  // namespace duzor
