// The Qt widget that hosts one program window.
#include "qt/qt_window_host.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <cstdlib>
#include <new>

#include "app/menus.h"
#include "qt/qt_surface.h"
#include "qt/qt_text.h"
#include "shell/window_types.h"

namespace duzor {

QImage allocateCanvas(qreal ratio) {
    constexpr std::size_t pageBytes = 4096;
    constexpr qsizetype lineBytes = 64;
    const QSize size = QSize(clientWidth, clientHeight) * ratio;
    // One cache line past a whole number of them: row r then starts 64 r bytes further
    // along the page than a row of the same width with no padding would.
    const qsizetype rowBytes =
        (size.width() * 4 + lineBytes - 1) / lineBytes * lineBytes + lineBytes;
    const std::size_t used = static_cast<std::size_t>(rowBytes * size.height());
    const std::size_t bytes = (used + pageBytes - 1) / pageBytes * pageBytes;
    void* data = std::aligned_alloc(pageBytes, bytes);
    if (data == nullptr) {
        throw std::bad_alloc();
    }
    QImage canvas(
        static_cast<uchar*>(data), size.width(), size.height(), rowBytes, QImage::Format_RGB32,
        [](void* memory) { std::free(memory); }, data);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(backgroundColour());
    return canvas;
}

// The client area: blits the canvas image and forwards left clicks in canvas pixels.
class QtWindowHost::Canvas final : public QWidget {
  public:
    explicit Canvas(QtWindowHost& host) : QWidget(&host), host_(host) {
        setFixedSize(clientWidth, clientHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (window.frame() == WindowFrame::main) {
        flags |=
            Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    }
    setWindowFlags(flags);
    setWindowTitle(qtText(window.title()));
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
    layout->addWidget(canvas_);
    buildMenu();
    layout->setMenuBar(menuBar_);

    for (const ButtonDefinition& definition : window.buttons()) {
        auto* button = new QPushButton(qtText(definition.text), canvas_);
        button->setGeometry(definition.x, definition.y, definition.width, definition.height);
        button->setAutoDefault(false);
        button->setDefault(false);
        const int command = definition.command;
        connect(button, &QPushButton::clicked, this, [this, command] {
            if (window_ != nullptr) {
                events_.command(*window_, command);
            }
        });
        buttons_.insert(command, button);
    }
    layout->setSizeConstraint(QLayout::SetFixedSize);
    move(0, 0);
}

void QtWindowHost::buildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    const MenuDefinition* menu = findMenu(window_->menuName());
    if (menu == nullptr || menu->popups.empty()) {
        return;
    }
    // "Help" stands at the right end of the bar: it lives in a bar of its own in the
    // top-right corner.
    for (std::size_t i = 0; i + 1 < menu->popups.size(); ++i) {
        addItems(menuBar_->addMenu(qtText(menu->popups[i].text)), menu->popups[i]);
    }
    // Alt and the arrow keys walk the first bar only; F1 opens "Help" from the keyboard.
    helpBar_ = new QMenuBar(menuBar_);
    helpBar_->setNativeMenuBar(false);
    const MenuItem& help = menu->popups.back();
    addItems(helpBar_->addMenu(qtText(help.text)), help);
    menuBar_->setCornerWidget(helpBar_, Qt::TopRightCorner);
}

void QtWindowHost::addItems(QMenu* menu, const MenuItem& popup) {
    for (const MenuItem& item : popup.popup) {
        const QString text = qtText(item.text);
        if (!item.popup.empty()) {
            addItems(menu->addMenu(text), item);
            continue;
        }
        QAction* action = menu->addAction(text);
        const int command = item.command;
        connect(action, &QAction::triggered, this, [this, command] {
            if (window_ != nullptr) {
                events_.command(*window_, command);
            }
        });
        actions_.insert(command, action);
    }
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
}

void QtWindowHost::setCommandEnabled(int command, bool enabled) {
    if (QAction* action = actions_.value(command, nullptr)) {
        action->setEnabled(enabled);
    }
}

bool QtWindowHost::isCommandEnabled(int command) const {
    const QAction* action = actions_.value(command, nullptr);
    return action != nullptr && action->isEnabled();
}

QAction* QtWindowHost::actionOf(int command) const {
    return actions_.value(command, nullptr);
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

// Keys the focused button or menu did not take (digits, Enter, Backspace, Escape) come
// up to the window and go to the program.
void QtWindowHost::keyPressEvent(QKeyEvent* event) {
    char key = 0;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            key = '\n';
            break;
        case Qt::Key_Backspace:
            key = '\b';
            break;
        case Qt::Key_Escape:
            key = '\x1b';
            break;
        case Qt::Key_F1:
            if (helpBar_ != nullptr) {
                helpBar_->setActiveAction(helpBar_->actions().front());
                return;
            }
            break;
        default:
            // The digit typed, whatever Shift the keyboard layout needs; not with Ctrl or Alt.
            if (const QString text = event->text();
                text.size() == 1 && text[0] >= u'0' && text[0] <= u'9' &&
                (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) ==
                    Qt::NoModifier) {
                key = static_cast<char>(text[0].unicode());
            }
            break;
    }
    if (key == 0 || window_ == nullptr) {
        QWidget::keyPressEvent(event);
        return;
    }
    events_.keyTyped(*window_, key);
}

}  // namespace duzor
