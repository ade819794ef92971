#pragma once
// The one way a lock file is taken, for the instance lock and for the lock of each file of
// the user's (UserFileLock): open it without following a link, flock it without waiting,
// and check that the name still leads to the file locked. Whatever of this user's stands
// at the name and is no regular file (a symlink, an empty folder, a pipe, a socket) is no
// lock and is replaced; anything another user owns is left alone and reported with that
// user's name. A name that changes under the lock is looked at again, up to a fixed
// number of times.

#include <sys/stat.h>
#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace duzor {

// Who owns what stands at a lock's name (behind a seam, so that a test can make a file
// another user's).
class FileOwners {
  public:
    virtual ~FileOwners() = default;
    /// The owner of the file `info` describes.
    virtual uid_t ownerOf(const struct stat& info) const { return info.st_uid; }
    /// The login name of `uid`, or "uid N" when it has none.
    virtual QString nameOf(uid_t uid) const;
};

/// The owners as the system records them.
const FileOwners& systemOwners();

struct LockedFile {
    enum class Outcome {
        held,           // this process holds the flock on `fd`
        heldElsewhere,  // a live process holds it
        foreign,        // another user owns what stands at the name; see `owner`
        failed,         // see `problem`
    };
    Outcome outcome = Outcome::failed;
    int fd = -1;                // held: the open, locked file (the caller closes it)
    QByteArray before;          // held, heldElsewhere: what the file said
    bool existed = false;       // held: the file was there before (it is no new one)
    QString replaced;           // held: what stood at the name instead ("a symbolic link")
    bool madeReadable = false;  // held: a lock of this user's that it could not read
    QString owner;              // foreign: the login name of the owner
    QString problem;            // failed: one sentence that starts with the path
};

/// Takes the lock file `path` (mode 600, created when missing) as described above.
LockedFile lockFile(const QString& path, const FileOwners& owners = systemOwners());

/// Gives up a lock that lockFile took: the name is removed while the flock is still held
/// (a process that opened it meanwhile finds the name no longer leads to its file and
/// starts over), then `fd` is closed.
void unlockFile(const QString& path, int fd);

}  // namespace duzor
