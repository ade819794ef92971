// The shared response table that serves every window: screen opening and closing, draw
// navigation, the tested number, the time period, new random numbers and the dialogs, one
// function per command group. Each handler decides by screenState what a command means
// now. It is AnalyzerApp's own (AnalyzerApp::runSharedCommand), kept in a file of its own.
#include <algorithm>
#include <array>

#include "analyses/random_set.h"
#include "app/analyzer_app.h"
#include "app/keys.h"
#include "app/screen_table.h"
#include "archive/date_panel.h"
#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {
namespace {

// Parallel to each group of four jump commands: the offset from the group's first command is the
// index here, so cmdGoBackFirst + 2 moves 500 draws.
constexpr std::array<int, 4> jumpLengths{100, 200, 500, 1000};

bool inRange(int value, int first, int last) {
    return value >= first && value <= last;
}

// Greys or enables every item of `window`'s menu: what a screen opened on it covers.
void setMenuItems(AnalyzerApp& app, AnalyzerWindow& window, MenuItemState state) {
    for (const int item : menuCommands(screenMenu(window.screenState()))) {
        app.setMenuItemState(window, item, state);
    }
}

// Opens the screen of `row` on `window`, the current one.
void openScreen(AnalyzerApp& app, AnalyzerWindow& window, const ScreenDefinition& row) {
    setMenuItems(app, window, MenuItemState::greyed);
    app.openWindow(row.make(app, row.identity));
}

// Closes `window`, the current screen: the one below it is current again, its menu
// enabled.
void closeScreen(AnalyzerApp& app, AnalyzerWindow& window) {
    const ScreenDefinition& row = screenDefinition(window.screenState());
    if (!row.parent) {
        return;
    }
    const auto windows = app.openWindows();
    setMenuItems(app, *windows[windows.size() - 2], MenuItemState::enabled);
    app.shared().screenState = *row.parent;
    app.closeTopWindow();
}

bool isExit(int command) {
    const auto exits = exitCommands();
    return std::find(exits.begin(), exits.end(), command) != exits.end();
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

void AnalyzerApp::runSharedCommand(AnalyzerWindow& window, int command) {
    // Opening and leaving a screen are for the current window only: a covered window's
    // buttons do nothing.
    const bool current = window.screenState() == shared_.screenState;
    const ScreenDefinition* opened = screenOpenedBy(window.screenState(), command);
    const MenuItem* item = findItem(screenMenu(window.screenState()), command);
    if (opened != nullptr) {
        if (current) {
            openScreen(*this, window, *opened);
        }
    } else if (command == cmdExitProgram) {
        if (shared_.screenState == ScreenState::main) {
            endProgram();
        }
    } else if (isExit(command)) {
        if (current) {
            closeScreen(*this, window);
        }
    } else if (inRange(command, cmdDrawBack, cmdLastEnteredDraw) ||
               inRange(command, cmdGoBackFirst, cmdGoBackLast) ||
               inRange(command, cmdGoForwardFirst, cmdGoForwardLast)) {
        navigate(*this, command);
    } else if (command == cmdNumberDown || command == cmdNumberUp ||
               inRange(command, cmdNumberToTestFirst, cmdNumberToTestLast)) {
        changeTestedNumber(*this, window, command);
    } else if (inRange(command, cmdPeriodButtonFirst, cmdPeriodButtonLast) ||
               inRange(command, cmdPeriodMenuFirst, cmdPeriodMenuLast)) {
        changePeriod(*this, window, command);
    } else if (command == cmdNewRandomSet) {
        newRandomSet(*this, window);
    } else if (item != nullptr && item->dialog != nullptr) {
        windowSystem_.runDialog(window, item->dialog->name);
    }
}

}  // namespace duzor
