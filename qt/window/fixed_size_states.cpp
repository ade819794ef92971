// Maximise and full screen answered without breaking a fixed size, on Wayland.
#include "qt/window/fixed_size_states.h"

#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace duzor {
namespace {

constexpr Qt::WindowStates filling = Qt::WindowMaximized | Qt::WindowFullScreen;

// Watches one window: while the compositor has it filled, its size is free; once it is
// back at its own size in the normal state, the size is fixed again.
class FixedSizeKeeper final : public QObject {
  public:
    explicit FixedSizeKeeper(QWidget& window) : QObject(&window), window_(window) {
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &window_) {
            return false;
        }
        if (event->type() == QEvent::WindowStateChange && (window_.windowState() & filling)) {
            if (!released_) {
                own_ = window_.size();
                released_ = true;
                // The layout would fix the size again at its next activation.
                if (QLayout* layout = window_.layout()) {
                    layout->setSizeConstraint(QLayout::SetMinimumSize);
                }
                window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            }
            // Asked for after the compositor's state has come in (a request of the
            // window's own is only answered later, with the state it then applies).
            const QPointer<QWidget> window(&window_);
            QTimer::singleShot(0, this, [window] {
                if (!window.isNull() && (window->windowState() & filling)) {
                    window->setWindowState(window->windowState() & ~filling);
                }
            });
        } else if (event->type() == QEvent::Resize && released_ &&
                   !(window_.windowState() & filling) && window_.size() == own_) {
            released_ = false;
            if (QLayout* layout = window_.layout()) {
                layout->setSizeConstraint(QLayout::SetFixedSize);
            }
            window_.setFixedSize(own_);
        }
        return false;
    }

  private:
    QWidget& window_;
    QSize own_;
    bool released_ = false;
};

}  // namespace

void keepFixedSizeThroughStates(QWidget& window) {
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        new FixedSizeKeeper(window);
    }
}

}  // namespace duzor
