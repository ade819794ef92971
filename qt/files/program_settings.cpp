// The program's settings file, through QSettings.
#include "qt/files/program_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace duzor {
namespace {

// Keeps two small values between runs, the last dialog folder and a dismissed notice, through a
// QSettings object made for each call, whose destructor writes out what was set.
const QString lastFolderKey = QStringLiteral("files/lastFolder");
const QString noticeKey = QStringLiteral("start/historyEndNoticeDismissed");

QSettings settings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope,
                     QStringLiteral("duzor-analyzer"), QStringLiteral("duzor-analyzer"));
}

}  // namespace

QString lastUsedFolder() {
    const QString folder = settings().value(lastFolderKey).toString();
    // A remembered folder that has since been removed gives way to the home folder.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

void rememberFolder(const QString& path, bool isFolder) {
    if (path.isEmpty()) {
        return;
    }
    const QFileInfo info(path);
    // Stored as an absolute path, so it still holds when the program starts in another working
    // directory.
    settings().setValue(lastFolderKey, isFolder ? info.absoluteFilePath() : info.absolutePath());
}

bool historyEndNoticeDismissed() {
    return settings().value(noticeKey, false).toBool();
}

void setHistoryEndNoticeDismissed(bool dismissed) {
    settings().setValue(noticeKey, dismissed);
}

}  // namespace duzor
