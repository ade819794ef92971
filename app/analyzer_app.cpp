// The application object: start-up, the window stack, the routing of events and the end
// of the program. Keeping the history is the history session's.
#include "app/analyzer_app.h"

#include <algorithm>

#include "analyses/random_set.h"
#include "app/keys.h"
#include "app/screen_table.h"
#include "archive/date_panel.h"
#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {
namespace {

constexpr std::string_view messageTitle = "Duzor 6/33 Analyzer";

bool menuHas(std::span<const MenuItem> items, int command) {
    return std::any_of(items.begin(), items.end(), [command](const MenuItem& item) {
        return item.command == command || menuHas(item.popup, command);
    });
}

}  // namespace

AnalyzerApp::AnalyzerApp(WindowSystem& windowSystem, DrawHistory history)
    : windowSystem_(windowSystem), session_(std::move(history), *this), tickets_(*this) {}

AnalyzerApp::~AnalyzerApp() {
    while (!windows_.empty()) {
        windowSystem_.closeWindow(*windows_.back());
        windows_.pop_back();
    }
}

void AnalyzerApp::start() {
    windows_.push_back(makeScreen(ScreenState::main, *this));
    shared_.screenState = ScreenState::main;
    drawShownRandomSet(shared_.randomNumbers);
    session_.clearSpareRow();
    shared_.testedNumber = 1;
    windowSystem_.openWindow(mainWindow(), nullptr);
}

std::vector<KeptFile*> AnalyzerApp::keptFiles() {
    return {&session_.kept(), &tickets_.kept()};
}

bool AnalyzerApp::isEnding() {
    const std::vector<KeptFile*> kept = keptFiles();
    return std::any_of(kept.begin(), kept.end(), [](KeptFile* file) { return file->isEnding(); });
}

bool AnalyzerApp::handlingEvent() {
    const std::vector<KeptFile*> kept = keptFiles();
    return std::any_of(kept.begin(), kept.end(),
                       [](KeptFile* file) { return file->handlingEvent(); });
}

void AnalyzerApp::endProgram(EndReason reason) {
    if (ended_) {
        return;
    }
    if (isEnding()) {
        if (reason == EndReason::lostDisplay) {
            // The display went while a question of the end was open: no window can be
            // touched.
            ended_ = true;
            for (KeptFile* kept : keptFiles()) {
                kept->keepForLostDisplay();
            }
            return;
        }
        // A signal while a question of the end is open: nobody is asked any more, and the
        // modal loops end so that the end can go on.
        bool unattended = false;
        for (KeptFile* kept : keptFiles()) {
            unattended = kept->endUnattended() || unattended;
        }
        if (reason != EndReason::user && unattended) {
            windowSystem_.endProgram();
        }
        return;
    }
    // Every file is settled in turn, the draws first; the user may keep the program.
    const std::vector<KeptFile*> kept = keptFiles();
    for (KeptFile* file : kept) {
        file->beginEnd(reason);
    }
    for (KeptFile* file : kept) {
        if (!file->settleForEnd()) {
            for (KeptFile* each : kept) {
                each->cancelEnd();
            }
            return;  // the user closed the question: the program runs on
        }
    }
    ended_ = true;
    if (reason == EndReason::lostDisplay) {
        return;  // the process ends from within the platform; no window can be touched
    }
    // Windows whose handlers are running (a modal loop broken by a signal) are closed
    // later, by the destructor.
    if (reason == EndReason::user || !handlingEvent()) {
        closeAllWindows();
    }
    windowSystem_.endProgram();
}

void AnalyzerApp::saveForSession() {
    if (!ended_) {
        for (KeptFile* kept : keptFiles()) {
            kept->saveForSession();
        }
    }
}

