#pragma once
// The register of the "My Tickets" window: tickets.csv beside the data file. It is read
// once (a bad file is moved aside unchanged to tickets.csv.unreadable-YYYYMMDD-HHMMSS and
// the register starts empty), written whole and atomically after every change (never
// through a symlink at its name), and locked (tickets.csv.lock) while this run may write
// it, so that two runs never write it both. A file that another program changed since it
// was read or written is not written over.

#include <QString>
#include <vector>

#include "history/expected.h"
#include "player/ticket_register.h"
#include "qt/files/atomic_file.h"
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
};

class TicketsStore {
  public:
    explicit TicketsStore(const QString& path);

    const QString& path() const { return path_; }
    /// Takes the lock and reads the file: its tickets, none when there is no file. A bad
    /// file is moved aside (or, when it cannot be, or is no regular file, left untouched
    /// and never written); the notice then says so. Without the lock the register is read
    /// but not written, and the notice says why.
    OpenedRegister open();
    /// True when changes are written to the file.
    bool isWritable() const { return writable_; }
    /// Writes `tickets` as the whole file; the reason when that failed or when another
    /// program changed the file meanwhile (it stays as that program left it).
    Expected<void, QString> save(const std::vector<Ticket>& tickets);
    /// Gives the lock up (the run ends without its destructors: a lost display); nothing
    /// is written from now on.
    void releaseLock();

  private:
    QString path_;
    UserFileLock registerLock_;
    bool writable_ = false;
    FileState known_;  // the file as this run last read or wrote it (exists false: none)
};

}  // namespace duzor
