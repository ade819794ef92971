#pragma once
// The lock that one run of the program holds on one of the user's files while it may write
// it (the data file, the ticket register), so that two runs never write the same file
// (whatever their XDG_RUNTIME_DIR, whatever name they were given for it): an advisory flock
// on FILE.lock beside the file, taken as every lock file is (lock_file.h). The lock file is
// one of its own because every save renames a new file over the file; the system drops the
// flock when the run ends, however it ends.

#include <QString>

#include "qt/locks/lock_file.h"

namespace duzor {

class UserFileLock {
  public:
    enum class State {
        notTried,
        held,               // this run holds it
        heldByAnotherRun,   // another run of the program holds it now
        heldByAnotherUser,  // what stands at its name is another user's; see owner()
        unavailable,        // it cannot be taken (no folder, no permission)
    };

    /// The lock of the file `followedPath` (its path with symlinks followed, so that every
    /// name of the file has the one lock); `owners` says whose a file is.
    explicit UserFileLock(const QString& followedPath, const FileOwners& owners = systemOwners());
    /// Gives the lock up and removes the lock file.
    ~UserFileLock() { release(); }
    UserFileLock(const UserFileLock&) = delete;
    UserFileLock& operator=(const UserFileLock&) = delete;

    /// Takes the lock unless this run holds it already, without waiting. A missing folder
    /// is not created.
    State acquire();
    /// Gives the lock up, when held, and removes the lock file.
    void release();
    State state() const { return state_; }
    /// When not held: one sentence that names the lock file and why (the process that
    /// holds it, when it says; the user who owns it).
    const QString& problem() const { return problem_; }
    /// One line about a stale lock taken over (a file left behind, a link or a folder
    /// replaced); empty when there was nothing to say.
    const QString& note() const { return note_; }
    /// heldByAnotherUser: that user's login name.
    const QString& owner() const { return owner_; }
    const QString& path() const { return path_; }

  private:
    QString path_;
    const FileOwners& owners_;
    int fd_ = -1;
    State state_ = State::notTried;
    QString problem_;
    QString note_;
    QString owner_;
};

}  // namespace duzor
