// WindowSystem over Qt Widgets.
#include "qt/window/qt_window_system.h"

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <functional>

#include "qt/window/fixed_size_states.h"
#include "qt/window/focus_return.h"
#include "qt/window/frame_placement.h"
#include "qt/window/modal_loops.h"
#include "qt/window/printing.h"
#include "qt/window/qt_dialogs.h"
#include "qt/window/qt_questions.h"
#include "qt/window/qt_window_host.h"

namespace duzor {

// Tells of the window of every key press and mouse press of the application.
class QtWindowSystem::InputWatch final : public QObject {
  public:
    explicit InputWatch(std::function<void(QWidget*)> used) : used_(std::move(used)) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if ((event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) &&
            watched->isWidgetType()) {
            used_(static_cast<QWidget*>(watched)->window());
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    std::function<void(QWidget*)> used_;
};

QtWindowSystem::QtWindowSystem(WindowEvents* events, HostVisibility visibility)
    : events_(events), visibility_(visibility) {
    if (auto* application = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        keepDialogsOutOfTaskBar(*application);
        returnFocusAfterDialogs(
            *application, [this]() -> QWidget* { return frontWindow(); }, this);
        // The window the user last worked in: activations alone do not count, since a
        // window manager hands the activation out on its own (xfwm4, as a dialog goes, to
        // the main window).
        inputWatch_ = std::make_unique<InputWatch>([this](QWidget* window) { usedWindow(window); });
        application->installEventFilter(inputWatch_.get());
    }
}

QtWindowSystem::~QtWindowSystem() {
    stopReturningFocus(this);
    // Owned hosts are Qt children of their owner's host; deleting the top-level ones
    // deletes the rest, so they are picked out before any host is deleted.
    QList<QPointer<QtWindowHost>> all(retired_.begin(), retired_.end());
    for (QtWindowHost* host : hosts_) {
        all.append(host);
    }
    for (const QPointer<QtWindowHost>& host : all) {
        if (!host.isNull()) {
            host->detach();
        }
    }
    for (const QPointer<QtWindowHost>& host : all) {
        if (!host.isNull() && host->parentWidget() == nullptr) {
            delete host.data();
        }
    }
    for (const QPointer<QtWindowHost>& host : all) {
        delete host.data();  // an owned host whose owner was closed before it
    }
    allowModalLoops();  // this program is gone; another may run in the same process
}

QtWindowHost* QtWindowSystem::hostOf(const AnalyzerWindow& window) const {
    return hosts_.value(&window, nullptr);
}

void QtWindowSystem::openWindow(AnalyzerWindow& window, AnalyzerWindow* owner) {
    QtWindowHost* parent = owner != nullptr ? hostOf(*owner) : nullptr;
    auto* host = new QtWindowHost(window, *events_, parent);
    hosts_.insert(&window, host);
    addWindowKeys(*host, actions_);
    addPrintKey(*host);
    keepFixedSizeThroughStates(*host);
    if (owner == nullptr) {
        acceptFileDrops(*host, actions_);
    }
    stack_.append(host);
    inUse_ = host;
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
        host->placeFrameAt(mainHost->screen(), mainHost->frameGeometry().topLeft(), mainHost);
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
    stack_.removeOne(host);
    host->detach();
    host->hide();
    if (modalLoopRunning()) {
        // A dialog over it may be running its loop (the end came while it was open): the
        // host and the dialog, its child, stay until no loop runs.
        retired_.append(host);
        return;
    }
    for (const QPointer<QtWindowHost>& retired : std::as_const(retired_)) {
        if (!retired.isNull()) {
            retired->deleteLater();
        }
    }
    retired_.clear();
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
    showMessageBox(dialogParent(parent), QMessageBox::Warning,
                   QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())),
                   QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

int QtWindowSystem::askChoice(AnalyzerWindow& parent, std::string_view title, std::string_view text,
                              const std::vector<std::string>& choices, int defaultChoice) {
    if (visibility_ == HostVisibility::offScreen) {
        return -1;
    }
    return askChoiceBox(dialogParent(parent), title, text, choices, defaultChoice);
}

std::string QtWindowSystem::chooseSaveFile(AnalyzerWindow& parent, std::string_view title,
                                           std::string_view suggested) {
    if (visibility_ == HostVisibility::offScreen) {
        return {};
    }
    return askSaveFileName(dialogParent(parent), title, suggested);
}

void QtWindowSystem::tellWithoutWindow(std::string_view text) {
    std::fprintf(stderr, "duzor-analyzer: %.*s\n", static_cast<int>(text.size()), text.data());
}

void QtWindowSystem::endProgram() {
    // Every loop ends, the dialogs' first: a dialog open when the end came (a help
    // window, a question) returns as if closed, and none opens any more. From inside a
    // dialog's loop, quit() would be refused while the windows under the dialog are
    // shown, so every loop is told to end at once.
    const bool inDialog = modalLoopRunning();
    endModalLoops();
    if (inDialog) {
        QCoreApplication::exit(0);
    } else {
        QCoreApplication::quit();
    }
}

bool QtWindowSystem::raiseFrontmost() {
    if (stack_.isEmpty()) {
        return false;
    }
    // Owned windows follow their owner: restoring the main window brings them back.
    QtWindowHost* main = stack_.front();
    if (main->isMinimized()) {
        main->setWindowState(main->windowState() & ~Qt::WindowMinimized);
    }
    for (QtWindowHost* host : stack_) {
        host->raise();
    }
    for (const QPointer<QWidget>& tool : std::as_const(toolWindows_)) {
        if (!tool.isNull() && tool->isVisible()) {
            tool->raise();
        }
    }
    QWidget* front = QApplication::activeModalWidget();
    if (front == nullptr) {
        front = frontWindow();
    }
    front->raise();
    front->activateWindow();
    return true;
}

void QtWindowSystem::showToolWindow(QWidget& window) {
    const QPointer<QWidget> tool(&window);
    if (!toolWindows_.contains(tool)) {
        toolWindows_.removeAll(QPointer<QWidget>());
        toolWindows_.append(tool);
        if (!stack_.isEmpty() && !window.testAttribute(Qt::WA_WState_Created)) {
            QWidget* main = stack_.front();
            window.setScreen(main->screen());
            positionFrameAt(window, main->frameGeometry().topLeft(), main);
        }
    }
    // In front before it shows: the keys that the show hands out go to it.
    inUse_ = &window;
    if (window.isMinimized()) {
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    }
    window.show();
    window.raise();
    window.activateWindow();
}

void QtWindowSystem::usedWindow(QWidget* window) {
    const bool screen = std::any_of(stack_.cbegin(), stack_.cend(),
                                    [window](const QWidget* host) { return host == window; });
    if (window == inUse_ || (!screen && !toolWindows_.contains(QPointer<QWidget>(window)))) {
        return;
    }
    inUse_ = window;
}

QWidget* QtWindowSystem::dialogParent(const AnalyzerWindow& parent) const {
    QtWindowHost* host = hostOf(parent);
    // The window in front asks: My Tickets when it is the one in use over that screen.
    if (host != nullptr && !stack_.isEmpty() && host == stack_.back()) {
        return frontWindow();
    }
    return host;
}

QWidget* QtWindowSystem::frontWindow() const {
    if (!inUse_.isNull() && inUse_->isVisible() && toolWindows_.contains(inUse_)) {
        return inUse_.data();
    }
    return stack_.isEmpty() ? nullptr : stack_.back();
}

}  // namespace duzor
