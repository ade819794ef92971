// The application object: start-up, the window stack and the routing of events.
#include "app/analyzer_app.h"

#include <algorithm>

#include "analyses/random_set.h"
#include "app/commands.h"
#include "app/keys.h"
#include "app/menus.h"
#include "app/screen_descriptions.h"
#include "app/screen_table.h"
#include "archive/date_panel.h"
#include "shell/command_ids.h"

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
    : windowSystem_(windowSystem), history_(std::move(history)) {}

AnalyzerApp::~AnalyzerApp() {
    while (!windows_.empty()) {
        windowSystem_.closeWindow(*windows_.back());
        windows_.pop_back();
    }
}

bool AnalyzerApp::start() {
    if (windowSystem_.anotherInstanceRuns()) {
        return false;
    }
    windows_.push_back(makeScreen(ScreenState::main, *this));
    shared_.screenState = ScreenState::main;
    drawShownRandomSet(shared_.randomNumbers);
    history_.clearSpareRow();
    shared_.testedNumber = 1;
    windowSystem_.openWindow(mainWindow(), nullptr);
    return true;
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

void AnalyzerApp::endProgram() {
    if (saveFailed_ && keeper_ != nullptr) {
        const auto error = keeper_->save(history_);
        saveFailed_ = error.has_value();
        if (error && !windows_.empty()) {
            // The last chance: the user must learn that the draws did not reach the file.
            windowSystem_.showMessage(topWindow(), messageTitle,
                                      *error +
                                          "\n\nThe program ends now: the draws entered "
                                          "since the last successful save are lost.");
        }
    }
    while (!windows_.empty()) {
        windowSystem_.closeWindow(*windows_.back());
        greyedItems_.erase(windows_.back().get());
        windows_.pop_back();
    }
    windowSystem_.endProgram();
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
        runSharedCommand(*this, window, command);
    }
}

bool AnalyzerApp::commitEntry(int row, const Draw& draw) {
    if (row == spareRow && history_.drawCount() >= maxDrawCount) {
        // The calendar cannot date a draw after December 30, 2099: refuse it rather
        // than let the store's check end the program.
        windowSystem_.showMessage(topWindow(), messageTitle,
                                  "The calendar ends with Wednesday December 30, 2099: no "
                                  "further draw can be entered.");
        return false;
    }
    std::optional<HistoryStep> step = commitStep(history_, row, draw);
    if (history_.commit(row, draw) == CommitKind::newDraw &&
        shared_.screenState == ScreenState::drawEntry) {
        // The entry date screen follows the grown history: the committed draw is now the
        // last entered one, and the next new-draw slot lies one ahead.
        shared_.entryEnd = history_.drawCount();
        shared_.entryRow = tableRows;
    }
    if (step) {
        undo_.record(std::move(*step));
    }
    saveHistory();
    return true;
}

void AnalyzerApp::saveHistory() {
    if (keeper_ == nullptr) {
        return;
    }
    const auto error = keeper_->save(history_);
    saveFailed_ = error.has_value();
    if (error) {
        windowSystem_.showMessage(topWindow(), messageTitle,
                                  *error +
                                      "\n\nThe draws entered stay in memory; saving is "
                                      "tried again at the next commit and when the "
                                      "program ends.");
    }
}

bool AnalyzerApp::undoChange() {
    if (undo_.undo(history_) == nullptr) {
        return false;
    }
    followHistory();
    saveHistory();
    return true;
}

bool AnalyzerApp::redoChange() {
    if (undo_.redo(history_) == nullptr) {
        return false;
    }
    followHistory();
    saveHistory();
    return true;
}

bool AnalyzerApp::importDraws(const DrawImport& import) {
    const auto added = static_cast<int>(import.newDraws.size());
    if (added == 0 || history_.drawCount() + added > maxDrawCount) {
        return false;
    }
    HistoryStep step = appendStep(history_, import.newDraws);
    appendImport(history_, import);
    undo_.record(std::move(step));
    followHistory();
    saveHistory();
    return true;
}

void AnalyzerApp::followHistory() {
    SharedState& s = shared_;
    const int count = history_.drawCount();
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

void AnalyzerApp::command(AnalyzerWindow& window, int command) {
    // A command the window cannot produce (no such button, a greyed or absent menu item)
    // is ignored, as is anything for a window that is no longer open.
    if (isOpen(window) && offersCommand(window, command)) {
        sendCommand(window, command);
    }
}

void AnalyzerApp::leftButtonDown(AnalyzerWindow& window, Point at) {
    if (isOpen(window)) {
        window.leftButtonDown(at);
    }
}

void AnalyzerApp::keyTyped(AnalyzerWindow& window, char key) {
    if (isOpen(window)) {
        window.keyTyped(key);
    }
}

bool AnalyzerApp::keyPressed(AnalyzerWindow& window, Key key) {
    if (!isOpen(window)) {
        return false;
    }
    // Enter ends and Escape drops a number being typed, on the screens that take them,
    // before the key's button acts.
    if (key == Key::enter || key == Key::escape) {
        window.keyTyped(key == Key::enter ? '\n' : '\x1b');
    }
    return runFirstOffered(window, commandsOfKey(key));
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
    if (!windows_.empty() && &window == windows_.front().get()) {
        endProgram();
    } else if (isOpen(window)) {
        runFirstOffered(window, exitCommands());
    }
}

std::string AnalyzerApp::description(const AnalyzerWindow& window) {
    return describeWindow(window, shared_, history_);
}

}  // namespace duzor
