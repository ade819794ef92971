// The main window's File menu: first on the bar, its items with their keys, and the
// client area under the bar, where the snapshot comes from, as it was before.
#include "qt/startup/file_menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>

#include "app/analyzer_app.h"
#include "history/draw_history.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "qt/window/window_actions.h"

namespace duzor {
namespace {

TEST(FileMenuTest, StandsFirstWithItsKeysAndLeavesTheClientAreaAsItWas) {
    QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    windowSystem.setEvents(&app);
    app.start();
    QtWindowHost& host = *windowSystem.hostOf(app.mainWindow());
    const QImage before = clientPicture(host);
    const QRect clientBefore = host.clientArea()->geometry();
    const QString firstBefore = host.menuBar()->actions().front()->text();

    addFileMenu(host, app);
    const QList<QAction*> bar = host.menuBar()->actions();
    ASSERT_GE(bar.size(), 2);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(bar[1]->text(), firstBefore);
    QStringList items;
    for (QAction* item : bar[0]->menu()->actions()) {
        if (!item->isSeparator()) {
            items << item->text() + u'|' + item->shortcut().toString();
        }
    }
    EXPECT_EQ(items, QStringList({"Import Draws…|Ctrl+O", "Export Draws…|", "Export Figures…|",
                                  "Save Picture…\tCtrl+S|", "Print Preview…|", "Print…\tCtrl+P|",
                                  "Quit|Ctrl+Q"}));
    QCoreApplication::processEvents();
    EXPECT_EQ(host.clientArea()->geometry(), clientBefore);
    EXPECT_EQ(clientPicture(host), before);

    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace duzor
