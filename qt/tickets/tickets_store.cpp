// The register file beside the data file: read, set aside when bad, locked, and saved as
// one of the user's kept files.
#include "qt/tickets/tickets_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "qt/files/file_change_check.h"
#include "qt/files/own_files.h"
#include "qt/tickets/register_file.h"

namespace duzor {

QString ticketsPathBeside(const QString& historyPath) {
    return QFileInfo(historyPath).absoluteDir().filePath(QStringLiteral("tickets.csv"));
}

void clearLeftTicketsLock(const QString& path) {
    const QFileInfo left(path + QStringLiteral(".lock"));
    if (!left.exists() && !left.isSymLink()) {
        return;
    }
    UserFileLock registerLock(path);
    if (registerLock.acquire() == UserFileLock::State::held) {
        registerLock.release();
    }
}

TicketsStore::TicketsStore(const QString& path, SaveDisk& disk, const FileOwners& owners)
    // WriteMode::replace: a symlink planted at the name is replaced, never written through.
    : file_(path,
            StoreWords{QStringLiteral("The tickets"),
                       QStringLiteral("the tickets are saved to a new %1"),
                       QStringLiteral("the file there holds tickets that could not be read "
                                      "and still cannot be moved aside")},
            WriteMode::replace, disk, owners) {}

OpenedRegister TicketsStore::open() {
    OpenedRegister opened;
    const QString shown = QDir::toNativeSeparators(path());
    const QFileInfo info(path());
    QDir().mkpath(info.absolutePath());  // the lock file lies beside the register
    opened.lock = file_.lock();
    if (opened.lock != UserFileLock::State::held) {
        opened.notice = QStringLiteral("Changes to the tickets are not saved: %1.")
                            .arg(file_.fileLock().problem());
    }
    if (!info.exists() && !info.isSymLink()) {
        file_.expectFile(FileState{});
        return opened;
    }
    // Only a regular file is read: a pipe would hold the window up, a device is no register.
    Expected<std::vector<Ticket>, QString> read = readRegisterFile(path(), shown);
    if (read) {
        file_.expectFile(currentState(path()));
        opened.tickets = *std::move(read);
        return opened;
    }
    const QString& problem = read.error();
    const QString aside =
        info.isFile() ? moveAside(path(), QDateTime::currentDateTime(), file_.disk()) : QString();
    QString said;
    if (aside.isEmpty()) {
        file_.keepFileUntouched();
        said = QStringLiteral(
                   "The tickets file cannot be used: %1. It is left as it is, and no change "
                   "to the tickets is saved while it stays.")
                   .arg(problem);
    } else {
        file_.expectFile(FileState{});
        said = QStringLiteral(
                   "The tickets file cannot be used: %1. It has been moved unchanged to %2; "
                   "the tickets you enter are saved to a new %3.")
                   .arg(problem, QDir::toNativeSeparators(aside), info.fileName());
    }
    opened.notice = opened.notice.isEmpty() ? said : opened.notice + QLatin1Char(' ') + said;
    return opened;
}

Expected<void, QString> TicketsStore::moveTo(const QString& path,
                                             const std::vector<Ticket>& tickets) {
    return file_.moveTo(path, ticketRegisterText(tickets));
}

Expected<StoreSaved, StoreSaveFailure> TicketsStore::save(const std::vector<Ticket>& tickets) {
    return file_.save(ticketRegisterText(tickets));
}

Expected<void, QString> TicketsStore::saveCopy(const QString& path,
                                               const std::vector<Ticket>& tickets) {
    return file_.saveCopy(path, ticketRegisterText(tickets));
}

Expected<QString, QString> TicketsStore::writeRecovery(const std::vector<Ticket>& tickets,
                                                       const QDateTime& now) {
    return file_.writeRecovery(ticketRegisterText(tickets), now);
}

Expected<std::vector<Ticket>, QString> TicketsStore::reloadContent() {
    const QFileInfo info(path());
    if (!info.exists() && !info.isSymLink()) {
        file_.expectFile(FileState{});
        return std::vector<Ticket>{};
    }
    if (!info.isFile()) {
        return Unexpected(
            QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path())));
    }
    Expected<std::vector<Ticket>, QString> read =
        readRegisterFile(path(), QDir::toNativeSeparators(path()));
    if (read) {
        file_.expectFile(currentState(path()));
    }
    return read;
}

}  // namespace duzor
