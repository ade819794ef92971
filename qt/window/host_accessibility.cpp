// What a host tells a screen reader: the description of what its canvas shows, made from
// the window's own description when it is read; after every paint a listening screen
// reader is told that it changed.
#include "qt/window/qt_window_host.h"

namespace duzor {

QString QtWindowHost::canvasDescription() const {
    return window_ != nullptr ? QString::fromStdString(events_.description(*window_)) : QString();
}

void QtWindowHost::describeCanvas() {
    canvas_->descriptionChanged();
}

}  // namespace duzor
