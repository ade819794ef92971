// The shared response table, one function per command group.
#include "app/commands.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <vector>

#include "analyses/random_set.h"
#include "app/analyzer_app.h"
#include "app/help_dialogs.h"
#include "app/menus.h"
#include "app/screen_table.h"
#include "archive/date_panel.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Carries out the commands that several windows share: it opens and leaves screens, moves the
// selected draw, changes the tested number or the period, draws a new random set and opens
// dialogs. runSharedCommand matches the command id against ranges and passes it to one helper for
// that group. The helpers use the screenState in the shared state to decide whether the command
// applies, and return without effect when it does not. Those that change a value write it to the
// shared state first or ask for a repaint, so the windows show it when they next draw. Opening a
// screen greys menu items of the window it covers, and leaving it enables the same items again.
constexpr std::array<int, 8> jumpMenuItems{
    cmdGoBackFirst,    cmdGoBackFirst + 1,    cmdGoBackFirst + 2,    cmdGoBackFirst + 3,
    cmdGoForwardFirst, cmdGoForwardFirst + 1, cmdGoForwardFirst + 2, cmdGoForwardFirst + 3};
// Parallel to each group of four jump commands: the offset from the group's first command is the
// index here, so cmdGoBackFirst + 2 moves 500 draws.
constexpr std::array<int, 4> jumpLengths{100, 200, 500, 1000};

bool inRange(int value, int first, int last) {
    return value >= first && value <= last;
}

void setItems(AnalyzerApp& app, AnalyzerWindow& window, std::span<const int> items,
              MenuItemState state) {
    for (const int item : items) {
        app.setMenuItemState(window, item, state);
    }
}

// Every item of the main window's menu: About and the help items, greyed while a screen
// covers the main window.
std::vector<int> mainMenuItems(const AnalyzerWindow& mainWindow) {
    const MenuDefinition* menu = findMenu(mainWindow.menuName());
    return menu == nullptr ? std::vector<int>{} : menuCommands(*menu);
}

// The jump items of a date screen's menu ("Go Back", "Go Forward"), which the screen it
// opens covers.
std::vector<int> jumpItemsOf(const AnalyzerWindow& dateScreen) {
    // Only jump items the menu really holds are returned, so a date screen without the jump menus
    // gives an empty list and setItems then does nothing.
    std::vector<int> items;
    if (const MenuDefinition* menu = findMenu(dateScreen.menuName())) {
        const std::vector<int> all = menuCommands(*menu);
        std::copy_if(
            jumpMenuItems.begin(), jumpMenuItems.end(), std::back_inserter(items),
            [&all](int item) { return std::find(all.begin(), all.end(), item) != all.end(); });
    }
    return items;
}

void launchScreen(AnalyzerApp& app, int command) {
    const ScreenDefinition* row = screenOpenedBy(app.shared().screenState, command);
    // A top-level screen opens only from the main window; a launch command arriving in another
    // state is dropped.
    if (row == nullptr || app.shared().screenState != ScreenState::main) {
        return;
    }
    setItems(app, app.mainWindow(), mainMenuItems(app.mainWindow()), MenuItemState::greyed);
    app.openWindow(row->make(app, row->identity));
}

void exitTopLevel(AnalyzerApp& app) {
    const ScreenDefinition& row = screenDefinition(app.shared().screenState);
    // parent is optional, and an empty one also compares unequal to main, so the main window
    // itself is never closed here.
    if (row.parent != ScreenState::main) {
        return;
    }
    setItems(app, app.mainWindow(), mainMenuItems(app.mainWindow()), MenuItemState::enabled);
    // The state goes back before the window closes, because closing makes the window below repaint
    // and handlers may read screenState by then.
    app.shared().screenState = ScreenState::main;
    app.closeTopWindow();
}

void exitSecondLevel(AnalyzerApp& app) {
    const ScreenDefinition& row = screenDefinition(app.shared().screenState);
    // Leaves only screens whose parent is a date screen; the empty check must come first, since
    // the parent is dereferenced after it.
    if (!row.parent || *row.parent == ScreenState::main) {
        return;
    }
    const auto windows = app.openWindows();
    // The date screen lies directly under the closing window, so it must be looked up while that
    // window is still on the stack.
    AnalyzerWindow& dateScreen = *windows[windows.size() - 2];
    setItems(app, dateScreen, jumpItemsOf(dateScreen), MenuItemState::enabled);
    // row still refers to the screen being left, so its parent stays readable after screenState
    // changes.
    app.shared().screenState = *row.parent;
    app.setMenuItemState(dateScreen, screenDefinition(*row.parent).helpItem,
                         MenuItemState::enabled);
    app.closeTopWindow();
}

