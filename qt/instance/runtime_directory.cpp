// The warning about a missing XDG_RUNTIME_DIR, dropped.
#include "qt/instance/runtime_directory.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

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

}  // namespace duzor
