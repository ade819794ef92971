#pragma once
// One Qt widget per open program window: a persistent canvas of 640 x 440 logical pixels
// that every paint and private redraw draws into (at the device pixel ratio of the
// window's screen), a menu bar built from the window's menu resource (Help at the right
// end), push buttons from its button table, the keys that stand for those buttons, and
// the accessible names and description a screen reader reads.

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>

#include "qt/window/accessibility.h"
#include "qt/window/canvas_memory.h"
#include "shell/window_system.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QScreen;

namespace duzor {

class AnalyzerWindow;
struct MenuItem;

class QtWindowHost final : public QWidget {
  public:
    /// `parent` is the owner's host (null for the main window); hidden until shown.
    QtWindowHost(AnalyzerWindow& window, WindowEvents& events, QWidget* parent);

    /// Before it is shown, once: creates the platform window on `screen` (kept when
    /// null) with the outer corner of its frame, caption included, at `framePosition`;
    /// `framedLike`, when given, is a shown window whose frame this one's will be like.
    void placeFrameAt(QScreen* screen, QPoint framePosition, const QWidget* framedLike = nullptr);
    /// The open window owned by this one (a screen it opened), or null.
    QtWindowHost* ownedHost() const;

    /// Erases the canvas to light grey and paints the whole client area.
    void paintWhole();
    /// Adds `area` to the region to repaint at the next turn of the event loop.
    void invalidate(const Rect& area);
    /// Runs the window's paint for the pending region now (no-op when none).
    void flushPendingPaint();
    /// Runs the window's whole paint on `surface` (a picture or a page, not the canvas).
    void paintOn(DrawingSurface& surface);
    /// Draws into the canvas at once and shows the result.
    void drawNow(const std::function<void(DrawingSurface&)>& draw);
    void setCommandEnabled(int command, bool enabled);
    /// The client area under the menu bar: canvas with its buttons.
    QWidget* clientArea() const { return canvas_; }
    QPushButton* button(int command) const;
    /// The menu bar, its last popup "Help" at the right end.
    QMenuBar* menuBar() const { return menuBar_; }
    /// The window is gone from the program; later events are dropped.
    void detach();
    const QImage& canvasImage() const { return canvasImage_; }

  protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Canvas;

    void buildMenu();
    void addItems(QMenu* menu, const MenuItem& popup);
    void paintRegion(const QRegion& region, bool erase);
    /// Re-allocates and repaints the canvas when the window's device pixel ratio changed
    /// (it moved to a screen of another scale).
    void followDevicePixelRatio();
    /// Tells a listening screen reader that the canvas shows something new.
    void describeCanvas();
    /// What the canvas shows now, in words: the window's description.
    QString canvasDescription() const;
    /// Handles a key for the program; false leaves it to the widget that has it.
    bool takeKey(const QKeyEvent& event);
    bool openHelpMenu();

    AnalyzerWindow* window_;
    WindowEvents& events_;
    QImage canvasImage_;
    DescribedWidget* canvas_ = nullptr;  // a Canvas
    QMenuBar* menuBar_ = nullptr;
    QMap<int, QAction*> actions_;
    QMap<int, QPushButton*> buttons_;
    QRegion pending_;
    bool flushScheduled_ = false;
};

}  // namespace duzor
