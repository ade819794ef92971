// Snapshots: each screen opened in a fresh, hidden application and rendered to PNG.
#include "qt/startup/snapshot.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QMessageLogContext>
#include <QPainter>
#include <QWidget>

#include "app/analyzer_app.h"
#include "app/screen_table.h"
#include "qt/files/own_files.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

// The offscreen platform warns for every fixed-size window that it has no window
// manager to pass the size on to; for a snapshot that is expected, so it is not shown.
QtMessageHandler shownHandler = nullptr;

void dropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("This plugin does not support propagateSizeHints"))) {
        return;
    }
    if (shownHandler != nullptr) {
        shownHandler(type, context, message);
    }
}

class SizeHintWarningsDropped {
  public:
    SizeHintWarningsDropped() { shownHandler = qInstallMessageHandler(dropSizeHintWarnings); }
    ~SizeHintWarningsDropped() { qInstallMessageHandler(shownHandler); }
    SizeHintWarningsDropped(const SizeHintWarningsDropped&) = delete;
    SizeHintWarningsDropped& operator=(const SizeHintWarningsDropped&) = delete;
};

}  // namespace

bool writeSnapshots(const QString& directory, const DrawHistory& history, QString& error) {
    const SizeHintWarningsDropped quiet;
    if (!QDir().mkpath(directory)) {
        error = QStringLiteral("cannot create the directory %1").arg(directory);
        return false;
    }
    if (const QString shared = sharedFolderProblem(directory); !shared.isEmpty()) {
        error = QStringLiteral("the pictures are not written: %1").arg(shared);
        return false;
    }
    for (int state = stateNumber(ScreenState::main); state <= stateNumber(ScreenState::drawEntry);
         ++state) {
        QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
        AnalyzerApp app(windowSystem, history);
        windowSystem.setEvents(&app);
        app.start();
        for (const int command : launchPath(static_cast<ScreenState>(state))) {
            app.command(app.topWindow(), command);
        }
        QtWindowHost* host = windowSystem.hostOf(app.topWindow());
        for (AnalyzerWindow* window : app.openWindows()) {
            windowSystem.hostOf(*window)->flushPendingPaint();
        }
        // Drawn at the screen's scale (QT_SCALE_FACTOR for --scale), not enlarged after.
        const qreal ratio = host->clientArea()->devicePixelRatioF();
        QImage picture(QSize(clientWidth, clientHeight) * ratio, QImage::Format_RGB32);
        picture.setDevicePixelRatio(ratio);
        picture.fill(backgroundColour());
        host->clientArea()->render(&picture);
        const QString path = QDir(directory).filePath(QStringLiteral("screen-%1.png").arg(state));
        // A new file renamed over the name: a symlink planted there is replaced, not followed.
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!picture.save(&buffer, "PNG")) {
            error = QStringLiteral("cannot encode %1").arg(path);
            return false;
        }
        if (const auto why = writeNewFileOver(path, png)) {
            error = QStringLiteral("cannot write %1: %2").arg(path, *why);
            return false;
        }
    }
    return true;
}

}  // namespace duzor
