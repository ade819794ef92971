#pragma once
// The environment every test runs the program in: a home, data, config, cache and runtime
// folder of its own under one temporary folder, and the offscreen platform, so that no
// test reads or changes the files of the user who runs it.

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QString>

namespace duzor {

/// The system environment with HOME and the XDG folders inside `root` (created; the
/// runtime folder private, as a session makes it). `dataHome` replaces the data folder.
inline QProcessEnvironment privateEnvironment(const QString& root, const QString& dataHome = {}) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    const QDir dir(root);
    const auto folder = [&dir](const char* name) {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QDir().mkpath(path);
        return path;
    };
    env.insert(QStringLiteral("HOME"), folder("home"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.isEmpty() ? folder("data") : dataHome);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), folder("config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), folder("cache"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), folder("state"));
    const QString runtime = folder("runtime");
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    return env;
}

}  // namespace duzor
