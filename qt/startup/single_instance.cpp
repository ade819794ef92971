// One running instance per user: lock, second start, and the first's answer.
#include "qt/startup/single_instance.h"

#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <cstdio>

#include "qt/instance/instance_channel.h"
#include "qt/locks/instance_lock.h"
#include "qt/window/modal_loops.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

const QString messageTitle = QStringLiteral("Duzor 6/33 Analyzer");

// The text is passed as an argument and not as the format, so a percent sign in a path or a system
// message is printed as it stands.
void sayOnStderr(const QString& line) {
    std::fprintf(stderr, "duzor-analyzer: %s\n", line.toLocal8Bit().constData());
}

// Asks whether to start beside a lock that names a run on another computer.
bool userTakesOver(const InstanceLock& lock) {
    ModalDialog<QMessageBox> box(
        QMessageBox::Question, messageTitle,
        QStringLiteral("The instance lock %1 was made by the Analyzer running as "
                       "process %2 on the computer %3. This computer cannot tell "
                       "whether that run has ended.\n\nIf the Analyzer no longer "
                       "runs there, the lock can be taken over and the program "
                       "started here.")
            .arg(QDir::toNativeSeparators(lock.path()))
            .arg(lock.ownerPid())
            .arg(lock.ownerHost()));
    QPushButton* start = box->addButton(QStringLiteral("Start Here"), QMessageBox::AcceptRole);
    QPushButton* quit = box->addButton(QStringLiteral("Quit"), QMessageBox::RejectRole);
    // Enter takes the lock over, while Escape or closing the box counts as Quit.
    box->setDefaultButton(start);
    box->setEscapeButton(quit);
    box.exec();
    // The box can be gone when exec returns, if the program ended while it was open; that counts
    // as not agreeing, and the null test must come before the box is used.
    return box.get() != nullptr && box->clickedButton() == start;
}

}  // namespace

SingleInstance::SingleInstance() : SingleInstance(defaultPrivateFolder()) {}

// The note is printed even when the folder has no path, as that is when the user most needs to
// know why there is no check for a second start.
SingleInstance::SingleInstance(PrivateFolder folder) : folder_(std::move(folder)) {
    if (!folder_.note.isEmpty()) {
        sayOnStderr(folder_.note);
    }
}

// Defined here, where InstanceServer is a complete type, because the header only declares it and
// unique_ptr needs the full type to delete it. Members go in reverse order of declaration: the
// server ends before the lock is given up, so no later start can take the lock while this run
// still owns the server.
SingleInstance::~SingleInstance() = default;

// An empty result is the sign for takeLock to go without a lock; joining an empty folder with the
// file name would instead put the lock in the current directory.
QString SingleInstance::lockPath() const {
    return folder_.path.isEmpty()
               ? QString()
               : QDir(folder_.path).filePath(QStringLiteral("duzor-analyzer.lock"));
}

QString SingleInstance::socketPath() const {
    return folder_.path.isEmpty()
               ? QString()
               : QDir(folder_.path).filePath(QStringLiteral("duzor-analyzer.socket"));
}

namespace {

// On Wayland itself only the compositor brings a window forward, a minimised one
// included, and only for the activation token the launcher gave the second start: Qt
// hands XDG_ACTIVATION_TOKEN to the compositor when a window asks to be activated.
RaiseOutcome raiseForSecondStart(QtWindowSystem& windowSystem, const QByteArray& token) {
    // Compared by prefix, since Qt's Wayland platforms can have longer names such as
    // "wayland-egl".
    const bool onWayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    if (onWayland && !token.isEmpty()) {
        // Has to be set before raiseFrontmost, during which Qt picks it up. The token belongs to
        // the second start's launch and came over the socket, so it is not in this process's
        // environment by itself.
        qputenv("XDG_ACTIVATION_TOKEN", token);
    }
    const bool raised = windowSystem.raiseFrontmost();
    qunsetenv("XDG_ACTIVATION_TOKEN");  // used once, or not at all where there is no window
    if (!raised) {
        return RaiseOutcome::noWindow;
    }
    // Without a token the compositor may ignore the request although a window was there to raise,
    // so the second start is told that and not that the window was shown. On X11 a token is not
    // needed and the result is `shown`.
    return onWayland && token.isEmpty() ? RaiseOutcome::noActivationToken : RaiseOutcome::shown;
}

}  // namespace

SingleInstance::Start SingleInstance::takeLock(bool mayAsk, LockHolder self) {
    // With no private folder `lock_` stays null and the run goes on as the first; serve() then
    // finds no lock and opens no socket.
    if (lockPath().isEmpty()) {
        return Start::first;
    }
    // Kept in the member even when it is not obtained, because answerSecondStart reads the owner's
    // process number and kind from it.
    lock_ = std::make_unique<InstanceLock>(lockPath(), self);
    // True does not mean that the lock is held: a lock that failed also lets the program start.
    // That is why serve() looks at the state again.
    if (takeInstanceLock(*lock_, mayAsk)) {
        return Start::first;
    }
    // `another` leads answerSecondStart to ask the running instance; with `declined` that method
    // returns 1 without a further message.
    return lock_->state() == InstanceLock::State::running ? Start::another : Start::declined;
}

