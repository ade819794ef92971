// The register file beside the data file: read, set aside when bad, saved, locked.
#include "qt/tickets/tickets_store.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/regular_file.h"
#include "qt/tickets/register_file.h"

namespace duzor {
namespace {

// The content of the file at `path` as far as telling a change goes (exists false: none,
// or no regular file). Read as the register is, so that a pipe put there holds nothing up.
FileState stateOfFile(const QString& path) {
    const Expected<QByteArray, QString> read = readRegularFile(path, path, maxRegisterBytes);
    return read ? contentState(*read) : FileState{};
}

bool sameContent(const FileState& a, const FileState& b) {
    return a.exists == b.exists && (!a.exists || (a.size == b.size && a.hash == b.hash));
}

}  // namespace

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

TicketsStore::TicketsStore(const QString& path) : path_(path), registerLock_(path) {}

OpenedRegister TicketsStore::open() {
    OpenedRegister opened;
    const QString shown = QDir::toNativeSeparators(path_);
    const QFileInfo info(path_);
    QDir().mkpath(info.absolutePath());  // the lock file lies beside the register
    writable_ = registerLock_.acquire() == UserFileLock::State::held;
    if (!writable_) {
        opened.notice = QStringLiteral("Changes to the tickets are not saved: %1.")
                            .arg(registerLock_.problem());
    }
    if (!info.exists() && !info.isSymLink()) {
        return opened;
    }
    // Only a regular file is read: a pipe would hold the window up, a device is no register.
    Expected<std::vector<Ticket>, QString> read = readRegisterFile(path_, shown);
    if (read) {
        known_ = stateOfFile(path_);
        opened.tickets = *std::move(read);
        return opened;
    }
    const QString& problem = read.error();
    const QString aside =
        info.isFile() ? moveAside(path_, QDateTime::currentDateTime()) : QString();
    if (aside.isEmpty()) {
        writable_ = false;
        opened.notice = QStringLiteral(
                            "The tickets file cannot be used: %1. It is left as it is, and no "
                            "change to the tickets is saved while it stays.")
                            .arg(problem);
    } else {
        opened.notice = QStringLiteral(
                            "The tickets file cannot be used: %1. It has been moved unchanged "
                            "to %2; the tickets you enter are saved to a new %3.")
                            .arg(problem, QDir::toNativeSeparators(aside), info.fileName());
    }
    return opened;
}

Expected<void, QString> TicketsStore::save(const std::vector<Ticket>& tickets) {
    if (!writable_) {
        return Unexpected(QStringLiteral("the tickets file is not written by this run"));
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!sameContent(stateOfFile(path_), known_)) {
        return Unexpected(
            QStringLiteral(
                "%1 was changed by another program since this window read it, so your "
                "change is not written over it; Export\u2026 saves your tickets to another "
                "file, and the next start of the program reads the changed one")
                .arg(QDir::toNativeSeparators(path_)));
    }
    const std::string text = ticketRegisterText(tickets);
    // WriteMode::replace: a symlink planted at the name is replaced, never written through.
    const Expected<FileState, WriteFailure> written =
        writeFileAtomically(path_, text, WriteMode::replace);
    if (!written) {
        return Unexpected(QStringLiteral("%1 cannot be written: %2")
                              .arg(QDir::toNativeSeparators(path_), written.error().why));
    }
    known_ = *written;
    return {};
}

void TicketsStore::releaseLock() {
    registerLock_.release();
    writable_ = false;
}

}  // namespace duzor
