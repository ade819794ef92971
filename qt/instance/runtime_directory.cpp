// The warning about a missing XDG_RUNTIME_DIR, dropped.
#include "qt/instance/runtime_directory.h"

#include <QDir>
#include <QFile>
#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>
#include <cstdio>

#include "qt/instance/private_folder.h"

namespace duzor {
namespace {

QtMessageHandler passedOn = nullptr;

void dropMissingRuntimeDirectory(QtMsgType type, const QMessageLogContext& context,
                                 const QString& message) {
    if (type == QtWarningMsg &&
        message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set"))) {
        return;
    }
    if (passedOn != nullptr) {
        passedOn(type, context, message);
    }
}

}  // namespace

void quietenMissingRuntimeDirectory() {
    passedOn = qInstallMessageHandler(dropMissingRuntimeDirectory);
}

void keepRuntimeDirectoryPrivate() {
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const Expected<void, QString> usable =
        QDir::isAbsolutePath(runtime) ? checkPrivateFolder(runtime, true)
                                      : Unexpected(QStringLiteral("it is not an absolute path"));
    if (!runtime.isEmpty() && usable) {
        return;  // the session's own
    }
    // Without the variable, the folder under the cache takes its place (made 0700).
    const PrivateFolder folder = defaultPrivateFolderWithoutRuntime();
    if (folder.path.isEmpty()) {
        return;  // the instance lock says so when it is looked for
    }
    if (!runtime.isEmpty()) {  // set, and not a private folder
        const QString line = QStringLiteral(
                                 "duzor-analyzer: XDG_RUNTIME_DIR (%1) is not used: %2; the "
                                 "program's private files are kept in %3\n")
                                 .arg(runtime, usable.error(), folder.path);
        std::fputs(line.toLocal8Bit().constData(), stderr);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder.path));
}

}  // namespace duzor
