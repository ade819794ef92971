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
// back at its own size in the normal state, the size is fixed again. The size is freed as
// soon as the state is asked for: Qt's own decoration asks its window (its maximise button
// sets the state of the platform window, which the widget only hears of after the
// compositor's size has come and been cut to the fixed size), the widget's showMaximized
// asks the widget first.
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
        if (event->type() == QEvent::Show && !watching_ && window_.windowHandle() != nullptr) {
            watching_ = true;
            connect(window_.windowHandle(), &QWindow::windowStateChanged, this,
                    [this](Qt::WindowState state) {
                        if (state & filling) {
                            release();
                        }
                    });
        } else if (event->type() == QEvent::WindowStateChange &&
                   (window_.windowState() & filling)) {
            release();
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
    // Lets the window take the compositor's size, once until it is back at its own.
    void release() {
        if (released_) {
            return;
        }
        own_ = window_.size();
        released_ = true;
        // The layout would fix the size again at its next activation.
        if (QLayout* layout = window_.layout()) {
            layout->setSizeConstraint(QLayout::SetMinimumSize);
        }
        window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }

    QWidget& window_;
    QSize own_;
    bool released_ = false;
    bool watching_ = false;
};

}  // namespace

void keepFixedSizeThroughStates(QWidget& window) {
    if (QGuiApplication::platformName() == QStringLiteral("wayland")) {
        new FixedSizeKeeper(window);
    }
}

}  // namespace duzor
