// On Qt's own Wayland platform (no XWayland) the windows keep their fixed size: a request
// to maximise one (the maximise button of Qt's decoration, the widget's own) or to let it
// fill the screen is answered without the compositor ending the connection, and the window
// is back at its size. Runs where the platform is wayland
// (tests/smoke/wayland.sh runs it under weston without XWayland); skipped elsewhere.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWindow>
#include <functional>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Runs the event loop until `done` holds, for at most five seconds.
bool within(const std::function<bool()>& done) {
    const QDeadlineTimer deadline(5000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return done();
}

TEST(WaylandWindows, MaximiseAndFullScreenKeepEachWindowAtItsSize) {
    if (QGuiApplication::platformName() != QStringLiteral("wayland")) {
        GTEST_SKIP() << "not on Qt's Wayland platform";
    }
    QtWindowSystem windowSystem(nullptr, HostVisibility::onScreen);
    AnalyzerApp app(windowSystem, loadInitialDrawHistory());
    windowSystem.setEvents(&app);
    app.start();
    QtWindowHost* main = windowSystem.hostOf(app.mainWindow());
    ASSERT_TRUE(within([main] { return main->windowHandle()->isExposed(); }));
    app.command(app.topWindow(), cmdLaunchFrequencyChartDate);
    QtWindowHost* screen = windowSystem.hostOf(app.topWindow());
    ASSERT_NE(main, screen);
    ASSERT_TRUE(within([screen] { return screen->windowHandle()->isExposed(); }));
    // Qt's own decoration draws a maximise button whatever the window's hints, and its
    // click sets the state of the platform window, not of the widget.
    const auto maximiseButton = [](QWidget& host) {
        host.windowHandle()->setWindowStates(host.windowHandle()->windowStates() ^
                                             Qt::WindowMaximized);
    };
    const std::function<void(QWidget&)> requests[] = {maximiseButton, &QWidget::showMaximized,
                                                      &QWidget::showFullScreen};
    for (QtWindowHost* host : {screen, main}) {
        const QSize size = host->size();
        for (const auto& fill : requests) {
            fill(*host);
            // The compositor's size comes (the window takes it for the moment) and goes.
            EXPECT_TRUE(within([host, size] { return host->size() != size; }));
            EXPECT_TRUE(within([host, size] {
                return host->size() == size && host->windowState() == Qt::WindowNoState;
            })) << host->size().width()
                << " x " << host->size().height();
        }
    }
    app.endProgram();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace duzor
