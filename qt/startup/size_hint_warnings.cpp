// The message handler that drops the offscreen platform's size-hint warnings.
#include "qt/startup/size_hint_warnings.h"

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace duzor {
namespace {

// Filters Qt's messages through a process-wide handler: the constructor keeps the handler it
// displaces here, the filter forwards to it, and the destructor puts it back. There is one slot,
// so two such objects must not overlap in lifetime.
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

}  // namespace

SizeHintWarningsDropped::SizeHintWarningsDropped() {
    shownHandler = qInstallMessageHandler(dropSizeHintWarnings);
}

SizeHintWarningsDropped::~SizeHintWarningsDropped() {
    qInstallMessageHandler(shownHandler);
}

}  // namespace duzor
