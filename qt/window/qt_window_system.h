#pragma once
// WindowSystem over Qt Widgets: one QtWindowHost per open window, owned windows as Qt
// child windows of their owner's host, and the windows beside the screens (My Tickets) in
// the same order for the keys and for the front.

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <memory>

#include "qt/window/window_actions.h"
#include "shell/window_system.h"

namespace duzor {

class QtWindowHost;

enum class HostVisibility { onScreen, offScreen };

class QtWindowSystem final : public WindowSystem {
  public:
    /// offScreen renders windows without mapping them (snapshots) and asks nothing.
    QtWindowSystem(WindowEvents* events, HostVisibility visibility);
    ~QtWindowSystem() override;

    void setEvents(WindowEvents* events) { events_ = events; }
    /// What the undo and redo keys of every window and a file dropped on the main window
    /// ask of the program.
    void setProgramActions(ProgramActions actions) { actions_ = std::move(actions); }
    QtWindowHost* hostOf(const AnalyzerWindow& window) const;
    /// Restores, raises and activates the window in front (a dialog open over it
    /// included), as for a second start; false when no window is open.
    bool raiseFrontmost();
    /// Shows `window`, a window of the program beside its screens (My Tickets: a dialog
    /// made with the main window's host for its parent), in front and active; the first
    /// time with its frame at the main window's outer corner, as a screen's. From then on
    /// it stands in the order of the program's windows: raised with them by
    /// raiseFrontmost, and, while it is the one of them last in use (a key or a button
    /// pressed in it, or shown here), the window in front, to which the keys come back
    /// after a dialog.
    void showToolWindow(QWidget& window);
    /// The program's window that has the keys when no dialog does: the screen in front, or
    /// a window beside the screens in use after it; null when none is open.
    QWidget* frontWindow() const;

    void openWindow(AnalyzerWindow& window, AnalyzerWindow* owner) override;
    void closeWindow(AnalyzerWindow& window) override;
    void requestRepaint(AnalyzerWindow& window, Rect area) override;
    void redrawNow(AnalyzerWindow& window,
                   const std::function<void(DrawingSurface&)>& draw) override;
    void setMenuItemEnabled(AnalyzerWindow& window, int command, bool enabled) override;
    void runDialog(AnalyzerWindow& parent, std::string_view resource) override;
    void showMessage(AnalyzerWindow& parent, std::string_view title,
                     std::string_view text) override;
    int askChoice(AnalyzerWindow& parent, std::string_view title, std::string_view text,
                  const std::vector<std::string>& choices, int defaultChoice) override;
    std::string chooseSaveFile(AnalyzerWindow& parent, std::string_view title,
                               std::string_view suggested) override;
    void tellWithoutWindow(std::string_view text) override;
    void endProgram() override;

  private:
    class InputWatch;
    /// A key or a button was pressed in `window`: when it is one of the program's, it is
    /// the one in use.
    void usedWindow(QWidget* window);
    /// The window a message or question for `parent` stands over: its host, or the window
    /// in front when `parent` is the screen in front.
    QWidget* dialogParent(const AnalyzerWindow& parent) const;

    WindowEvents* events_;
    HostVisibility visibility_;
    QMap<const AnalyzerWindow*, QtWindowHost*> hosts_;
    ProgramActions actions_;
    QList<QtWindowHost*> stack_;             // in the order opened: the last one is in front
    QList<QPointer<QtWindowHost>> retired_;  // closed while a modal loop ran
    QList<QPointer<QWidget>> toolWindows_;   // shown beside the screens
    QPointer<QWidget> inUse_;                // the program's window last in use
    std::unique_ptr<InputWatch> inputWatch_;
};

}  // namespace duzor
