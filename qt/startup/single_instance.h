#pragma once
// One running instance per user, as the interactive start sees it: where the lock and
// the socket live, what the user is told about a lock that is not plainly held or free,
// the second start that asks the first to come to the front, and the first's answer.

#include <QString>
#include <functional>
#include <memory>

#include "qt/instance/private_folder.h"
#include "qt/locks/instance_lock.h"

namespace duzor {

class InstanceServer;
class QtWindowSystem;

class SingleInstance {
  public:
    /// Uses the private folder of this process (defaultPrivateFolder).
    SingleInstance();
    /// Its note, if any, goes to standard error.
    explicit SingleInstance(PrivateFolder folder);
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    /// The lock file; empty when there is no private folder (no check at all).
    QString lockPath() const;
    QString socketPath() const;

    /// What taking the lock came to for this start.
    enum class Start {
        first,     // this run holds the lock (or there is none to take): it goes on
        another,   // another run holds it
        declined,  // the user chose not to start beside a lock of another computer, or
                   // (`mayAsk` false) could not be asked
    };
    /// Takes the instance lock for a run that is `self`, as takeInstanceLock says; no
    /// window is made unless the user is asked (`mayAsk`).
    Start takeLock(bool mayAsk, LockHolder self = LockHolder::program);
    /// The lock that takeLock took or tried; null when there is none.
    const InstanceLock* lock() const { return lock_.get(); }

    /// For a start that did not get the lock: asks a running instance to show its window
    /// (silent when it confirms, else the user is told); when an `--import` holds the
    /// lock, the user is told to start again once it has finished. The exit code: 0 after
    /// that, 1 when the user chose not to start beside a lock of another computer.
    /// `importPath`, when not empty, is the file the running one is asked to offer for
    /// import.
    int answerSecondStart(const QString& importPath = {}) const;
    /// Lets the instance lock go (the end of a run whose display was lost).
    void releaseLock();
    /// For the run that holds the lock: answers later starts by raising its frontmost
    /// window through `windowSystem`, and hands a file one was given to `importFile`.
    void serve(QtWindowSystem& windowSystem, std::function<void(const QString&)> importFile = {});

  private:
    PrivateFolder folder_;
    std::unique_ptr<InstanceLock> lock_;
    std::unique_ptr<InstanceServer> server_;
};

/// Takes `lock` for a start: a lock taken over is said in one line on standard error;
/// one that names another computer is taken over only when the user agrees (`mayAsk`);
/// one that cannot be taken at all is said and not waited for. False when the start must
/// not go on (another instance runs, or the user declined).
bool takeInstanceLock(InstanceLock& lock, bool mayAsk);

}  // namespace duzor
