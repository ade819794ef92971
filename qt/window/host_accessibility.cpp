// What a host tells a screen reader: the description of what its canvas shows now, from
// the window's own description, renewed after every paint.
#include "qt/window/qt_window_host.h"

namespace duzor {

void QtWindowHost::describeCanvas() {
    if (window_ != nullptr) {
        canvas_->setAccessibleDescription(QString::fromStdString(events_.description(*window_)));
    }
}

}  // namespace duzor
