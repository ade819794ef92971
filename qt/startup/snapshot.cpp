// Snapshots: each screen opened in a fresh, hidden application and rendered to PNG, or
// drawn again as an SVG or PDF picture.
#include "qt/startup/snapshot.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "app/analyzer_app.h"
#include "app/screen_table.h"
#include "qt/files/own_files.h"
#include "qt/startup/size_hint_warnings.h"
#include "qt/window/qt_text.h"
#include "qt/window/qt_window_host.h"
#include "qt/window/qt_window_system.h"

namespace duzor {
namespace {

// DIR/screen-N.svg or .pdf of the window `host` shows.
Expected<void, QString> writeVectorSnapshot(QtWindowHost& host, const QString& directory, int state,
                                            PictureFormat format) {
    const QString path = QDir(directory).filePath(
        QStringLiteral("screen-%1.%2").arg(state).arg(pictureSuffix(format)));
    const QString title = host.windowTitle();
    const QByteArray picture =
        format == PictureFormat::svg ? clientSvg(host, title) : clientPdf(host, title);
    if (const auto written = writeNewFileOver(path, picture); !written) {
        return Unexpected(QStringLiteral("cannot write %1: %2").arg(path, written.error()));
    }
    return {};
}

}  // namespace

Expected<void, QString> writeSnapshots(const QString& directory, const DrawHistory& history,
                                       PictureFormat format) {
    const SizeHintWarningsDropped quiet;
    if (!QDir().mkpath(directory)) {
        return Unexpected(QStringLiteral("cannot create the directory %1").arg(directory));
    }
    if (const Expected<void, QString> own = checkFolderForOwnFiles(directory); !own) {
        return Unexpected(QStringLiteral("the pictures are not written: %1").arg(own.error()));
    }
    for (const ScreenDefinition& row : screenTable()) {
        const int state = stateNumber(row.identity.state);
        QtWindowSystem windowSystem(nullptr, HostVisibility::offScreen);
        AnalyzerApp app(windowSystem, history);
        windowSystem.setEvents(&app);
        app.start();
        for (const int command : launchPath(row.identity.state)) {
            app.command(app.topWindow(), command);
        }
        QtWindowHost* host = windowSystem.hostOf(app.topWindow());
        for (AnalyzerWindow* window : app.openWindows()) {
            windowSystem.hostOf(*window)->flushPendingPaint();
        }
        if (format != PictureFormat::png) {
            if (Expected<void, QString> written =
                    writeVectorSnapshot(*host, directory, state, format);
                !written) {
                return written;
            }
            continue;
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
            return Unexpected(QStringLiteral("cannot encode %1").arg(path));
        }
        if (const auto written = writeNewFileOver(path, png); !written) {
            return Unexpected(QStringLiteral("cannot write %1: %2").arg(path, written.error()));
        }
    }
    return {};
}

}  // namespace duzor
