// The data file of the draw history: which file the store keeps and its lock, the checked
// atomic save, Save As and the reading again.
#include "qt/files/qt_history_store.h"

#include <QDir>
#include <QFileInfo>

#include "history/history_file.h"
#include "qt/files/file_change_check.h"
#include "qt/files/own_files.h"

namespace duzor {

std::optional<QString> replaceFileAtomically(const QString& path, std::string_view bytes) {
    return writeFileAtomically(path, bytes, WriteMode::replaceFollowingLink).error;
}

QtHistoryStore::QtHistoryStore(QString path, SaveDisk& disk, const FileOwners& owners)
    : path_(std::move(path)),
      disk_(disk),
      owners_(owners),
      dataFileLock_(std::make_unique<UserFileLock>(followedPath(path_), owners)) {}

UserFileLock::State QtHistoryStore::lock() {
    return dataFileLock_->acquire();
}

std::optional<QString> QtHistoryStore::moveTo(const QString& path, const DrawHistory& history) {
    auto newDataFileLock = std::make_unique<UserFileLock>(followedPath(path), owners_);
    if (newDataFileLock->acquire() != UserFileLock::State::held) {
        return QStringLiteral("The draw history cannot be kept in %1: %2.")
            .arg(shownPath(path), newDataFileLock->problem());
    }
    const WriteOutcome written =
        writeFileAtomically(path, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (written.error) {
        return QStringLiteral("The draw history could not be saved to %1: %2.")
            .arg(shownPath(path), *written.error);
    }
    path_ = path;
    dataFileLock_ = std::move(newDataFileLock);
    expected_ = written.written;
    fileKept_ = false;
    readOnly_.clear();
    return std::nullopt;
}

namespace {

StoreSave saveFailure(const QString& path, const QString& why, bool retryable = true) {
    StoreSave result;
    result.error = QStringLiteral("The draw history could not be saved to %1: %2.")
                       .arg(shownPath(path), why)
                       .toStdString();
    result.retryable = retryable;
    return result;
}

}  // namespace

bool QtHistoryStore::moveKeptFileAside(StoreSave& result) {
    const QFileInfo info(path_);
    if ((info.exists() || info.isSymLink()) && !info.isFile()) {
        result = saveFailure(
            path_, QStringLiteral("it is not a regular file, so nothing is saved there"), false);
        return false;
    }
    QString aside;
    if (info.exists()) {
        aside = moveAside(path_, QDateTime::currentDateTime(), disk_);
        if (aside.isEmpty()) {
            result = saveFailure(path_, QStringLiteral("the file there holds a history that "
                                                       "could not be read and still cannot be "
                                                       "moved aside"));
            return false;
        }
        result.notice = QStringLiteral(
                            "The unreadable file %1 has now been moved unchanged to "
                            "%2, and the draw history is saved to a new %3.")
                            .arg(shownPath(path_), shownPath(aside), info.fileName())
                            .toStdString();
    }
    fileKept_ = false;
    expected_ = FileState{};
    return true;
}

StoreSave QtHistoryStore::save(const DrawHistory& history) {
    StoreSave result;
    if (!readOnly_.isEmpty()) {
        return saveFailure(path_, readOnly_, false);
    }
    if (fileKept_ && !moveKeptFileAside(result)) {
        return result;
    }
    const QString folder = QFileInfo(followedPath(path_)).absolutePath();
    if (!QDir().mkpath(folder)) {
        return saveFailure(path_, QStringLiteral("the folder %1 cannot be created")
                                      .arg(QDir::toNativeSeparators(folder)));
    }
    if (dataFileLock_->acquire() != UserFileLock::State::held) {
        return saveFailure(path_, dataFileLock_->problem());
    }
    if (expected_ && changedSince(currentState(followedPath(path_)), *expected_)) {
        StoreSave changed =
            saveFailure(path_, QStringLiteral("another program changed the file since this "
                                              "program read it, so it is not written over"));
        changed.changedByOther = true;
        return changed;
    }
    const WriteOutcome written =
        writeFileAtomically(path_, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (written.written.exists) {
        expected_ = written.written;  // in place, even when its folder could not be synced
    }
    removeLeftoverTemporaries(path_);
    if (written.error) {
        StoreSave failed = saveFailure(path_, *written.error);
        failed.notice = result.notice;
        return failed;
    }
    return result;
}

std::optional<QString> QtHistoryStore::saveCopy(const QString& path, const DrawHistory& history) {
    const WriteOutcome written =
        writeFileAtomically(path, historyToCsv(history), WriteMode::replaceFollowingLink, disk_);
    if (QFileInfo(followedPath(path)).absoluteFilePath() ==
            QFileInfo(followedPath(path_)).absoluteFilePath() &&
        written.written.exists) {
        expected_ = written.written;
    }
    if (written.error) {
        return QStringLiteral("The draw history could not be saved to %1: %2.")
            .arg(shownPath(path), *written.error);
    }
    return std::nullopt;
}

StartupHistory QtHistoryStore::reload() {
    StartupHistory found = readStartupHistory(path_);
    if (found.problem.isEmpty()) {
        expected_ = found.read;
    }
    return found;
}

}  // namespace duzor
