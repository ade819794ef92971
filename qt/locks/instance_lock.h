#pragma once
// The single-instance lock: a file in the private folder that a run holds an exclusive
// flock on for as long as it lives. The kernel drops the flock when the process ends, so
// a lock is held exactly while its run is alive; what the file says (process, computer,
// and for a command-line import that it is one) only names the run. A file that is no
// lock (empty, garbage, unreadable, a symlink, a folder, ...) is taken over, and one that
// names another computer is left to the user.

#include <QString>

namespace duzor {

/// What a run that holds the lock is: the program with its windows, or an `--import`
/// (which answers no second start).
enum class LockHolder { program, import };

class InstanceLock {
  public:
    enum class State {
        unlocked,      // acquire() not called yet
        held,          // this run holds the lock
        running,       // another live process holds it
        ownerUnknown,  // free here, but it names a run on another computer; see takeOver()
        failed,        // the lock cannot be taken; see problem()
    };

    /// A lock that this run, being `self`, takes at `path`.
    explicit InstanceLock(QString path, LockHolder self = LockHolder::program)
        : path_(std::move(path)), self_(self) {}
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// Tries once to take the lock, replacing what is no valid lock.
    State acquire();
    /// After ownerUnknown: takes the lock over all the same.
    bool takeOver();

    State state() const { return state_; }
    const QString& path() const { return path_; }
    /// One line about what acquire() found and did (a lock taken over, a file replaced);
    /// empty when there was nothing to say.
    const QString& note() const { return note_; }
    /// Why the lock could not be taken (failed), or whose it is (ownerUnknown).
    const QString& problem() const { return problem_; }
    /// The process named in the lock (running, ownerUnknown); 0 when it names none.
    qint64 ownerPid() const { return ownerPid_; }
    /// The computer named in the lock (ownerUnknown).
    const QString& ownerHost() const { return ownerHost_; }
    /// What the run named in the lock is (running, ownerUnknown).
    LockHolder ownerKind() const { return ownerKind_; }

  private:
    void release();
    bool writeOwnName();

    QString path_;
    LockHolder self_;
    State state_ = State::unlocked;
    int fd_ = -1;
    QString note_;
    QString problem_;
    qint64 ownerPid_ = 0;
    QString ownerHost_;
    LockHolder ownerKind_ = LockHolder::program;
};

}  // namespace duzor
