// The keys of a host: the ones that stand for buttons as the program names them, digits
// and Backspace for a number being typed, F1 for "Help"; the rest go to the focused widget.
#include <QKeyEvent>
#include <optional>

#include "qt/window/qt_window_host.h"

namespace duzor {
namespace {

// The keys that stand for buttons, as the program names them.
std::optional<Key> programKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Up:
            return Key::up;
        case Qt::Key_Down:
            return Key::down;
        case Qt::Key_Left:
            return Key::left;
        case Qt::Key_Right:
            return Key::right;
        case Qt::Key_PageUp:
            return Key::pageUp;
        case Qt::Key_PageDown:
            return Key::pageDown;
        case Qt::Key_Home:
            return Key::home;
        case Qt::Key_End:
            return Key::end;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return Key::enter;
        case Qt::Key_Escape:
            return Key::escape;
        default:
            return std::nullopt;
    }
}

}  // namespace

bool QtWindowHost::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && takeKey(*static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Keys the focused button or menu did not take come up to the window.
void QtWindowHost::keyPressEvent(QKeyEvent* event) {
    if (!takeKey(*event)) {
        QWidget::keyPressEvent(event);
    }
}

bool QtWindowHost::takeKey(const QKeyEvent& event) {
    if (window_ == nullptr || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier |
                                                    Qt::MetaModifier)) != Qt::NoModifier) {
        return false;
    }
    if (event.key() == Qt::Key_F1) {
        return openHelpMenu();
    }
    if (const std::optional<Key> key = programKey(event.key())) {
        return events_.keyPressed(*window_, *key);
    }
    if (event.key() == Qt::Key_Backspace) {
        events_.keyTyped(*window_, '\b');
        return true;
    }
    // The digit typed, whatever Shift the keyboard layout needs.
    if (const QString text = event.text(); text.size() == 1 && text[0] >= u'0' && text[0] <= u'9') {
        events_.keyTyped(*window_, static_cast<char>(text[0].unicode()));
        return true;
    }
    // E, with or without Shift: what chance alone gives, on the screens that show it.
    if (event.key() == Qt::Key_E) {
        events_.keyTyped(*window_, 'e');
        return true;
    }
    return false;
}

}  // namespace duzor
