// The Tools menu item and the "My Tickets" window of the run.
#include "qt/tickets/tickets_tool.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "app/analyzer_app.h"
#include "qt/tickets/tickets_store.h"
#include "qt/tickets/tickets_window.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {

TicketsTool::TicketsTool(AnalyzerApp& app, const QString& historyPath)
    : app_(app),
      ticketsPath_(ticketsPathBeside(historyPath)),
      settings_(QStringLiteral("duzor-analyzer"), QStringLiteral("duzor-analyzer")) {
    app_.session().setHistoryObserver([this] {
        if (window_ != nullptr) {
            window_->historyChanged();
        }
    });
}

TicketsTool::~TicketsTool() {
    app_.session().setHistoryObserver({});
    delete window_.data();
}

QMenu* toolsMenu(QtWindowHost& host) {
    QMenuBar* bar = host.menuBar();
    const QString title = QStringLiteral("Tools");
    for (QAction* action : bar->actions()) {
        if (action->menu() != nullptr && action->text().remove(QLatin1Char('&')) == title) {
            return action->menu();
        }
    }
    QMenu* menu = bar->addMenu(title);
    menu->setAccessibleName(title);
    return menu;
}

void TicketsTool::install(QtWindowSystem& windows) {
    windows_ = &windows;
    mainHost_ = windows.hostOf(app_.mainWindow());
    if (!store_) {
        clearLeftTicketsLock(ticketsPath_);
    }
    QAction* item = toolsMenu(*mainHost_)->addAction(QStringLiteral("My Tickets\u2026"));
    item->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    item->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(item, &QAction::triggered, mainHost_, [this] { open(); });
}

void TicketsTool::open() {
    if (window_ == nullptr) {
        if (!store_) {
            store_ = std::make_unique<TicketsStore>(ticketsPath_);
        }
        // A window of its own, above the main window and gone with it.
        window_ = new TicketsWindow([this]() -> const DrawHistory& { return app_.history(); },
                                    *store_, settings_, mainHost_);
    }
    windows_->showToolWindow(*window_);
}

void TicketsTool::releaseLock() {
    if (store_) {
        store_->releaseLock();
    }
}

}  // namespace duzor
