// Where a host's frame goes on the desktop, and its canvas following the scale of the
// screen the window is on.
#include <QScreen>
#include <QWindow>

#include "qt/window/frame_placement.h"
#include "qt/window/qt_window_host.h"

namespace duzor {

void QtWindowHost::placeFrameAt(QScreen* screen, QPoint framePosition, const QWidget* framedLike) {
    if (screen != nullptr) {
        setScreen(screen);
    }
    positionFrameAt(*this, framePosition, framedLike);
    create();
    connect(windowHandle(), &QWindow::screenChanged, this, [this] { followDevicePixelRatio(); });
    followDevicePixelRatio();
}

void QtWindowHost::followDevicePixelRatio() {
    const qreal ratio = devicePixelRatioF();
    if (ratio == canvasImage_.devicePixelRatio()) {
        return;
    }
    canvasImage_ = allocateCanvas(ratio);
    paintWhole();
}

}  // namespace duzor
