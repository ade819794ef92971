// The data file's own lock: flock on FILE.lock beside it.
#include "qt/locks/data_file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstdlib>

#include "qt/files/atomic_file.h"

namespace duzor {
namespace {

// Turns the outcome of lockFile into a state and into sentences a user can read. Taking the lock
// keeps the descriptor in fd_ and writes this run's process number into the file, where another
// run's attempt reads it to name the holder. The flock alone decides who holds the lock; the
// number serves the messages only. After a release the lock can be taken again.
QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// The process number that the holder wrote into the lock file, 0 when it wrote none.
long holderOf(int fd) {
    char text[32] = {};
    const ssize_t length = ::pread(fd, text, sizeof text - 1, 0);
    return length > 0 ? std::strtol(text, nullptr, 10) : 0;
}

}  // namespace

DataFileLock::DataFileLock(const QString& dataPath)
    : path_(followedPath(dataPath) + QStringLiteral(".lock")) {}

void DataFileLock::release() {
    if (fd_ >= 0) {
        // Removed while still held: a run that opened it meanwhile finds, once it has the
        // flock, that the name no longer leads to the file it locked, and starts over.
        ::unlink(QFile::encodeName(path_).constData());
        ::close(fd_);
        fd_ = -1;
        state_ = State::notTried;
    }
}

DataFileLock::State DataFileLock::acquire() {
    if (state_ == State::held) {
        return state_;
    }
    const QByteArray name = QFile::encodeName(path_);
    auto refuse = [this](State state, const QString& why) {
        state_ = state;
        problem_ = why;
        return state_;
    };
    for (int attempt = 0; attempt < 8; ++attempt) {
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0) {
            const int code = errno;
            return refuse(State::unavailable,
                          code == ELOOP ? QStringLiteral("the lock %1 is a symbolic link, not a "
                                                         "lock file")
                                              .arg(shown(path_))
                                        : QStringLiteral("the lock %1 cannot be created: %2")
                                              .arg(shown(path_), qt_error_string(code)));
        }
        struct stat opened {};
        ::fstat(fd, &opened);
        if (!S_ISREG(opened.st_mode) || opened.st_uid != ::geteuid()) {
            ::close(fd);
            return refuse(
                State::unavailable,
                QStringLiteral("the lock %1 is not a lock file of this user's").arg(shown(path_)));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int code = errno;
            const long holder = holderOf(fd);
            ::close(fd);
            if (code != EWOULDBLOCK) {
                return refuse(State::unavailable, QStringLiteral("the lock %1 cannot be taken: %2")
                                                      .arg(shown(path_), qt_error_string(code)));
            }
            return refuse(State::heldByAnotherRun,
                          holder > 0 ? QStringLiteral("another run of the program (process %1) "
                                                      "is using it (its lock is %2)")
                                           .arg(holder)
                                           .arg(shown(path_))
                                     : QStringLiteral("another run of the program is using it "
                                                      "(its lock is %1)")
                                           .arg(shown(path_)));
        }
        // The file locked must still be the one of that name (the holder before removes
        // it as it ends).
        struct stat named {};
        if (::stat(name.constData(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            ::close(fd);
            continue;
        }
        const QByteArray pid = QByteArray::number(static_cast<qint64>(::getpid())) + '\n';
        if (::ftruncate(fd, 0) == 0) {
            (void)!::pwrite(fd, pid.constData(), static_cast<std::size_t>(pid.size()), 0);
        }
        fd_ = fd;
        problem_.clear();
        state_ = State::held;
        return state_;
    }
    return refuse(
        State::unavailable,
        QStringLiteral("the lock %1 keeps changing under this program").arg(shown(path_)));
}

}  // namespace duzor
