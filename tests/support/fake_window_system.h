#pragma once
// A WindowSystem for headless tests: records the windows opened and closed, repaint
// requests, redraws (on RecordingSurfaces), greyed items, dialogs, messages and questions;
// answers the questions and file choices from the lists a test gives it.

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "shell/window_system.h"
#include "surface/recording_surface.h"

namespace duzor {

class FakeWindowSystem final : public WindowSystem {
  public:
    struct Repaint {
        AnalyzerWindow* window;
        Rect area;
    };
    struct Question {
        std::string text;
        std::vector<std::string> choices;
        int defaultChoice;
    };
    struct Dialog {
        AnalyzerWindow* parent;
        std::string resource;
    };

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
    void tellWithoutWindow(std::string_view text) override { told.emplace_back(text); }
    void endProgram() override {
        ended = true;
        ++endCount;
    }

    /// False when the item was greyed last; true when enabled or never touched.
    bool itemEnabled(const AnalyzerWindow* window, int command) const;

    bool ended = false;
    std::vector<AnalyzerWindow*> open;                  // bottom to top
    std::map<AnalyzerWindow*, AnalyzerWindow*> owners;  // window -> owner
    std::vector<std::string> openedTitles;              // every window opened, in order
    std::vector<Repaint> repaints;
    std::map<const AnalyzerWindow*, RecordingSurface> redraws;  // last redrawNow per window
    int redrawCount = 0;
    std::map<const AnalyzerWindow*, std::map<int, bool>> menuItems;
    std::vector<Dialog> dialogs;
    std::vector<std::string> messages;
    std::vector<Question> questions;
    std::deque<int> answers;  // the choices to press, in turn; -1 (closed) when none is left
    std::function<void()> duringModal;  // runs once in the next dialog or question, as a
                                        // nested loop would
    std::vector<std::string> suggestedFiles;
    std::deque<std::string> savedFiles;  // the files to choose, in turn; "" (cancel) when none
    std::vector<std::string> told;       // lines told without a window
    int endCount = 0;
};

}  // namespace duzor