void openSecondLevel(AnalyzerApp& app, AnalyzerWindow& window) {
    const ScreenState state = app.shared().screenState;
    const ScreenDefinition* opened = screenOpenedBy(state, cmdOpenSecondLevel);
    if (opened == nullptr) {
        return;
    }
    // Uses the state read on entry, that of the date screen, to find the help item;
    // exitSecondLevel enables the same item and the jump items again.
    app.setMenuItemState(window, screenDefinition(state).helpItem, MenuItemState::greyed);
    setItems(app, window, jumpItemsOf(window), MenuItemState::greyed);
    app.openWindow(opened->make(app, opened->identity));
}

// Draw navigation on the screens of states 5 and 8, bounded by selectionEnd.
void navigateBySelectionEnd(SharedState& s, int command) {
    int& draw = s.selectedDraw;
    const int end = s.selectionEnd;
    if (command == cmdDrawBack) {
        draw = draw > 0 ? draw - 1 : draw;
    } else if (command == cmdDrawAhead) {
        draw = draw < end - 1 ? draw + 1 : draw;
    } else if (command == cmdEightDrawsBack) {
        // Steps that would pass an end stop at it: from draw 8 this gives 0, and from draw 5 also
        // 0.
        draw = draw > 7 ? draw - 8 : 0;
    } else if (command == cmdEightDrawsAhead) {
        draw = draw < end - 8 ? draw + 8 : end - 1;
    } else if (command == cmdFirstEnteredDraw) {
        draw = 0;
    } else if (command == cmdLastEnteredDraw) {
        draw = end - 1;
    } else if (inRange(command, cmdGoBackFirst, cmdGoBackLast)) {
        const int n = jumpLengths[static_cast<std::size_t>(command - cmdGoBackFirst)];
        draw = draw >= n ? draw - n : 0;
    } else if (inRange(command, cmdGoForwardFirst, cmdGoForwardLast)) {
        const int n = jumpLengths[static_cast<std::size_t>(command - cmdGoForwardFirst)];
        // With end 1000 and a jump of 200, draw 799 goes to 999, while draw 850 would pass the end
        // and also lands on 999.
        draw = draw < end - n ? draw + n : end - 1;
    }
}

// Draw navigation on the screen of state 7, bounded by entryRow 1..209.
void navigateByEntryRow(SharedState& s, int command) {
    // Row and draw move together, keeping selectedDraw equal to entryEnd + entryRow - spareRow;
    // changing only one would make the row show another draw's date.
    auto moveBy = [&s](int rows) {
        s.entryRow += rows;
        s.selectedDraw += rows;
    };
    if (command == cmdDrawBack) {
        if (s.entryRow > 1) {
            moveBy(-1);
        }
    } else if (command == cmdDrawAhead) {
        if (s.entryRow < spareRow) {
            moveBy(1);
        }
    } else if (command == cmdEightDrawsBack) {
        if (s.entryRow > 8) {
            moveBy(-8);
        } else {
            // Fewer than eight rows lie above, so the selection goes to the first row, which holds
            // the draw tableRows before entryEnd.
            s.entryRow = 1;
            s.selectedDraw = s.entryEnd - tableRows;
        }
    } else if (command == cmdEightDrawsAhead) {
        // Row 201 is the last that can move by eight, reaching 209, the spare row; from 202 on the
        // selection is set to that row and to entryEnd, the slot of the next draw.
        if (s.entryRow < 202) {
            moveBy(8);
        } else {
            s.entryRow = spareRow;
            s.selectedDraw = s.entryEnd;
        }
    } else if (command == cmdLastEnteredDraw) {
        // The last entered draw sits one row above the spare row, hence entryEnd - 1.
        s.entryRow = tableRows;
        s.selectedDraw = s.entryEnd - 1;
    }
}

