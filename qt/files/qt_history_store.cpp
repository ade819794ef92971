// The data file of the draw history: the history as the CSV of a kept file, and the
// reading again.
#include "qt/files/qt_history_store.h"

#include "history/history_file.h"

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
    : file_(std::move(path),
            StoreWords{QStringLiteral("The draw history"),
                       QStringLiteral("the draw history is saved to a new %1"),
                       QStringLiteral("the file there holds a history that could not be read "
                                      "and still cannot be moved aside")},
            WriteMode::replaceFollowingLink, disk, owners) {}

Expected<void, QString> QtHistoryStore::moveTo(const QString& path, const DrawHistory& history) {
    return file_.moveTo(path, historyToCsv(history));
}

Expected<StoreSaved, StoreSaveFailure> QtHistoryStore::save(const DrawHistory& history) {
    return file_.save(historyToCsv(history));
}

Expected<void, QString> QtHistoryStore::saveCopy(const QString& path, const DrawHistory& history) {
    return file_.saveCopy(path, historyToCsv(history));
}

Expected<QString, QString> QtHistoryStore::writeRecovery(const DrawHistory& history,
                                                         const QDateTime& now) {
    return file_.writeRecovery(historyToCsv(history), now);
}

Expected<StartupHistory, QString> QtHistoryStore::reload() {
    Expected<StartupHistory, QString> found = readStartupHistory(path());
    if (found) {
        file_.expectFile(found->read);
    }
    return found;
}

Expected<DrawHistory, QString> QtHistoryStore::reloadContent() {
    Expected<StartupHistory, QString> found = reload();
    if (!found) {
        return Unexpected(found.error());
    }
    return std::move(found->history);
}

}  // namespace duzor