bool AnalyzerApp::commitEntry(int row, const Draw& draw) {
    if (row == spareRow && history().drawCount() >= maxDrawCount) {
        // The calendar cannot date a draw after December 30, 2099: refuse it rather
        // than let the store's check end the program.
        windowSystem_.showMessage(topWindow(), messageTitle,
                                  "The calendar ends with Wednesday December 30, 2099: no "
                                  "further draw can be entered.");
        return false;
    }
    if (session_.commit(row, draw) == CommitKind::newDraw &&
        shared_.screenState == ScreenState::drawEntry) {
        // The entry date screen follows the grown history: the committed draw is now the
        // last entered one, and the next new-draw slot lies one ahead.
        shared_.entryEnd = history().drawCount();
        shared_.entryRow = tableRows;
    }
    return true;
}

void AnalyzerApp::showMessage(std::string_view text) {
    if (!windows_.empty()) {
        windowSystem_.showMessage(topWindow(), messageTitle, text);
    }
}

int AnalyzerApp::askChoice(std::string_view text, const std::vector<std::string>& choices,
                           int defaultChoice) {
    if (windows_.empty()) {
        return -1;
    }
    return windowSystem_.askChoice(topWindow(), messageTitle, text, choices, defaultChoice);
}

std::string AnalyzerApp::chooseSaveFile(std::string_view title, std::string_view suggested) {
    return windows_.empty() ? std::string()
                            : windowSystem_.chooseSaveFile(topWindow(), title, suggested);
}

void AnalyzerApp::tellWithoutWindow(std::string_view text) {
    windowSystem_.tellWithoutWindow(text);
}

void AnalyzerApp::historyChanged() {
    SharedState& s = shared_;
    const int count = history().drawCount();
    switch (s.screenState) {
        case ScreenState::entryDate:
        case ScreenState::drawEntry:
            // The chosen draw stays chosen while the table holds it; the new-draw slot,
            // or a draw that is gone, becomes the slot of the next draw.
            s.selectedDraw = s.entryRow == spareRow
                                 ? count
                                 : std::clamp(s.selectedDraw, count - tableRows, count);
            s.entryEnd = count;
            s.entryRow = s.selectedDraw - count + spareRow;
            setDrawDateTexts(s);
            break;
        case ScreenState::frequencyChartDate:
        case ScreenState::trendGraphDate:
        case ScreenState::frequencyChart:
        case ScreenState::trendGraph:
            s.selectionEnd = count;
            s.selectedDraw = std::min(s.selectedDraw, count - 1);
            setDrawDateTexts(s);
            break;
        default:
            break;
    }
    for (const auto& window : windows_) {
        window->historyChanged();
        windowSystem_.requestRepaint(*window, wholeClientArea);
    }
}

std::vector<AnalyzerWindow*> AnalyzerApp::openWindows() const {
    std::vector<AnalyzerWindow*> result;
    for (const auto& window : windows_) {
        result.push_back(window.get());
    }
    return result;
}

void AnalyzerApp::openWindow(std::unique_ptr<AnalyzerWindow> window) {
    AnalyzerWindow* owner = windows_.empty() ? nullptr : windows_.back().get();
    windows_.push_back(std::move(window));
    windowSystem_.openWindow(*windows_.back(), owner);
}

void AnalyzerApp::closeTopWindow() {
    if (windows_.size() < 2) {
        return;
    }
    windowSystem_.closeWindow(*windows_.back());
    greyedItems_.erase(windows_.back().get());
    windows_.pop_back();
    windowSystem_.requestRepaint(*windows_.back(), wholeClientArea);
}

void AnalyzerApp::closeAllWindows() {
    while (!windows_.empty()) {
        windowSystem_.closeWindow(*windows_.back());
        greyedItems_.erase(windows_.back().get());
        windows_.pop_back();
    }
}

void AnalyzerApp::setMenuItemState(AnalyzerWindow& window, int command, MenuItemState state) {
    const bool enabled = state == MenuItemState::enabled;
    if (enabled) {
        greyedItems_[&window].erase(command);
    } else {
        greyedItems_[&window].insert(command);
    }
    windowSystem_.setMenuItemEnabled(window, command, enabled);
}

bool AnalyzerApp::isMenuItemEnabled(const AnalyzerWindow& window, int command) const {
    const auto it = greyedItems_.find(&window);
    return it == greyedItems_.end() || !it->second.contains(command);
}