void navigate(AnalyzerApp& app, int command) {
    SharedState& s = app.shared();
    if (s.screenState == ScreenState::frequencyChartDate ||
        s.screenState == ScreenState::trendGraphDate) {
        navigateBySelectionEnd(s, command);
    } else if (s.screenState == ScreenState::entryDate) {
        // This screen has neither "First Entered Draw" nor the jump menus.
        if (command == cmdFirstEnteredDraw || !inRange(command, cmdDrawBack, cmdLastEnteredDraw)) {
            return;
        }
        navigateByEntryRow(s, command);
    } else {
        return;
    }
    // The date texts follow the new selection before the panel is told to refresh, otherwise it
    // could show the previous date.
    setDrawDateTexts(s);
    app.sendPrivateCommand(cmdRefreshDatePanel);
}

void changeTestedNumber(AnalyzerApp& app, AnalyzerWindow& window, int command) {
    int& n = app.shared().testedNumber;
    if (command == cmdNumberDown) {
        // Wraps round at both ends, unlike the draw navigation, which stops there.
        n = n <= lowestNumber ? highestNumber : n - 1;
    } else if (command == cmdNumberUp) {
        n = n >= highestNumber ? lowestNumber : n + 1;
    } else {
        // Menu commands count from zero and numbers from one: cmdNumberToTestFirst + 6 selects 7.
        n = command - cmdNumberToTestFirst + 1;
    }
    if (app.shared().screenState == ScreenState::skippingHabit) {
        app.sendPrivateCommand(cmdDrawSkippingTable);
    } else {
        app.requestRepaint(window);
    }
}

void changePeriod(AnalyzerApp& app, AnalyzerWindow& window, int command) {
    SharedState& s = app.shared();
    // Period buttons repaint the window in every state; only the menu commands below have the
    // separate path for the skipping table.
    if (inRange(command, cmdPeriodButtonFirst, cmdPeriodButtonLast)) {
        s.selectedPeriod = command - cmdPeriodButtonFirst + 1;
        app.requestRepaint(window);
        return;
    }
    s.selectedPeriod = command - cmdPeriodMenuFirst + 1;
    if (s.screenState == ScreenState::skippingHabit) {
        app.sendPrivateCommand(cmdDrawSkippingTable);
    } else {
        app.requestRepaint(window);
    }
}

void newRandomSet(AnalyzerApp& app, AnalyzerWindow& window) {
    // The repaint is requested before the set is replaced, so showing the new numbers relies on
    // painting after this function returns.
    app.requestRepaint(window);
    drawShownRandomSet(app.shared().randomNumbers);
}

}  // namespace

void runSharedCommand(AnalyzerApp& app, AnalyzerWindow& window, int command) {
    if (inRange(command, cmdLaunchFrequencyAnalyzer, cmdLaunchRandomGenerator) ||
        command == cmdLaunchChance) {
        launchScreen(app, command);
    } else if (command == cmdExitProgram) {
        // The program ends from here only in the main state; endProgram's default reason lets it
        // ask the user about unsaved draws.
        if (app.shared().screenState == ScreenState::main) {
            app.endProgram();
        }
    } else if (command == cmdExit) {
        exitTopLevel(app);
    } else if (command == cmdExitSecondLevel) {
        exitSecondLevel(app);
    } else if (command == cmdOpenSecondLevel) {
        openSecondLevel(app, window);
    } else if (inRange(command, cmdDrawBack, cmdLastEnteredDraw) ||
               inRange(command, cmdGoBackFirst, cmdGoBackLast) ||
               inRange(command, cmdGoForwardFirst, cmdGoForwardLast)) {
        navigate(app, command);
    } else if (command == cmdNumberDown || command == cmdNumberUp ||
               inRange(command, cmdNumberToTestFirst, cmdNumberToTestLast)) {
        changeTestedNumber(app, window, command);
    } else if (inRange(command, cmdPeriodButtonFirst, cmdPeriodButtonLast) ||
               inRange(command, cmdPeriodMenuFirst, cmdPeriodMenuLast)) {
        changePeriod(app, window, command);
    } else if (command == cmdNewRandomSet) {
        // Needs the window that sent the command, since that is the one repainted.
        newRandomSet(app, window);
    } else if (const std::string_view dialog = dialogOfCommand(command); !dialog.empty()) {
        // Last resort: a command that names no dialog either is ignored.
        app.windowSystem().runDialog(window, dialog);
    }
}

}  // namespace duzor
