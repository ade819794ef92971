// Giving the keys back after a dialog or a screen closes.
#include "qt/window/focus_return.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace duzor {
namespace {

class FocusReturn final : public QObject {
  public:
    explicit FocusReturn(QApplication& application) : QObject(&application) {}
    void setFront(std::function<QWidget*()> front, const void* owner) {
        front_ = std::move(front);
        owner_ = owner;
    }
    void forget(const void* owner) {
        if (owner == owner_) {
            setFront({}, nullptr);
        }
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!watched->isWidgetType()) {
            return QObject::eventFilter(watched, event);
        }
        const auto* widget = static_cast<const QWidget*>(watched);
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Hide:
                // A dialog shown takes the keys, and one hidden gives them back: either way
                // the window that should have them is made sure of once the event has run
                // its course.
                if (widget->isWindow() && widget->windowType() == Qt::Dialog) {
                    scheduleReturn();
                }
                break;
            case QEvent::Close:
                // A modal dialog over the window in front is closing: that window is asked
                // for the keys before the dialog goes, so that a window manager that hands
                // them on when the window it sees active goes (xfwm4: to the main window)
                // sees them elsewhere already.
                if (widget->isWindow() && widget->windowType() == Qt::Dialog && widget->isModal() &&
                    widget->isVisible() && front_) {
                    QWidget* front = front_();
                    if (front != nullptr && widget->parentWidget() != nullptr &&
                        widget->parentWidget()->window() == front && front->isVisible()) {
                        front->activateWindow();
                    }
                }
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    // After the hide has run its course (a dialog's exec returns, a closing screen is
    // taken from the stack), and once for several windows hidden together.
    void scheduleReturn() {
        if (!scheduled_) {
            scheduled_ = true;
            QTimer::singleShot(0, this, [this] { giveKeysBack(); });
        }
    }

    void giveKeysBack() {
        scheduled_ = false;
        QWidget* target = QApplication::activeModalWidget();
        if (target == nullptr && front_) {
            target = front_();
        }
        // A popup menu open, or the target already active: nothing is lost.
        if (target == nullptr || !target->isVisible() ||
            QApplication::activePopupWidget() != nullptr || target->isActiveWindow()) {
            return;
        }
        target->raise();
        target->activateWindow();
    }

    std::function<QWidget*()> front_;
    const void* owner_ = nullptr;
    bool scheduled_ = false;
};

QPointer<FocusReturn>& theRule() {
    static QPointer<FocusReturn> rule;  // one for the application
    return rule;
}

}  // namespace

void returnFocusAfterDialogs(QApplication& application, std::function<QWidget*()> front,
                             const void* owner) {
    QPointer<FocusReturn>& rule = theRule();
    if (rule == nullptr) {
        rule = new FocusReturn(application);
        application.installEventFilter(rule);
    }
    rule->setFront(std::move(front), owner);
}

void stopReturningFocus(const void* owner) {
    if (QPointer<FocusReturn>& rule = theRule(); rule != nullptr) {
        rule->forget(owner);
    }
}

}  // namespace duzor
