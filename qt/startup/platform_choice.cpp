// The choice of the Qt platform plugin.
#include "qt/startup/platform_choice.h"

#include <QDir>
#include <QLibraryInfo>

#include "qt/startup/command_line.h"

namespace duzor {

DisplayEnvironment currentDisplayEnvironment() {
    DisplayEnvironment environment;
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    environment.waylandPlugin =
        !platforms.entryList({QStringLiteral("libqwayland*.so")}, QDir::Files).isEmpty();
    return environment;
}

// The order of the tests is the order of precedence: the user's choice, then a run without a
// window, then X11, then Wayland, and a refusal when none of them applies.
PlatformChoice choosePlatform(const DisplayEnvironment& environment, bool withoutWindow,
                              bool platformGiven) {
    if (platformGiven || !environment.qpaPlatform.isEmpty()) {
        return {};  // the user's own choice
    }
    // Stands before the display tests so that a run that only writes files also works with neither
    // DISPLAY nor WAYLAND_DISPLAY set, and does not connect to a display when there is one.
    if (withoutWindow) {
        return {"offscreen", {}};
    }
    // Only the variable is looked at; no connection is tried here.
    if (!environment.display.isEmpty()) {
        // Also in a Wayland session: Qt would take Wayland there, where no window may
        // place itself and the frames are Qt's own.
        return {"xcb", {}};
    }
    const QString name = QString::fromLatin1(programName);
    // Reached only with DISPLAY empty. A Wayland session without the plugin gets its own message,
    // since what is lacking there is a package and not a display.
    if (!environment.waylandDisplay.isEmpty()) {
        if (environment.waylandPlugin) {
            return {"wayland", {}};
        }
        return {{},
                QStringLiteral("%1: this Wayland session has no X server (XWayland) and Qt's "
                               "Wayland platform is not installed (Debian package qt6-wayland)")
                    .arg(name)};
    }
    // The text uses %1 twice, and a single arg() fills both places with the program's name.
    return {{},
            QStringLiteral("%1: no display: the program's window needs a graphical session "
                           "(DISPLAY or WAYLAND_DISPLAY); '%1 --snapshot DIR' writes its "
                           "screens as pictures without one")
                .arg(name)};
}

}  // namespace duzor
