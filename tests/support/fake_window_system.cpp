// FakeWindowSystem: the records of what the program asked of its windows.
#include "fake_window_system.h"

#include <algorithm>
#include <utility>

#include "shell/window_types.h"

namespace duzor {

// Records what the program asks of its windows in public lists and maps that a test reads
// afterwards, and answers from queues the test fills beforehand. What belongs to a window is keyed
// by its address and dropped on close, while the lists of titles, repaints, dialogs and questions
// keep their entries. Dialogs and questions return without waiting; duringModal supplies whatever
// should happen while one is up.
void FakeWindowSystem::openWindow(AnalyzerWindow& window, AnalyzerWindow* owner) {
    open.push_back(&window);
    owners[&window] = owner;
    openedTitles.emplace_back(window.title());
}

void FakeWindowSystem::closeWindow(AnalyzerWindow& window) {
    open.erase(std::remove(open.begin(), open.end(), &window), open.end());
    owners.erase(&window);
    menuItems.erase(&window);
    redraws.erase(&window);
}

void FakeWindowSystem::requestRepaint(AnalyzerWindow& window, Rect area) {
    repaints.push_back({&window, area});
}

void FakeWindowSystem::redrawNow(AnalyzerWindow& window,
                                 const std::function<void(DrawingSurface&)>& draw) {
    // The first redraw of a window creates its surface here; clearing it on later ones keeps
    // earlier output out of the record.
    RecordingSurface& surface = redraws[&window];
    surface.clear();
    draw(surface);
    ++redrawCount;
}

void FakeWindowSystem::setMenuItemEnabled(AnalyzerWindow& window, int command, bool enabled) {
    menuItems[&window][command] = enabled;
}

void FakeWindowSystem::runDialog(AnalyzerWindow& parent, std::string_view resource) {
    dialogs.push_back({&parent, std::string(resource)});
    // The hook is emptied before it runs, so a dialog or question that it opens itself does not
    // start it again.
    if (duringModal) {
        const auto run = std::exchange(duringModal, nullptr);
        run();
    }
}

void FakeWindowSystem::showMessage(AnalyzerWindow&, std::string_view, std::string_view text) {
    messages.emplace_back(text);
}

int FakeWindowSystem::askChoice(AnalyzerWindow&, std::string_view, std::string_view text,
                                const std::vector<std::string>& choices, int defaultChoice) {
    questions.push_back({std::string(text), choices, defaultChoice});
    if (duringModal) {
        const auto run = std::exchange(duringModal, nullptr);
        run();
    }
    // Looked at only after the hook has run, so an answer pushed by the hook still serves this
    // question, and a nested question takes its answer first.
    if (answers.empty()) {
        return -1;
    }
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

std::string FakeWindowSystem::chooseSaveFile(AnalyzerWindow&, std::string_view,
                                             std::string_view suggested) {
    suggestedFiles.emplace_back(suggested);
    if (savedFiles.empty()) {
        return {};
    }
    std::string file = savedFiles.front();
    savedFiles.pop_front();
    return file;
}

bool FakeWindowSystem::itemEnabled(const AnalyzerWindow* window, int command) const {
    // A closed window has lost its entries, so its items read as enabled again.
    const auto w = menuItems.find(window);
    if (w == menuItems.end()) {
        return true;
    }
    const auto item = w->second.find(command);
    return item == w->second.end() || item->second;
}

}  // namespace duzor
