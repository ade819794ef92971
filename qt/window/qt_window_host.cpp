// The Qt widget that hosts one program window: its canvas, buttons and paints, the end of
// its life and the activation handed on to the screen in front. Its menus, keys, frame
// placement and what it tells a screen reader are in host_menus.cpp, host_keys.cpp,
// host_placement.cpp and host_accessibility.cpp; the canvas memory in canvas_memory.cpp.
#include "qt/window/qt_window_host.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include "qt/window/accessibility.h"
#include "qt/window/qt_surface.h"
#include "qt/window/qt_text.h"
#include "shell/window_types.h"

namespace duzor {

// The client area: blits the canvas image and forwards left clicks in canvas pixels.
class QtWindowHost::Canvas final : public DescribedWidget {
  public:
    explicit Canvas(QtWindowHost& host) : DescribedWidget(&host), host_(host) {
        setAccessibleRole(*this, QAccessible::Pane);
        setFixedSize(clientWidth, clientHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

    QString describe() const override { return host_.canvasDescription(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.drawImage(QPoint(0, 0), host_.canvasImage_);
        // The start-up benchmark (scripts/bench --startup) times the program up to its
        // first paint shown: the window is flushed to the screen on return, then the
        // program ends.
        static const bool exitAfterFirstPaint =
            qEnvironmentVariableIsSet("DUZOR_EXIT_AFTER_FIRST_PAINT");
        if (exitAfterFirstPaint) {
            QCoreApplication::exit(0);
        }
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton && host_.window_ != nullptr) {
            const QPoint p = event->position().toPoint();
            host_.events_.leftButtonDown(*host_.window_, Point{p.x(), p.y()});
        }
    }

  private:
    QtWindowHost& host_;
};

QtWindowHost::QtWindowHost(AnalyzerWindow& window, WindowEvents& events, QWidget* parent)
    : QWidget(parent), window_(&window), events_(events) {
    // Before anything that makes Qt create the window's accessible interface.
    setAccessibleRole(
        *this, window.frame() == WindowFrame::main ? QAccessible::Window : QAccessible::Dialog);
    // The main window: caption, system menu, minimise and close boxes; no maximise (its
    // size is fixed as well). A screen: a dialog transient for its opener (above it, with
    // it when minimised, no task-bar entry of its own) with a caption and a close box that
    // acts as its Exit button.
    Qt::WindowFlags flags =
        Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    if (window.frame() == WindowFrame::main) {
        flags |= Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint;
    } else {
        flags |= Qt::Dialog;
    }
    setWindowFlags(flags);
    // Qt adds a system menu to any window with a close box; a screen has none.
    overrideWindowFlags(flags);
    const QString title = qtText(window.title());
    setWindowTitle(title);
    setAccessibleName(title);
    setFont(programFont());
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, backgroundColour());
    palette.setColor(QPalette::Button, backgroundColour());
    setPalette(palette);
    setAutoFillBackground(true);

    const qreal ratio = parent != nullptr ? parent->devicePixelRatioF()
                        : QGuiApplication::primaryScreen() != nullptr
                            ? QGuiApplication::primaryScreen()->devicePixelRatio()
                            : 1.0;
    canvasImage_ = allocateCanvas(ratio);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    canvas_ = new Canvas(*this);
    canvas_->setAccessibleName(title);
    layout->addWidget(canvas_);
    buildMenu();
    layout->setMenuBar(menuBar_);

    for (const ButtonDefinition& definition : window.buttons()) {
        auto* button = new QPushButton(qtText(definition.text), canvas_);
        button->setAccessibleName(button->text());
        button->setGeometry(definition.x, definition.y, definition.width, definition.height);
        button->setAutoDefault(false);
        button->setDefault(false);
        // A focused button would take the arrow keys for moving the focus and Escape.
        button->installEventFilter(this);
        const int command = definition.command;
        connect(button, &QPushButton::clicked, this, [this, command] {
            if (window_ != nullptr) {
                events_.command(*window_, command);
            }
        });
        buttons_.insert(command, button);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // The size is settled before the platform window exists, so that the position given
    // to placeFrameAt is kept as the frame's (a later resize would make it the client's).
    layout->activate();
}

void QtWindowHost::paintRegion(const QRegion& region, bool erase) {
    if (window_ == nullptr) {
        return;
    }
    QPainter painter(&canvasImage_);
    if (erase) {
        painter.fillRect(QRect(0, 0, clientWidth, clientHeight), backgroundColour());
    } else {
        painter.setClipRegion(region);
    }
    {
        // The surface draws what it still holds when it ends, before the painter does.
        QtSurface surface(painter);
        events_.paint(*window_, surface);
    }
    painter.end();
    canvas_->update();
    describeCanvas();
}

void QtWindowHost::paintWhole() {
    pending_ = QRegion();
    paintRegion(QRegion(0, 0, clientWidth, clientHeight), true);
}

void QtWindowHost::invalidate(const Rect& area) {
    pending_ += QRect(QPoint(area.left, area.top), QPoint(area.right - 1, area.bottom - 1));
    if (!flushScheduled_) {
        flushScheduled_ = true;
        QTimer::singleShot(0, this, [this] { flushPendingPaint(); });
    }
}

void QtWindowHost::flushPendingPaint() {
    flushScheduled_ = false;
    if (pending_.isEmpty()) {
        return;
    }
    const QRegion region = pending_;
    pending_ = QRegion();
    paintRegion(region, false);
}

void QtWindowHost::paintOn(DrawingSurface& surface) {
    if (window_ != nullptr) {
        events_.paint(*window_, surface);
    }
}

void QtWindowHost::drawNow(const std::function<void(DrawingSurface&)>& draw) {
    if (window_ == nullptr) {
        return;
    }
    QPainter painter(&canvasImage_);
    {
        QtSurface surface(painter);
        draw(surface);
    }
    painter.end();
    canvas_->update();
    describeCanvas();
}

QPushButton* QtWindowHost::button(int command) const {
    return buttons_.value(command, nullptr);
}

void QtWindowHost::detach() {
    window_ = nullptr;
}

void QtWindowHost::closeEvent(QCloseEvent* event) {
    // The program decides: the main window's close ends it, a screen's is refused.
    event->ignore();
    if (window_ != nullptr) {
        events_.closeRequested(*window_);
    }
}

QtWindowHost* QtWindowHost::ownedHost() const {
    // Hosts carry no meta-object of their own, so qobject_cast would take any widget.
    for (QObject* child : children()) {
        auto* host = dynamic_cast<QtWindowHost*>(child);
        if (host != nullptr && host->window_ != nullptr && !host->isHidden()) {
            return host;
        }
    }
    return nullptr;
}

// Whatever the window manager did to the screens (minimised one alone, moved it to
// another workspace), a window that gets activated while a screen it opened is open
// hands the activation on: the screen in front comes back, above its openers.
void QtWindowHost::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow() || window_ == nullptr) {
        return;
    }
    QtWindowHost* front = ownedHost();
    while (front != nullptr && front->ownedHost() != nullptr) {
        front = front->ownedHost();
    }
    if (front == nullptr || front->isActiveWindow()) {
        return;
    }
    for (QtWindowHost* host = ownedHost(); host != nullptr; host = host->ownedHost()) {
        if (host->isMinimized()) {
            host->showNormal();
        }
        host->raise();
    }
    // A help dialog open over the screen keeps the focus.
    QWidget* modal = QApplication::activeModalWidget();
    (modal != nullptr ? modal : front)->activateWindow();
}

}  // namespace duzor
