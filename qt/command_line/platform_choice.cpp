// The choice of the Qt platform plugin.
#include "qt/command_line/platform_choice.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QPluginLoader>
#include <algorithm>

#include "qt/command_line/command_line.h"

namespace duzor {
namespace {

// The plugin libraries (*.so) in `dir`. Picked out by name here: a wildcard filter of
// QDir compiles a regular expression, which would be the only one of a start-up.
QStringList librariesIn(const QDir& dir) {
    QStringList libraries = dir.entryList(QDir::Files);
    libraries.removeIf([](const QString& name) { return !name.endsWith(QStringLiteral(".so")); });
    return libraries;
}

}  // namespace

DisplayEnvironment currentDisplayEnvironment() {
    DisplayEnvironment environment;
    environment.qpaPlatform = qgetenv("QT_QPA_PLATFORM");
    environment.display = qgetenv("DISPLAY");
    environment.waylandDisplay = qgetenv("WAYLAND_DISPLAY");
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                         QStringLiteral("/platforms"));
    const QStringList libraries = librariesIn(platforms);
    environment.waylandPlugin = std::any_of(
        libraries.begin(), libraries.end(),
        [](const QString& name) { return name.startsWith(QStringLiteral("libqwayland")); });
    return environment;
}

Expected<QByteArray, QString> choosePlatform(const DisplayEnvironment& environment,
                                             bool withoutWindow, bool platformGiven) {
    if (platformGiven || !environment.qpaPlatform.isEmpty()) {
        return QByteArray();  // the user's own choice
    }
    if (withoutWindow) {
        return QByteArray("offscreen");
    }
    if (!environment.display.isEmpty()) {
        // Also in a Wayland session: Qt would take Wayland there, where no window may
        // place itself and the frames are Qt's own.
        return QByteArray("xcb");
    }
    const QString name = QString::fromLatin1(programName);
    if (!environment.waylandDisplay.isEmpty()) {
        if (environment.waylandPlugin) {
            return QByteArray("wayland");
        }
        return Unexpected(
            QStringLiteral("%1: this Wayland session has no X server (XWayland) and Qt's "
                           "Wayland platform is not installed (Debian package qt6-wayland)")
                .arg(name));
    }
    return Unexpected(
        QStringLiteral("%1: no display: the program's window needs a graphical session "
                       "(DISPLAY or WAYLAND_DISPLAY); '%1 --snapshot DIR' writes its "
                       "screens as pictures without one")
            .arg(name));
}

QStringList installedPlatforms(const QString& extraFolder) {
    QStringList folders;
    if (!extraFolder.isEmpty()) {
        folders << extraFolder;
    }
    for (const QString& path : qEnvironmentVariable("QT_QPA_PLATFORM_PLUGIN_PATH")
                                   .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path;
    }
    for (const QString& path :
         qEnvironmentVariable("QT_PLUGIN_PATH").split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        folders << path + QStringLiteral("/platforms");
    }
    folders << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QStringList names;
    for (const QString& folder : folders) {
        const QDir dir(folder);
        for (const QString& file : librariesIn(dir)) {
            // The metadata is read from the file; the plugin is not loaded.
            const QJsonObject meta = QPluginLoader(dir.filePath(file))
                                         .metaData()
                                         .value(QStringLiteral("MetaData"))
                                         .toObject();
            for (const auto& key : meta.value(QStringLiteral("Keys")).toArray()) {
                names << key.toString().toLower();
            }
        }
    }
    names.removeDuplicates();
    return names;
}

Expected<void, QString> checkPlatformInstalled(const QString& platform,
                                               const QStringList& installed) {
    const QString name = platform.section(QLatin1Char(':'), 0, 0);
    if (installed.contains(name.toLower())) {
        return {};
    }
    QStringList offered = installed;
    offered.sort();
    return Unexpected(
        QStringLiteral("%1: -platform %2: no Qt platform plugin of that name is installed "
                       "(installed: %3)")
            .arg(QString::fromLatin1(programName), name,
                 offered.isEmpty() ? QStringLiteral("none") : offered.join(QStringLiteral(", "))));
}

}  // namespace duzor
