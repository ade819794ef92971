#pragma once
// The lock that one run of the program holds on its data file while it may write it, so
// that two runs never write the same file (whatever their XDG_RUNTIME_DIR, whatever name
// they were given for it): an advisory flock on FILE.lock beside the data file. The lock
// file is one of its own because every save renames a new file over the data file; the
// system drops the flock when the run ends, however it ends.

#include <QString>

namespace duzor {

class DataFileLock {
  public:
    enum class State {
        notTried,
        held,              // this run holds it
        heldByAnotherRun,  // another run of the program holds it now
        unavailable,       // it cannot be taken (no folder, no permission, not a lock file)
    };

    /// The lock of the data file `dataPath` (followed through symlinks).
    explicit DataFileLock(const QString& dataPath);
    /// Gives the lock up and removes the lock file.
    ~DataFileLock() { release(); }
    DataFileLock(const DataFileLock&) = delete;
    DataFileLock& operator=(const DataFileLock&) = delete;

    /// Takes the lock unless this run holds it already, without waiting. A missing folder
    /// is not created.
    State acquire();
    /// Gives the lock up, when held, and removes the lock file.
    void release();
    State state() const { return state_; }
    /// When not held: one sentence that names the lock file and why (the process that
    /// holds it, when it says).
    const QString& problem() const { return problem_; }
    const QString& path() const { return path_; }

  private:
    QString path_;
    int fd_ = -1;
    State state_ = State::notTried;
    QString problem_;
};

}  // namespace duzor