int SingleInstance::answerSecondStart(const QString& importPath) const {
    const InstanceLock* lock = lock_.get();
    if (lock == nullptr || lock->state() != InstanceLock::State::running) {
        return 1;  // the user declined to start; they have been asked
    }
    if (lock->ownerKind() == LockHolder::import) {
        // A command-line import serves no second start, and the program must not start
        // beside it: its history would go over the draws being imported.
        const QString line = QStringLiteral(
                                 "duzor-analyzer --import (process %1) is importing draws; "
                                 "start the program again when it has finished.")
                                 .arg(lock->ownerPid());
        sayOnStderr(line);
        showMessageBox(nullptr, QMessageBox::Information, messageTitle,
                       QStringLiteral("The Duzor 6/33 Analyzer cannot start yet: "
                                      "duzor-analyzer --import (process %1) is importing draws "
                                      "into its history.\n\nStart the program again when the "
                                      "import has finished.")
                           .arg(lock->ownerPid()));
        return 0;
    }
    const Expected<void, QString> shown =
        askRunningInstanceToShow(socketPath(), qgetenv("XDG_ACTIVATION_TOKEN"), importPath);
    if (shown) {
        return 0;
    }
    const QString& why = shown.error();
    const QString owner =
        lock->ownerPid() > 0 ? QStringLiteral(" (process %1)").arg(lock->ownerPid()) : QString();
    sayOnStderr(QStringLiteral("another instance is running%1 but did not come to the front: %2")
                    .arg(owner, why));
    showMessageBox(
        nullptr, QMessageBox::Information, messageTitle,
        QStringLiteral("The Duzor 6/33 Analyzer is already running%1, but it did not bring "
                       "its window to the front: %2.\n\nLook for its window on the desktop, or "
                       "end that run and start the program again.")
            .arg(owner, why));
    return 0;
}

// Needed after a lost display, where the process ends through exit() and the destructors of local
// objects do not run. It does no harm when there is no lock, and lock() returns null from here on.
void SingleInstance::releaseLock() {
    lock_.reset();
}

void SingleInstance::serve(QtWindowSystem& windowSystem,
                           std::function<void(const QString&)> importFile) {
    // Covers a run without a private folder as well as one that started although its lock failed.
    // Opening the socket in the second case could take it away from the run that really holds the
    // lock.
    const InstanceLock* lock = lock_.get();
    if (lock == nullptr || lock->state() != InstanceLock::State::held) {
        return;  // the socket is the lock holder's
    }
    // The server keeps a reference to `windowSystem` in its callback, so the window system has to
    // outlive this object or at least its server.
    server_ = std::make_unique<InstanceServer>(
        socketPath(),
        [&windowSystem](const QByteArray& activationToken) {
            return raiseForSecondStart(windowSystem, activationToken);
        },
        std::move(importFile));
    // A server that cannot listen costs only the answer to later starts; this run keeps the lock
    // and goes on.
    if (!server_->problem().isEmpty()) {
        sayOnStderr(
            QStringLiteral("a second start cannot reach this run: %1").arg(server_->problem()));
    }
}

// Separate from SingleInstance, so a caller with its own InstanceLock gets the same rules and
// messages. acquire() comes first, since the note, the problem and the owner tell of that attempt.
bool takeInstanceLock(InstanceLock& lock, bool mayAsk) {
    const InstanceLock::State state = lock.acquire();
    if (!lock.note().isEmpty()) {
        sayOnStderr(lock.note());
    }
    switch (state) {
        case InstanceLock::State::held:
            return true;
        case InstanceLock::State::ownerUnknown:
            sayOnStderr(QStringLiteral("%1; asking whether to take it over").arg(lock.problem()));
            // With `mayAsk` false the || ends the test before userTakesOver, so no box is made; a
            // run that cannot ask counts as declined.
            if (!mayAsk || !userTakesOver(lock)) {
                return false;
            }
            // The user has already agreed, so a lock file that cannot be written is only reported
            // and the start goes on.
            if (!lock.takeOver()) {
                sayOnStderr(QStringLiteral("%1 cannot be written; a second start is not noticed")
                                .arg(lock.path()));
            }
            return true;
        case InstanceLock::State::failed:
            // A lock that cannot be taken must not keep the program from starting.
            sayOnStderr(QStringLiteral("%1; a second start is not noticed").arg(lock.problem()));
            return true;
        // Named although they only lead to the refusal below: without a default case the compiler
        // can warn when a new State is added and not handled here.
        case InstanceLock::State::unlocked:
        case InstanceLock::State::running:
            break;
    }
    return false;
}

}  // namespace duzor
