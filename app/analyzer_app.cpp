// The application object: start-up, the window stack and the routing of events. Keeping
// the history (commits, undo, saves, the ends of the program) is in analyzer_app_saving.cpp.
#include "app/analyzer_app.h"

#include <algorithm>

#include "analyses/random_set.h"
#include "app/commands.h"
#include "app/keys.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

bool menuHas(std::span<const MenuItem> items, int command) {
    return std::any_of(items.begin(), items.end(), [command](const MenuItem& item) {
        return item.command == command || menuHas(item.popup, command);
    });
}

}  // namespace

AnalyzerApp::AnalyzerApp(WindowSystem& windowSystem, DrawHistory history)
    : windowSystem_(windowSystem), history_(std::move(history)) {}

AnalyzerApp::~AnalyzerApp() {
    if (keeper_ != nullptr) {
        keeper_->setListener(nullptr);
    }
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
        runSharedCommand(*this, window, command);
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
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    {
        const Depth depth(eventDepth_);
        handle();
    }
    if (eventDepth_ == 0 && changedFilePending_ && !resolvingConflict_ && !ending_ && !ended_) {
        resolveChangedFile();
    }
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
