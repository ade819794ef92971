// The Qt widget that hosts one program window.
#include "qt/window/qt_window_host.h"

#include <QAction>
#include <QApplication>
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
#include <QWindow>
#include <cstdlib>
#include <new>
#include <optional>

#include "app/menus.h"
#include "qt/window/accessibility.h"
#include "qt/window/frame_placement.h"
#include "qt/window/menu_bar_layout.h"
#include "qt/window/qt_surface.h"
#include "qt/window/qt_text.h"
#include "shell/window_types.h"

namespace duzor {
namespace {

QMenu* addMenu(QMenuBar& bar, const QString& title) {
    QMenu* menu = bar.addMenu(title);
    menu->setAccessibleName(title);
    return menu;
}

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
        setAccessibleRole(*this, QAccessible::Pane);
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

void QtWindowHost::buildMenu() {
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    menuBar_->setAccessibleName(QStringLiteral("Menu bar"));
    const MenuDefinition* menu = findMenu(window_->menuName());
    if (menu == nullptr || menu->popups.empty()) {
        return;
    }
    // "Help", the last popup, stands at the right end of the bar, after a separator.
    putPopupsAfterSeparatorAtRightEnd(*menuBar_, clientWidth);
    for (std::size_t i = 0; i < menu->popups.size(); ++i) {
        if (i + 1 == menu->popups.size()) {
            menuBar_->addSeparator();
        }
        addItems(addMenu(*menuBar_, qtText(menu->popups[i].text)), menu->popups[i]);
    }
}

void QtWindowHost::addItems(QMenu* menu, const MenuItem& popup) {
    for (const MenuItem& item : popup.popup) {
        const QString text = qtText(item.text);
        if (!item.popup.empty()) {
            QMenu* submenu = menu->addMenu(text);
            submenu->setAccessibleName(text.trimmed());
            addItems(submenu, item);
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

void QtWindowHost::describeCanvas() {
    if (window_ != nullptr) {
        canvas_->setAccessibleDescription(QString::fromStdString(events_.description(*window_)));
    }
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
    return false;
}

// F1 opens "Help" with its first item chosen, so that Enter opens that help at once.
bool QtWindowHost::openHelpMenu() {
    if (menuBar_->actions().isEmpty() || menuBar_->actions().back()->menu() == nullptr) {
        return false;
    }
    QAction* help = menuBar_->actions().back();
    menuBar_->setActiveAction(help);
    if (QMenu* menu = help->menu()) {
        for (QAction* item : menu->actions()) {
            if (item->isEnabled() && !item->isSeparator()) {
                menu->setActiveAction(item);
                break;
            }
        }
    }
    return true;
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
