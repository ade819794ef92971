// One of the user's files as the program keeps it: its lock, the checked atomic save,
// a bad file kept until it can be moved aside, Save As and the recovery file.
#include "qt/files/kept_file_store.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "qt/files/file_change_check.h"
#include "qt/files/own_files.h"
#include "qt/files/startup_history.h"
#include "qt/files/state_folder.h"

namespace duzor {
namespace {

// The lock of the file at `path`: of the file its links lead to when saves follow them.
QString lockedPath(const QString& path, WriteMode mode) {
    return mode == WriteMode::replaceFollowingLink ? followedPath(path) : path;
}

// A new recovery file STEM (or STEM-2 ... STEM-100 when taken), never over a name in use:
// its name, or why none could be written.
Expected<QString, QString> writeRecoveryFile(const QString& stem, std::string_view bytes,
                                             SaveDisk& disk) {
    if (const Expected<void, QString> own = checkFolderForOwnFiles(QFileInfo(stem).absolutePath());
        !own) {
        return Unexpected(QStringLiteral("no recovery file is written there: %1").arg(own.error()));
    }
    QString why;
    for (int n = 1; n <= 100; ++n) {
        const QString candidate = n == 1 ? stem : stem + QStringLiteral("-%1").arg(n);
        const Expected<FileState, WriteFailure> written =
            writeFileAtomically(candidate, bytes, WriteMode::newNameOnly, disk);
        if (written) {
            return candidate;
        }
        why = written.error().why;
        if (written.error().code != EEXIST) {
            break;
        }
    }
    return Unexpected(why);
}

}  // namespace

KeptFileStore::KeptFileStore(QString path, StoreWords words, WriteMode mode, SaveDisk& disk,
                             const FileOwners& owners)
    : path_(std::move(path)),
      words_(std::move(words)),
      mode_(mode),
      disk_(disk),
      owners_(owners),
      fileLock_(std::make_unique<UserFileLock>(lockedPath(path_, mode_), owners)) {}

QString KeptFileStore::target() const {
    return mode_ == WriteMode::replaceFollowingLink ? followedPath(path_) : path_;
}

UserFileLock::State KeptFileStore::lock() {
    return fileLock_->acquire();
}

Expected<void, QString> KeptFileStore::moveTo(const QString& path, std::string_view bytes) {
    auto lock = std::make_unique<UserFileLock>(lockedPath(path, mode_), owners_);
    if (lock->acquire() != UserFileLock::State::held) {
        return Unexpected(QStringLiteral("%1 cannot be kept in %2: %3.")
                              .arg(words_.subject, shownPath(path), lock->problem()));
    }
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, bytes, WriteMode::replaceFollowingLink, disk_);
    if (!written) {
        return Unexpected(QStringLiteral("%1 could not be saved to %2: %3.")
                              .arg(words_.subject, shownPath(path), written.error().why));
    }
    path_ = path;
    fileLock_ = std::move(lock);
    expected_ = *written;
    fileKept_ = false;
    readOnly_.clear();
    return {};
}

StoreSaveFailure KeptFileStore::failure(const QString& why, bool retryable) const {
    StoreSaveFailure failed;
    failed.why = QStringLiteral("%1 could not be saved to %2: %3.")
                     .arg(words_.subject, shownPath(path_), why)
                     .toStdString();
    failed.retryable = retryable;
    return failed;
}

Expected<StoreSaved, StoreSaveFailure> KeptFileStore::moveKeptFileAside() {
    const QFileInfo info(path_);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
        return Unexpected(
            failure(QStringLiteral("it is not a regular file, so nothing is saved there"), false));
    }
    StoreSaved moved;
    if (info.exists()) {
        const QString aside = moveAside(path_, QDateTime::currentDateTime(), disk_);
        if (aside.isEmpty()) {
            return Unexpected(failure(words_.unreadable));
        }
        moved.notice =
            QStringLiteral(
                "The unreadable file %1 has now been moved unchanged to "
                "%2, and %3.")
                .arg(shownPath(path_), shownPath(aside), words_.savedAfresh.arg(info.fileName()))
                .toStdString();
    }
    fileKept_ = false;
    expected_ = FileState{};
    return moved;
}

Expected<StoreSaved, StoreSaveFailure> KeptFileStore::save(std::string_view bytes) {
    if (!readOnly_.isEmpty()) {
        return Unexpected(failure(readOnly_, false));
    }
    StoreSaved result;
    if (fileKept_) {
        Expected<StoreSaved, StoreSaveFailure> moved = moveKeptFileAside();
        if (!moved) {
            return moved;
        }
        result = *std::move(moved);
    }
    const QString folder = QFileInfo(target()).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Unexpected(failure(QStringLiteral("the folder %1 cannot be created")
                                      .arg(QDir::toNativeSeparators(folder))));
    }
    if (fileLock_->acquire() != UserFileLock::State::held) {
        return Unexpected(failure(fileLock_->problem()));
    }
    if (expected_ && changedSince(currentState(target()), *expected_)) {
        StoreSaveFailure changed =
            failure(QStringLiteral("another program changed the file since this program read "
                                   "it, so it is not written over"));
        changed.changedByOther = true;
        return Unexpected(std::move(changed));
    }
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path_, bytes, mode_, disk_);
    // In place, even when its folder could not be synced.
    if (const FileState& state = written ? *written : written.error().written; state.exists) {
        expected_ = state;
    }
    removeLeftoverTemporaries(path_);
    if (!written) {
        StoreSaveFailure failed = failure(written.error().why);
        failed.notice = result.notice;
        return Unexpected(std::move(failed));
    }
    return result;
}

Expected<void, QString> KeptFileStore::saveCopy(const QString& path, std::string_view bytes) {
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, bytes, WriteMode::replaceFollowingLink, disk_);
    if (const FileState& state = written ? *written : written.error().written;
        QFileInfo(followedPath(path)).absoluteFilePath() ==
            QFileInfo(target()).absoluteFilePath() &&
        state.exists) {
        expected_ = state;
    }
    if (!written) {
        return Unexpected(QStringLiteral("%1 could not be saved to %2: %3.")
                              .arg(words_.subject, shownPath(path), written.error().why));
    }
    return {};
}

Expected<QString, QString> KeptFileStore::writeRecovery(std::string_view bytes,
                                                        const QDateTime& now) {
    const QString stem = target() + QStringLiteral(".recovered-") + nameStamp(now);
    const Expected<QString, QString> beside = writeRecoveryFile(stem, bytes, disk_);
    if (beside) {
        return beside;
    }
    // The folder is read-only or full: the program's own state folder keeps them.
    const Expected<QString, QString> folder = makeRecoveryStateFolder(path_);
    const Expected<QString, QString> kept =
        folder ? writeRecoveryFile(QDir(*folder).filePath(QFileInfo(stem).fileName()), bytes, disk_)
               : folder;
    if (kept) {
        return kept;
    }
    return Unexpected(QStringLiteral("no recovery file can be written beside it (%1) nor in "
                                     "the program's state folder (%2)")
                          .arg(beside.error(), kept.error()));
}

}  // namespace duzor