void AnalyzerApp::requestRepaint(AnalyzerWindow& window) {
    windowSystem_.requestRepaint(window, repaintArea);
}

void AnalyzerApp::sendPrivateCommand(int command) {
    if (windows_.empty()) {
        return;
    }
    AnalyzerWindow& current = topWindow();
    windowSystem_.redrawNow(
        current, [&](DrawingSurface& surface) { current.privateCommand(command, surface); });
}

void AnalyzerApp::sendCommand(AnalyzerWindow& window, int command) {
    if (!window.handleOwnCommand(command)) {
        runSharedCommand(window, command);
    }
}

bool AnalyzerApp::isOpen(const AnalyzerWindow& window) const {
    return std::any_of(windows_.begin(), windows_.end(),
                       [&window](const auto& open) { return open.get() == &window; });
}

bool AnalyzerApp::offersCommand(const AnalyzerWindow& window, int command) const {
    const auto buttons = window.buttons();
    if (std::any_of(buttons.begin(), buttons.end(),
                    [command](const ButtonDefinition& b) { return b.command == command; })) {
        return true;
    }
    const MenuDefinition* menu = findMenu(window.menuName());
    return menu != nullptr && menuHas(menu->popups, command) && isMenuItemEnabled(window, command);
}

template <typename Handle>
void AnalyzerApp::asEvent(Handle handle) {
    struct Event {
        std::vector<KeptFile*> kept;
        explicit Event(std::vector<KeptFile*> files) : kept(std::move(files)) {
            for (KeptFile* file : kept) {
                file->enterEvent();
            }
        }
        ~Event() {
            for (KeptFile* file : kept) {
                file->leaveEvent();
            }
        }
        Event(const Event&) = delete;
        Event& operator=(const Event&) = delete;
    };
    const Event event(keptFiles());
    handle();
}

void AnalyzerApp::command(AnalyzerWindow& window, int command) {
    // A command the window cannot produce (no such button, a greyed or absent menu item)
    // is ignored, as is anything for a window that is no longer open.
    asEvent([&] {
        if (isOpen(window) && offersCommand(window, command)) {
            sendCommand(window, command);
        }
    });
}

void AnalyzerApp::leftButtonDown(AnalyzerWindow& window, Point at) {
    asEvent([&] {
        if (isOpen(window)) {
            window.leftButtonDown(at);
        }
    });
}

void AnalyzerApp::keyTyped(AnalyzerWindow& window, char key) {
    asEvent([&] {
        if (isOpen(window)) {
            window.keyTyped(key);
        }
    });
}

bool AnalyzerApp::keyPressed(AnalyzerWindow& window, Key key) {
    bool taken = false;
    asEvent([&] {
        if (!isOpen(window)) {
            return;
        }
        // Enter ends and Escape drops a number being typed, on the screens that take them,
        // before the key's button acts.
        if (key == Key::enter || key == Key::escape) {
            window.keyTyped(key == Key::enter ? '\n' : '\x1b');
        }
        taken = runFirstOffered(window, commandsOfKey(key, window.screenState()));
    });
    return taken;
}

bool AnalyzerApp::runFirstOffered(AnalyzerWindow& window, std::span<const int> commands) {
    for (const int command : commands) {
        if (offersCommand(window, command)) {
            sendCommand(window, command);
            return true;
        }
    }
    return false;
}

void AnalyzerApp::paint(AnalyzerWindow& window, DrawingSurface& surface) {
    if (isOpen(window)) {
        window.paint(surface);
    }
}

void AnalyzerApp::closeRequested(AnalyzerWindow& window) {
    // Closing the main window ends the program whatever is open; a screen's close box
    // (or Alt+F4) is its Exit button, which does nothing while a screen opened from it
    // is open.
    asEvent([&] {
        if (!windows_.empty() && &window == windows_.front().get()) {
            endProgram();
        } else if (isOpen(window)) {
            runFirstOffered(window, exitCommands());
        }
    });
}

std::string AnalyzerApp::description(const AnalyzerWindow& window) {
    return window.description();
}

}  // namespace duzor
