#pragma once
// The window types of the program: AnalyzerWindow (the main window's type, from which
// every screen derives), ScreenWindow, their button tables, and the services a window
// gets from the application.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "history/draw_history.h"
#include "shell/shared_state.h"
#include "surface/drawing_surface.h"

namespace duzor {

class AnalyzerWindow;

struct ButtonDefinition {
    int command = 0;
    std::string_view text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The main window has a system menu and a minimise box; screens have a caption only.
enum class WindowFrame { main, screen };

// What the application offers the windows: the history, the shared state, repaints,
// private commands and the commit of an entered draw.
class ScreenServices {
  public:
    virtual ~ScreenServices() = default;
    /// The draw history every screen reads.
    virtual const DrawHistory& history() const = 0;
    /// The shared selection variables.
    virtual SharedState& shared() = 0;
    /// Asks for the repaint of the area above the buttons of `window`, served later.
    virtual void requestRepaint(AnalyzerWindow& window) = 0;
    /// Sends a private command (11115..11118) to the current screen, synchronously.
    virtual void sendPrivateCommand(int command) = 0;
    /// Runs `command` through the response table as if `window` had received it.
    virtual void sendCommand(AnalyzerWindow& window, int command) = 0;
    /// Makes `draw` the numbers of two-year-table row `row` and keeps the history.
    /// False when the draw was refused (and the user told why): nothing changed.
    virtual bool commitEntry(int row, const Draw& draw) = 0;
};

// Who a window is, as the screen table gives it: the state it stands for, its caption
// and the name of its menu resource.
struct ScreenIdentity {
    ScreenState state = ScreenState::main;
    std::string_view title;
    std::string_view menu;
};

class AnalyzerWindow {
  public:
    /// Sets `screenState` to the identity's state: opening a window makes it current.
    AnalyzerWindow(ScreenServices& services, const ScreenIdentity& identity,
                   std::vector<ButtonDefinition> buttons, WindowFrame frame)
        : services_(services), identity_(identity), buttons_(std::move(buttons)), frame_(frame) {
        services_.shared().screenState = identity.state;
    }
    virtual ~AnalyzerWindow() = default;
    AnalyzerWindow(const AnalyzerWindow&) = delete;
    AnalyzerWindow& operator=(const AnalyzerWindow&) = delete;

    std::string_view title() const { return identity_.title; }
    /// The screen state this window stands for (0 for the main window).
    ScreenState screenState() const { return identity_.state; }
    std::string_view menuName() const { return identity_.menu; }
    std::span<const ButtonDefinition> buttons() const { return buttons_; }
    WindowFrame frame() const { return frame_; }

    /// Paints the whole client area from the history and the shared state, which it
    /// only reads.
    virtual void paint(DrawingSurface& surface) const = 0;
    /// The window's own handler for `command`; true when it handled it, which takes
    /// precedence over the shared response table.
    virtual bool handleOwnCommand(int /*command*/) { return false; }
    /// The left mouse button went down at `at`.
    virtual void leftButtonDown(Point /*at*/) {}
    /// A key typed in the window (see WindowEvents::keyTyped).
    virtual void keyTyped(char /*key*/) {}
    /// What the window shows now, in words, for a screen reader: its name and its main
    /// figure (the tested number, the period, the selected date).
    virtual std::string description() const { return std::string(title()) + "."; }
    /// The history changed beneath the open window (undo, redo, an import): a window
    /// that keeps an edit of a draw takes the draw as it now stands.
    virtual void historyChanged() {}
    /// A private command (11115..11118) that redraws part of the screen at once; like a
    /// paint, it only reads the state that the command's sender has already changed.
    virtual void privateCommand(int /*command*/, DrawingSurface& /*surface*/) const {}

  protected:
    ScreenServices& services() { return services_; }
    SharedState& shared() { return services_.shared(); }
    const SharedState& shared() const { return services_.shared(); }
    const DrawHistory& history() const { return services_.history(); }

  private:
    ScreenServices& services_;
    ScreenIdentity identity_;
    std::vector<ButtonDefinition> buttons_;  // in creation order
    WindowFrame frame_;
};

// A screen window: a fixed 640 x 440 popup left only through its Exit button.
class ScreenWindow : public AnalyzerWindow {
  public:
    ScreenWindow(ScreenServices& services, const ScreenIdentity& identity,
                 std::vector<ButtonDefinition> buttons)
        : AnalyzerWindow(services, identity, std::move(buttons), WindowFrame::screen) {}
    /// A screen without a paint of its own shows its outer frame.
    void paint(DrawingSurface& surface) const override;
};

/// The buttons "2 Years" .. "6 Weeks" and "Exit" of the Frequency and Conjunction Analyzers.
std::vector<ButtonDefinition> periodButtonRow();

/// The buttons `downText` ("Number DOWN" or "Number DN"), "Number UP" and "Exit"
/// (command `exitCommand`) of the screens that step the tested number.
std::vector<ButtonDefinition> numberButtonRow(std::string_view downText, int exitCommand);

}  // namespace duzor
