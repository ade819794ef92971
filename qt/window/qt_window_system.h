#pragma once
// WindowSystem over Qt Widgets: one QtWindowHost per open window, owned windows as Qt
// child windows of their owner's host.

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
    WindowEvents* events_;
    HostVisibility visibility_;
    QMap<const AnalyzerWindow*, QtWindowHost*> hosts_;
    ProgramActions actions_;
    QList<QtWindowHost*> stack_;             // in the order opened: the last one is in front
    QList<QPointer<QtWindowHost>> retired_;  // closed while a modal loop ran
};

}  // namespace duzor
