// Placing the program's windows and keeping its dialogs out of the task bar on X11.
#include "qt/window/frame_placement.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace duzor {
namespace {

xcb_atom_t atomNamed(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(qstrlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

// Adds _NET_WM_STATE_SKIP_TASKBAR to the window's _NET_WM_STATE before it is mapped; Qt
// merges the states it sets itself with those it finds there.
void askForNoTaskBarEntry(xcb_connection_t* connection, xcb_window_t window) {
    const xcb_atom_t state = atomNamed(connection, "_NET_WM_STATE");
    const xcb_atom_t skipTaskBar = atomNamed(connection, "_NET_WM_STATE_SKIP_TASKBAR");
    if (state == XCB_ATOM_NONE || skipTaskBar == XCB_ATOM_NONE) {
        return;
    }
    std::vector<xcb_atom_t> states;
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, state, XCB_ATOM_ATOM, 0, 1024);
    if (xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr)) {
        if (reply->format == 32 && reply->type == XCB_ATOM_ATOM) {
            const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
            states.assign(values, values + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
    }
    for (const xcb_atom_t present : states) {
        if (present == skipTaskBar) {
            return;
        }
    }
    states.push_back(skipTaskBar);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        static_cast<std::uint32_t>(states.size()), states.data());
    xcb_flush(connection);
}

// Sees every dialog window as it is about to be mapped: the show event comes after the
// platform window is created and before it is mapped.
class TaskBarRule final : public QObject {
  public:
    TaskBarRule(QObject* parent, xcb_connection_t* connection)
        : QObject(parent), connection_(connection) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget->windowType() == Qt::Dialog &&
                widget->internalWinId() != 0) {
                askForNoTaskBarEntry(connection_, static_cast<xcb_window_t>(widget->winId()));
            }
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    xcb_connection_t* connection_;
};

}  // namespace

void positionFrameAt(QWidget& window, QPoint framePosition, const QWidget* framedLike) {
    if (framedLike != nullptr && framedLike->isVisible()) {
        const QPoint frameToClient =
            framedLike->geometry().topLeft() - framedLike->frameGeometry().topLeft();
        if (!frameToClient.isNull()) {
            // Given as a client position, the window goes with static gravity.
            window.setGeometry(QRect(framePosition + frameToClient, window.size()));
            return;
        }
    }
    // Moved before the platform window exists, a window's position is its frame's.
    window.move(framePosition);
}

void keepDialogsOutOfTaskBar(QApplication& application) {
    static QPointer<TaskBarRule> rule;  // one for the application, however often asked
    const auto* x11 = application.nativeInterface<QNativeInterface::QX11Application>();
    if (rule != nullptr || x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    rule = new TaskBarRule(&application, x11->connection());
    application.installEventFilter(rule);
}

}  // namespace duzor
