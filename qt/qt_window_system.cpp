// WindowSystem over Qt Widgets.
#include "qt/qt_window_system.h"

#include <unistd.h>
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStandardPaths>

#include "qt/qt_dialogs.h"
#include "qt/qt_window_host.h"

namespace duzor {

QString defaultLockPath() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty()) {
        dir = QDir::tempPath();
    }
    return QDir(dir).filePath(QStringLiteral("duzor-analyzer-%1.lock").arg(getuid()));
}

QtWindowSystem::QtWindowSystem(WindowEvents* events, QString lockPath, HostVisibility visibility)
    : events_(events), lockPath_(std::move(lockPath)), visibility_(visibility) {}

QtWindowSystem::~QtWindowSystem() {
    // Owned hosts are Qt children of their owner's host; deleting the top-level ones
    // deletes the rest, so they are picked out before any host is deleted.
    QList<QtWindowHost*> topLevel;
    for (QtWindowHost* host : hosts_) {
        host->detach();
        if (host->parentWidget() == nullptr) {
            topLevel.append(host);
        }
    }
    qDeleteAll(topLevel);
}

QtWindowHost* QtWindowSystem::hostOf(const AnalyzerWindow& window) const {
    return hosts_.value(&window, nullptr);
}

void QtWindowSystem::openWindow(AnalyzerWindow& window, AnalyzerWindow* owner) {
    QtWindowHost* parent = owner != nullptr ? hostOf(*owner) : nullptr;
    auto* host = new QtWindowHost(window, *events_, parent);
    hosts_.insert(&window, host);
    if (visibility_ == HostVisibility::offScreen) {
        host->setAttribute(Qt::WA_DontShowOnScreen);
    }
    // The main window's frame starts at the top-left of the work area; every screen opens
    // at the main window's outer top-left, wherever the user has moved it, on its monitor.
    QWidget* mainHost = parent != nullptr ? parent->window() : nullptr;
    while (mainHost != nullptr && mainHost->parentWidget() != nullptr) {
        mainHost = mainHost->parentWidget()->window();
    }
    if (mainHost != nullptr) {
        host->placeFrameAt(mainHost->screen(), mainHost->frameGeometry().topLeft());
    } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
        host->placeFrameAt(screen, screen->availableGeometry().topLeft());
    }
    host->show();
    host->paintWhole();
}

void QtWindowSystem::closeWindow(AnalyzerWindow& window) {
    QtWindowHost* host = hosts_.take(&window);
    if (host == nullptr) {
        return;
    }
    host->detach();
    host->hide();
    host->deleteLater();
}

void QtWindowSystem::requestRepaint(AnalyzerWindow& window, Rect area) {
    if (QtWindowHost* host = hostOf(window)) {
        host->invalidate(area);
    }
}

void QtWindowSystem::redrawNow(AnalyzerWindow& window,
                               const std::function<void(DrawingSurface&)>& draw) {
    if (QtWindowHost* host = hostOf(window)) {
        host->drawNow(draw);
    }
}

void QtWindowSystem::setMenuItemEnabled(AnalyzerWindow& window, int command, bool enabled) {
    if (QtWindowHost* host = hostOf(window)) {
        host->setCommandEnabled(command, enabled);
    }
}

void QtWindowSystem::runDialog(AnalyzerWindow& parent, std::string_view resource) {
    // Placed relative to the parent's client area, under its menu bar.
    QtWindowHost* host = hostOf(parent);
    runResourceDialog(host != nullptr ? host->clientArea() : nullptr, resource);
}

void QtWindowSystem::showMessage(AnalyzerWindow& parent, std::string_view title,
                                 std::string_view text) {
    if (visibility_ == HostVisibility::offScreen) {
        return;
    }
    QMessageBox::warning(hostOf(parent),
                         QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                         QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

void QtWindowSystem::endProgram() {
    QCoreApplication::quit();
}

bool QtWindowSystem::anotherInstanceRuns() {
    if (lockPath_.isEmpty()) {
        return false;
    }
    lock_ = std::make_unique<QLockFile>(lockPath_);
    // A lock is stale only when its process is gone, never because of its age; a lock
    // left by a crashed run is removed by tryLock.
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0)) {
        return false;
    }
    return lock_->error() == QLockFile::LockFailedError;
}

}  // namespace duzor
