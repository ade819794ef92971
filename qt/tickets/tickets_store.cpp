// The register file beside the data file: read, set aside when bad, saved, locked.
#include "qt/tickets/tickets_store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "qt/files/own_files.h"
#include "qt/files/qt_history_store.h"
#include "qt/tickets/register_file.h"

namespace duzor {
namespace {

// The content of the file at `path` as far as telling a change goes (exists false: none).
FileState stateOfFile(const QString& path) {
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        return FileState{};
    }
    return contentState(file.readAll());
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

std::vector<Ticket> TicketsStore::open(QString& notice) {
    const QString shown = QDir::toNativeSeparators(path_);
    const QFileInfo info(path_);
    QDir().mkpath(info.absolutePath());  // the lock file lies beside the register
    writable_ = registerLock_.acquire() == UserFileLock::State::held;
    if (!writable_) {
        notice = QStringLiteral("Changes to the tickets are not saved: %1.")
                     .arg(registerLock_.problem());
    }
    if (!info.exists() && !info.isSymLink()) {
        return {};
    }
    // Only a regular file is read: a pipe would hold the window up, a device is no register.
    const RegisterFile read = info.isFile() ? readRegisterFile(path_, shown) : RegisterFile{};
    if (read.tickets) {
        known_ = stateOfFile(path_);
        return *read.tickets;
    }
    const QString problem =
        info.isFile() ? read.problem : QStringLiteral("%1 is not a regular file").arg(shown);
    const QString aside =
        info.isFile() ? moveAside(path_, QDateTime::currentDateTime()) : QString();
    if (aside.isEmpty()) {
        writable_ = false;
        notice = QStringLiteral(
                     "The tickets file cannot be used: %1. It is left as it is, and no change "
                     "to the tickets is saved while it stays.")
                     .arg(problem);
    } else {
        notice = QStringLiteral(
                     "The tickets file cannot be used: %1. It has been moved unchanged to %2; "
                     "the tickets you enter are saved to a new %3.")
                     .arg(problem, QDir::toNativeSeparators(aside), info.fileName());
    }
    return {};
}

std::optional<QString> TicketsStore::save(const std::vector<Ticket>& tickets) {
    if (!writable_) {
        return QStringLiteral("the tickets file is not written by this run");
    }
    QDir().mkpath(QFileInfo(path_).absolutePath());
    if (!sameContent(stateOfFile(path_), known_)) {
        return QStringLiteral(
                   "%1 was changed by another program since this window read it, so your "
                   "change is not written over it; Export\u2026 saves your tickets to another "
                   "file, and the next start of the program reads the changed one")
            .arg(QDir::toNativeSeparators(path_));
    }
    const std::string text = ticketRegisterText(tickets);
    // WriteMode::replace: a symlink planted at the name is replaced, never written through.
    const WriteOutcome outcome = writeFileAtomically(path_, text, WriteMode::replace);
    if (outcome.error) {
        return QStringLiteral("%1 cannot be written: %2")
            .arg(QDir::toNativeSeparators(path_), *outcome.error);
    }
    known_ = outcome.written;
    return std::nullopt;
}

void TicketsStore::releaseLock() {
    registerLock_.release();
    writable_ = false;
}

}  // namespace duzor
