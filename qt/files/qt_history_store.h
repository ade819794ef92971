#pragma once
// The data file that keeps the draw history beyond the run, as the program's store: the
// history as the CSV of one of the user's kept files (kept_file_store.h: the file and its
// lock, the atomic save that never overwrites a file another program changed, Save As, a
// recovery file), and reading the file again. Reading it at start-up, setting a bad one
// aside and finding recovery files are beside it (startup_history.h, bad_file_aside.h,
// recovery_files.h).

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "history/draw_history.h"
#include "history/expected.h"
#include "qt/files/atomic_file.h"
#include "qt/files/kept_file_store.h"
#include "qt/files/startup_history.h"
#include "qt/locks/user_file_lock.h"

namespace duzor {

/// Replaces the file at `path` (followed through a symlink) by `bytes`: written beside
/// it, synced, renamed over it. The reason when that failed; the old file is then whole.
Expected<void, QString> replaceFileAtomically(const QString& path, std::string_view bytes);

/// Keeps the history in one file; every save replaces the whole file atomically. Used
/// from one thread at a time.
class QtHistoryStore {
  public:
    /// The data file `path`; every save asks `disk` before each of its steps.
    explicit QtHistoryStore(QString path, SaveDisk& disk = realDisk(),
                            const FileOwners& owners = systemOwners());

    /// The data file's lock, taken here unless held; its state (problem() says why not).
    UserFileLock::State lock() { return file_.lock(); }
    const UserFileLock& dataLock() const { return file_.fileLock(); }
    /// Gives the lock up (the process ends without its destructors).
    void releaseLock() { file_.releaseLock(); }
    /// From now on the history is kept in `path` instead (the data file's lock is another
    /// user's): takes that file's lock and writes `history` there. The sentence for the
    /// user when that failed; the store then stays as it was.
    Expected<void, QString> moveTo(const QString& path, const DrawHistory& history);
    /// From now on nothing is saved: each save fails with `why`, and the end offers to save
    /// the draws to another file.
    void keepReadOnly(const QString& why) { file_.keepReadOnly(why); }

    /// The file as it was read: a save never replaces a file that has changed since (in
    /// size or content; a new modification time alone is no change). Until this is
    /// called, the store takes the file as it finds it.
    void expectFile(const FileState& read) { file_.expectFile(read); }

    /// Takes the lock when it is not held, checks that the file is the one read, writes
    /// the CSV beside it, syncs it, renames it over the file and syncs the folder
    /// (creating the folder when missing); then removes leftover temporaries of earlier
    /// saves. A kept bad file is first moved aside again.
    Expected<StoreSaved, StoreSaveFailure> save(const DrawHistory& history);

    /// The file at the path could not be read and could not be set aside: from now on
    /// each save tries again to move it aside (a regular file) and writes nothing while
    /// it is there; a path that is no regular file is never saved to.
    void keepFileUntouched() { file_.keepFileUntouched(); }

    /// Writes the history to `path` (Save As): the reason when that failed.
    Expected<void, QString> saveCopy(const QString& path, const DrawHistory& history);

    /// Writes the history to a new FILE.recovered-YYYYMMDD-HHMMSS beside the data file
    /// (never over an existing name; in the state folder when it cannot go there): its
    /// name, or the reason.
    Expected<QString, QString> writeRecovery(const DrawHistory& history,
                                             const QDateTime& now = QDateTime::currentDateTime());

    /// Reads the file again: its history, or why it cannot be used. Later saves expect
    /// the file as read now.
    Expected<StartupHistory, QString> reload();
    /// The same, the history alone (the keeper's reload).
    Expected<DrawHistory, QString> reloadContent();

    const QString& path() const { return file_.path(); }
    SaveDisk& disk() const { return file_.disk(); }

  private:
    KeptFileStore file_;
};

}  // namespace duzor
