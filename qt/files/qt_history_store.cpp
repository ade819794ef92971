// The data file of the draw history: which file the store keeps and its lock, the checked
// atomic save, Save As and the reading again.
#include "qt/files/qt_history_store.h"

#include <QDir>
#include <QFileInfo>

#include "history/history_file.h"
#include "qt/files/file_change_check.h"
#include "qt/files/own_files.h"

namespace duzor {

Expected<void, QString> replaceFileAtomically(const QString& path, std::string_view bytes) {
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, bytes, WriteMode::replaceFollowingLink);
    if (!written) {
        return Unexpected(written.error().why);
    }
    return {};
}

QtHistoryStore::QtHistoryStore(QString path, SaveDisk& disk, const FileOwners& owners)
    : path_(std::move(path)),
      disk_(disk),
      owners_(owners),
      dataFileLock_(std::make_unique<UserFileLock>(followedPath(path_), owners)) {}

UserFileLock::State QtHistoryStore::lock() {
    return dataFileLock_->acquire();
}

Expected<void, QString> QtHistoryStore::moveTo(const QString& path, const DrawHistory& history) {
    auto lock = std::make_unique<UserFileLock>(followedPath(path), owners_);
    if (lock->acquire() != UserFileLock::State::held) {
        return Unexpected(QStringLiteral("The draw history cannot be kept in %1: %2.")
                              .arg(shownPath(path), lock->problem()));
    }
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (!written) {
        return Unexpected(QStringLiteral("The draw history could not be saved to %1: %2.")
                              .arg(shownPath(path), written.error().why));
    }
    path_ = path;
    dataFileLock_ = std::move(lock);
    expected_ = *written;
    fileKept_ = false;
    readOnly_.clear();
    return {};
}

namespace {

StoreSaveFailure saveFailure(const QString& path, const QString& why, bool retryable = true) {
    StoreSaveFailure failure;
    failure.why = QStringLiteral("The draw history could not be saved to %1: %2.")
                      .arg(shownPath(path), why)
                      .toStdString();
    failure.retryable = retryable;
    return failure;
}

}  // namespace

Expected<StoreSaved, StoreSaveFailure> QtHistoryStore::moveKeptFileAside() {
    const QFileInfo info(path_);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
        return Unexpected(saveFailure(
            path_, QStringLiteral("it is not a regular file, so nothing is saved there"), false));
    }
    StoreSaved moved;
    if (info.exists()) {
        const QString aside = moveAside(path_, QDateTime::currentDateTime(), disk_);
        if (aside.isEmpty()) {
            return Unexpected(saveFailure(path_, QStringLiteral("the file there holds a history "
                                                                "that could not be read and still "
                                                                "cannot be moved aside")));
        }
        moved.notice = QStringLiteral(
                           "The unreadable file %1 has now been moved unchanged to "
                           "%2, and the draw history is saved to a new %3.")
                           .arg(shownPath(path_), shownPath(aside), info.fileName())
                           .toStdString();
    }
    fileKept_ = false;
    expected_ = FileState{};
    return moved;
}

Expected<StoreSaved, StoreSaveFailure> QtHistoryStore::save(const DrawHistory& history) {
    if (!readOnly_.isEmpty()) {
        return Unexpected(saveFailure(path_, readOnly_, false));
    }
    StoreSaved result;
    if (fileKept_) {
        Expected<StoreSaved, StoreSaveFailure> moved = moveKeptFileAside();
        if (!moved) {
            return moved;
        }
        result = *std::move(moved);
    }
    const QString folder = QFileInfo(followedPath(path_)).absolutePath();
    if (!QDir().mkpath(folder)) {
        return Unexpected(saveFailure(path_, QStringLiteral("the folder %1 cannot be created")
                                                 .arg(QDir::toNativeSeparators(folder))));
    }
    if (dataFileLock_->acquire() != UserFileLock::State::held) {
        return Unexpected(saveFailure(path_, dataFileLock_->problem()));
    }
    if (expected_ && changedSince(currentState(followedPath(path_)), *expected_)) {
        StoreSaveFailure changed =
            saveFailure(path_, QStringLiteral("another program changed the file since this "
                                              "program read it, so it is not written over"));
        changed.changedByOther = true;
        return Unexpected(std::move(changed));
    }
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path_, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    // In place, even when its folder could not be synced.
    if (const FileState& state = written ? *written : written.error().written; state.exists) {
        expected_ = state;
    }
    removeLeftoverTemporaries(path_);
    if (!written) {
        StoreSaveFailure failed = saveFailure(path_, written.error().why);
        failed.notice = result.notice;
        return Unexpected(std::move(failed));
    }
    return result;
}

Expected<void, QString> QtHistoryStore::saveCopy(const QString& path, const DrawHistory& history) {
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (const FileState& state = written ? *written : written.error().written;
        QFileInfo(followedPath(path)).absoluteFilePath() ==
            QFileInfo(followedPath(path_)).absoluteFilePath() &&
        state.exists) {
        expected_ = state;
    }
    if (!written) {
        return Unexpected(QStringLiteral("The draw history could not be saved to %1: %2.")
                              .arg(shownPath(path), written.error().why));
    }
    return {};
}

Expected<StartupHistory, QString> QtHistoryStore::reload() {
    Expected<StartupHistory, QString> found = readStartupHistory(path_);
    if (found) {
        expected_ = found->read;
    }
    return found;
}

}  // namespace duzor
