#pragma once
// Writing a whole file so that it is never seen half-written: a new temporary file of a
// name of this program's own beside it (created exclusively), written, synced, renamed
// over the name, and the folder synced; the removal of such temporaries that a killed
// save left; and the identity (size, modification time, content hash) of a file.

#include <QByteArray>
#include <QString>
#include <chrono>
#include <string_view>

#include "history/expected.h"

namespace duzor {

/// One step of a save, in the order they run; `write` once per chunk written.
enum class SaveStep { create, write, sync, rename, syncFolder };

/// The disk as one save sees it: asked before each step, it lets the step run (0) or
/// fails it with an errno. The real disk lets every step run; tests put in a slow or a
/// failing one, or one that kills the process at a given step.
class SaveDisk {
  public:
    virtual ~SaveDisk() = default;
    virtual int beforeStep(SaveStep step) = 0;
};

/// The disk itself: every step runs.
SaveDisk& realDisk();

/// What a file is, as far as telling it changed goes.
struct FileState {
    bool exists = false;
    qint64 size = 0;
    qint64 modifiedNs = 0;  // modification time in ns since the epoch
    QByteArray hash;        // SHA-256 of the content
    friend bool operator==(const FileState&, const FileState&) = default;
};

/// The state of `bytes` as the content of a file (no time).
FileState contentState(const QByteArray& bytes);

/// How the name is taken.
enum class WriteMode {
    replaceFollowingLink,  // over the file; a symlink at the name is followed (user's names)
    replace,               // over whatever is at the name, a symlink itself included
    newNameOnly,           // only when nothing is at the name (fails with EEXIST otherwise)
};

/// Why a write failed: the old file is then whole and no temporary is left, except when
/// only the folder could not be synced after the rename (the new file stands at the name).
struct WriteFailure {
    QString why;        // the reason in words
    int code = 0;       // the errno of the failed step
    FileState written;  // the file renamed into place (exists false when none was)
};

/// Writes `bytes` as the file `path`: the state of the file written, or why not.
Expected<FileState, WriteFailure> writeFileAtomically(const QString& path, std::string_view bytes,
                                                      WriteMode mode, SaveDisk& disk = realDisk());

/// The name `path` stands for when it is followed through symlinks (itself otherwise, and
/// when the target does not exist yet, the target's name).
QString followedPath(const QString& path);

/// True when `name` (no folder) is the name of a temporary that writeFileAtomically makes
/// for `target` or for a recovery file of `target` (`target`.recovered-...).
bool isOwnTemporaryName(const QString& name, const QString& target);

/// True when `name` (no folder) is the name of a recovery file of `target`:
/// `target`.recovered-YYYYMMDD-HHMMSS, maybe with "-" and a counter after it.
bool isRecoveryFileName(const QString& name, const QString& target);

/// Removes from the folder of `dataPath` the temporaries that saves of this program for
/// that file left (its own naming only, regular files owned by this user, modified at
/// least `minAge` ago). Returns how many were removed.
int removeLeftoverTemporaries(const QString& dataPath,
                              std::chrono::seconds minAge = std::chrono::seconds(60));

}  // namespace duzor
