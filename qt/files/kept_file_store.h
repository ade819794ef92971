#pragma once
// One of the user's files that the program keeps (the draws' data file, the ticket
// register), as bytes: the file and its lock beside it, the atomic save that never
// overwrites a file another program changed (file_change_check.h), a bad file kept
// untouched until it can be moved aside, read-only where another's lock stands, keeping
// the file elsewhere from now on, Save As, and a recovery file beside it (or in the
// program's state folder). What the bytes mean is its holder's (QtHistoryStore,
// TicketsStore).

#include <QDateTime>
#include <QString>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "history/expected.h"
#include "qt/files/atomic_file.h"
#include "qt/locks/user_file_lock.h"

namespace duzor {

/// A save that wrote the file.
struct StoreSaved {
    std::string notice;  // news besides the save (a bad file moved aside); empty for none
};

/// Why a save did not write the file.
struct StoreSaveFailure {
    std::string why;              // the sentence for the user that names the file and why
    bool changedByOther = false;  // not written: the file is not the one read
    bool retryable = true;        // false when the path can never take a save
    std::string notice;           // news of this save all the same (a bad file moved aside)
};

// What the messages of a kept file call it.
struct StoreWords {
    QString subject;      // "The draw history", "The tickets"
    QString savedAfresh;  // "the draw history is saved to a new %1" (%1 the file's name)
    QString unreadable;   // "the file there holds a history that could not be read and ..."
};

class KeptFileStore {
  public:
    /// The file `path` written in `mode` (a symlink at its name followed, or replaced);
    /// every save asks `disk` before each of its steps; `owners` says whose a file is.
    KeptFileStore(QString path, StoreWords words, WriteMode mode, SaveDisk& disk,
                  const FileOwners& owners);

    /// The file's lock, taken here unless held; its state (problem() says why not).
    UserFileLock::State lock();
    const UserFileLock& fileLock() const { return *fileLock_; }
    /// Gives the lock up (the process ends without its destructors).
    void releaseLock() { fileLock_->release(); }
    /// From now on the file is `path` instead (the lock of the first is another's):
    /// takes that file's lock and writes `bytes` there. The sentence for the user when that
    /// failed; the store then stays as it was.
    Expected<void, QString> moveTo(const QString& path, std::string_view bytes);
    /// From now on nothing is saved: each save fails with `why`, and the end offers to save
    /// to another file.
    void keepReadOnly(const QString& why) { readOnly_ = why; }
    /// The file as it was read: a save never replaces a file that has changed since (in
    /// size or content; a new modification time alone is no change). Until this is
    /// called, the store takes the file as it finds it.
    void expectFile(const FileState& read) { expected_ = read; }
    /// The file at the path could not be read and could not be set aside: from now on
    /// each save tries again to move it aside (a regular file) and writes nothing while
    /// it is there; a path that is no regular file is never saved to.
    void keepFileUntouched() { fileKept_ = true; }

    /// Takes the lock when it is not held, checks that the file is the one read, writes
    /// `bytes` beside it, syncs them, renames them over the file and syncs the folder
    /// (creating the folder when missing); then removes leftover temporaries of earlier
    /// saves. A kept bad file is first moved aside again.
    Expected<StoreSaved, StoreSaveFailure> save(std::string_view bytes);
    /// Writes `bytes` to `path` (Save As): the reason when that failed.
    Expected<void, QString> saveCopy(const QString& path, std::string_view bytes);
    /// Writes `bytes` to a new FILE.recovered-YYYYMMDD-HHMMSS beside the file (never over
    /// an existing name; in the state folder when it cannot go there): its name, or why.
    Expected<QString, QString> writeRecovery(std::string_view bytes,
                                             const QDateTime& now = QDateTime::currentDateTime());

    const QString& path() const { return path_; }
    /// The name saves write: the path, its links followed when the mode follows them.
    QString target() const;
    SaveDisk& disk() const { return disk_; }

  private:
    StoreSaveFailure failure(const QString& why, bool retryable = true) const;
    /// Tries again to move a kept bad file aside: the news when it moved, or why the save
    /// writes nothing while it stays.
    Expected<StoreSaved, StoreSaveFailure> moveKeptFileAside();

    QString path_;
    StoreWords words_;
    WriteMode mode_;
    SaveDisk& disk_;
    const FileOwners& owners_;
    std::unique_ptr<UserFileLock> fileLock_;
    std::optional<FileState> expected_;
    bool fileKept_ = false;
    QString readOnly_;  // why nothing is saved; empty while saves go on
};

}  // namespace duzor
