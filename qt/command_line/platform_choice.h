#pragma once
// Which Qt platform a run uses, decided before any QApplication exists: offscreen for
// the commands that show no window; X11 wherever an X server answers, which in a Wayland
// session is XWayland (window placement, transient screens and the window manager's
// frames then work as on an X11 desktop); native Wayland only where no X server runs;
// and one clear line, not Qt's abort, where there is no display at all.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "history/expected.h"

namespace duzor {

// What the choice looks at: the environment and what is installed.
struct DisplayEnvironment {
    QByteArray qpaPlatform;      // QT_QPA_PLATFORM
    QByteArray display;          // DISPLAY
    QByteArray waylandDisplay;   // WAYLAND_DISPLAY
    bool waylandPlugin = false;  // Qt's Wayland platform plugin is installed
};

/// The environment of this process.
DisplayEnvironment currentDisplayEnvironment();

/// The value for QT_QPA_PLATFORM (empty: leave it as it is), or the line to print before
/// ending with code 1 where no platform can show the window. `withoutWindow`: the run
/// only writes files (snapshots, the export); `platformGiven`: the command line named a
/// platform itself (-platform).
Expected<QByteArray, QString> choosePlatform(const DisplayEnvironment& environment,
                                             bool withoutWindow, bool platformGiven);

/// The platform names the installed plugins offer (their metadata keys: "xcb",
/// "wayland", "offscreen", ...), looked up in Qt's plugin folder, in QT_PLUGIN_PATH,
/// QT_QPA_PLATFORM_PLUGIN_PATH and in `extraFolder` (-platformpluginpath) when given;
/// no plugin is loaded.
QStringList installedPlatforms(const QString& extraFolder);

/// Whether an installed plugin offers `-platform NAME` (NAME may carry ":options"); else
/// the one line that refuses it.
Expected<void, QString> checkPlatformInstalled(const QString& platform,
                                               const QStringList& installed);

}  // namespace duzor
