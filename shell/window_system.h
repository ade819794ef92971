#pragma once
// The platform's windowing interface as the program needs it: windows owned by other
// windows, repaints served later, redraws at once, menu items greyed by command number,
// modal dialogs by resource name. The Qt backend implements it; tests use a fake.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "surface/drawing_surface.h"

namespace duzor {

class AnalyzerWindow;

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

inline constexpr int clientWidth = 640;
inline constexpr int clientHeight = 440;
inline constexpr Rect wholeClientArea{0, 0, clientWidth, clientHeight};
// What requestRepaint marks: the area above the row of buttons.
inline constexpr Rect repaintArea{3, 3, 637, 394};

// The keys that stand for a button of the window in focus (the table in app/keys.h says
// which): the platform reports them whatever widget of the window holds the focus.
enum class Key { up, down, left, right, pageUp, pageDown, home, end, enter, escape };

// What a platform window reports back to the program.
class WindowEvents {
  public:
    virtual ~WindowEvents() = default;
    /// A push button or menu item of `window` reported `command`.
    virtual void command(AnalyzerWindow& window, int command) = 0;
    /// The left mouse button went down at `at` (client coordinates) in `window`.
    virtual void leftButtonDown(AnalyzerWindow& window, Point at) = 0;
    /// A key that no button or menu took was typed in `window`: a digit '0'..'9', 'e'
    /// for E, '\n' for Enter, '\b' for Backspace or '\x1b' for Escape.
    virtual void keyTyped(AnalyzerWindow& window, char key) = 0;
    /// `key` was pressed in `window`; true when the program used it (a button's command
    /// ran), false to leave it to the platform (focus moves between the buttons).
    virtual bool keyPressed(AnalyzerWindow& window, Key key) = 0;
    /// `window` needs its client area painted on `surface` (clipped to the invalid area).
    virtual void paint(AnalyzerWindow& window, DrawingSurface& surface) = 0;
    /// The window manager asks to close `window` (title-bar close, Alt+F4).
    virtual void closeRequested(AnalyzerWindow& window) = 0;
    /// What `window` shows now, in words, for a screen reader.
    virtual std::string description(const AnalyzerWindow& window) = 0;
};

class WindowSystem {
  public:
    virtual ~WindowSystem() = default;

    /// Creates and shows the platform window of `window` (title, buttons, menu from its
    /// attributes) owned by `owner`, or top-level when `owner` is null; the first paint
    /// of the whole client area (erased to light grey) follows before it is shown.
    virtual void openWindow(AnalyzerWindow& window, AnalyzerWindow* owner) = 0;
    /// Destroys the platform window of `window`; the window below is uncovered and
    /// repainted whole.
    virtual void closeWindow(AnalyzerWindow& window) = 0;
    /// Marks `area` of `window` as needing paint without erasing; served later.
    virtual void requestRepaint(AnalyzerWindow& window, Rect area) = 0;
    /// Runs `draw` at once on a surface over the client area of `window`.
    virtual void redrawNow(AnalyzerWindow& window,
                           const std::function<void(DrawingSurface&)>& draw) = 0;
    /// Greys (false) or enables (true) the menu item `command` of `window`'s menu.
    virtual void setMenuItemEnabled(AnalyzerWindow& window, int command, bool enabled) = 0;
    /// Runs the dialog resource `resource` modally over `parent` until it is closed.
    virtual void runDialog(AnalyzerWindow& parent, std::string_view resource) = 0;
    /// Shows a modal message box with `text` over `parent` (errors of the history file).
    virtual void showMessage(AnalyzerWindow& parent, std::string_view title,
                             std::string_view text) = 0;
    /// Asks `text` over `parent` with one push button per choice, left to right; returns
    /// the index of the one pressed, or -1 when the question was closed without a choice
    /// (Escape, the title-bar close, the program ending). Enter presses `defaultChoice`.
    virtual int askChoice(AnalyzerWindow& parent, std::string_view title, std::string_view text,
                          const std::vector<std::string>& choices, int defaultChoice) = 0;
    /// Asks for the name of a file to save to, starting at `suggested`; the user confirms
    /// replacing an existing file there. Empty when cancelled.
    virtual std::string chooseSaveFile(AnalyzerWindow& parent, std::string_view title,
                                       std::string_view suggested) = 0;
    /// Tells the user `text` where no window can (the program ends on a signal or without
    /// its display): one line on standard error.
    virtual void tellWithoutWindow(std::string_view text) = 0;
    /// Ends the program's message loop.
    virtual void endProgram() = 0;
};

}  // namespace duzor
