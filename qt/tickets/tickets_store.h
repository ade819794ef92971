#pragma once
// The register of the "My Tickets" window, tickets.csv beside the data file, as one of the
// user's kept files (kept_file_store.h): read once (a bad file is moved aside unchanged to
// tickets.csv.unreadable-YYYYMMDD-HHMMSS and the register starts empty), locked
// (tickets.csv.lock) while this run may write it, so that two runs never write it both,
// and saved whole and atomically off the GUI thread (TicketsWriter), never through a
// symlink at its name and never over a file another program changed since it was read or
// written; Save As, a recovery file, read-only or another file from now on where another
// run's or another user's lock stands, and reading the file again.

#include <QDateTime>
#include <QString>
#include <vector>

#include "history/expected.h"
#include "player/ticket_register.h"
#include "qt/files/kept_file_store.h"
#include "qt/files/store_keeper.h"
#include "qt/locks/user_file_lock.h"

namespace duzor {

/// tickets.csv in the folder of the data file `historyPath`.
QString ticketsPathBeside(const QString& historyPath);

/// Removes the lock file of the register `path` that an ended run left (killed while
/// its My Tickets was open), as the data file's is settled at start; one that a live
/// run holds stays, and nothing is made where there is none.
void clearLeftTicketsLock(const QString& path);

/// What opening the register found.
struct OpenedRegister {
    std::vector<Ticket> tickets;  // none when there is no file or it could not be used
    QString notice;               // what the user should know of it; empty for nothing
    UserFileLock::State lock = UserFileLock::State::notTried;  // the register's lock
};

class TicketsStore {
  public:
    /// The register `path`; every save asks `disk` before each of its steps.
    explicit TicketsStore(const QString& path, SaveDisk& disk = realDisk(),
                          const FileOwners& owners = systemOwners());

    const QString& path() const { return file_.path(); }
    /// Takes the lock and reads the file: its tickets, none when there is no file. A bad
    /// file is moved aside (or, when it cannot be, or is no regular file, kept untouched:
    /// each save tries again to move it aside and writes nothing while it stays); the
    /// notice then says so. Without the lock the register is read all the same; the
    /// notice says why it is not written.
    OpenedRegister open();
    const UserFileLock& registerLock() const { return file_.fileLock(); }
    /// From now on the tickets are kept in `path` (the register's lock is another's):
    /// takes that file's lock and writes `tickets` there; the sentence for the user when
    /// that failed.
    Expected<void, QString> moveTo(const QString& path, const std::vector<Ticket>& tickets);
    /// From now on nothing is saved: each save fails with `why`.
    void keepReadOnly(const QString& why) { file_.keepReadOnly(why); }

    /// Writes `tickets` as the whole file; why not when that failed or when another program
    /// changed the file meanwhile (it stays as that program left it).
    Expected<StoreSaved, StoreSaveFailure> save(const std::vector<Ticket>& tickets);
    Expected<void, QString> saveCopy(const QString& path, const std::vector<Ticket>& tickets);
    Expected<QString, QString> writeRecovery(const std::vector<Ticket>& tickets,
                                             const QDateTime& now = QDateTime::currentDateTime());
    /// Reads the file again, after another program changed it: its tickets, or why it
    /// cannot be used. Later saves expect the file as read now.
    Expected<std::vector<Ticket>, QString> reloadContent();
    /// Gives the lock up (the run ends without its destructors: a lost display).
    void releaseLock() { file_.releaseLock(); }

  private:
    KeptFileStore file_;
};

/// The register's keeper, as HistoryWriter is the data file's: saves on a thread of their own.
using TicketsWriter = StoreKeeper<std::vector<Ticket>, TicketsStore>;

}  // namespace duzor
