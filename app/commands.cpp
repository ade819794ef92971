// The shared response table, one function per command group.
#include "app/commands.h"

#include <algorithm>
#include <array>

#include "analyses/random_set.h"
#include "app/analyzer_app.h"
#include "app/help_dialogs.h"
#include "app/launchers.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

constexpr std::array<int, 11> mainMenuItems{cmdAbout,
                                            cmdHelpFrequencyAnalyzer,
                                            cmdHelpRegressionAnalyzer,
                                            cmdHelpConjunctionAnalyzer,
                                            cmdHelpOverdueChart,
                                            cmdHelpFrequencyChartMain,
                                            cmdHelpPatterns,
                                            cmdHelpEntryMain,
                                            cmdHelpTrendGraphMain,
                                            cmdHelpSkippingHabit,
                                            cmdHelpRandomGenerator};
constexpr std::array<int, 8> jumpMenuItems{
    cmdGoBackFirst,    cmdGoBackFirst + 1,    cmdGoBackFirst + 2,    cmdGoBackFirst + 3,
    cmdGoForwardFirst, cmdGoForwardFirst + 1, cmdGoForwardFirst + 2, cmdGoForwardFirst + 3};
constexpr std::array<int, 4> jumpLengths{100, 200, 500, 1000};

bool inRange(int value, int first, int last) {
    return value >= first && value <= last;
}

void setItems(AnalyzerApp& app, AnalyzerWindow& window, std::span<const int> items, bool enabled) {
    for (const int item : items) {
        app.setMenuItemEnabled(window, item, enabled);
    }
}

// The help item of a date screen: greyed while the screen opened from it is open.
int dateScreenHelpItem(ScreenState dateState) {
    switch (dateState) {
        case ScreenState::frequencyChartDate:
            return cmdHelpFrequencyChartDate;
        case ScreenState::trendGraphDate:
            return cmdHelpTrendGraphDate;
        default:
            return cmdHelpEntryDate;
    }
}

ScreenState dateStateBelow(ScreenState secondLevel) {
    switch (secondLevel) {
        case ScreenState::frequencyChart:
            return ScreenState::frequencyChartDate;
        case ScreenState::trendGraph:
            return ScreenState::trendGraphDate;
        default:
            return ScreenState::entryDate;
    }
}

void launchScreen(AnalyzerApp& app, int command) {
    if (app.shared().screenState != ScreenState::main) {
        return;
    }
    setItems(app, app.mainWindow(), mainMenuItems, false);
    app.openWindow(makeLaunchedScreen(command, app));
}

void exitTopLevel(AnalyzerApp& app) {
    const int state = stateNumber(app.shared().screenState);
    if (state < 1 || state > 10) {
        return;
    }
    setItems(app, app.mainWindow(), mainMenuItems, true);
    app.shared().screenState = ScreenState::main;
    app.closeTopWindow();
}

void exitSecondLevel(AnalyzerApp& app) {
    const ScreenState state = app.shared().screenState;
    if (!isSecondLevel(state)) {
        return;
    }
    const auto windows = app.openWindows();
    AnalyzerWindow& dateScreen = *windows[windows.size() - 2];
    const ScreenState dateState = dateStateBelow(state);
    if (dateState != ScreenState::entryDate) {
        setItems(app, dateScreen, jumpMenuItems, true);
    }
    app.shared().screenState = dateState;
    app.setMenuItemEnabled(dateScreen, dateScreenHelpItem(dateState), true);
    app.closeTopWindow();
}

void openSecondLevel(AnalyzerApp& app, AnalyzerWindow& window) {
    const ScreenState state = app.shared().screenState;
    if (state != ScreenState::frequencyChartDate && state != ScreenState::trendGraphDate &&
        state != ScreenState::entryDate) {
        return;
    }
    app.setMenuItemEnabled(window, dateScreenHelpItem(state), false);
    if (state != ScreenState::entryDate) {
        setItems(app, window, jumpMenuItems, false);
    }
    app.openWindow(makeSecondLevelScreen(state, app));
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
        draw = draw < end - n ? draw + n : end - 1;
    }
}

// Draw navigation on the screen of state 7, bounded by entryRow 1..209.
void navigateByEntryRow(SharedState& s, int command) {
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
            s.entryRow = 1;
            s.selectedDraw = s.entryEnd - tableRows;
        }
    } else if (command == cmdEightDrawsAhead) {
        if (s.entryRow < 202) {
            moveBy(8);
        } else {
            s.entryRow = spareRow;
            s.selectedDraw = s.entryEnd;
        }
    } else if (command == cmdLastEnteredDraw) {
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
    app.sendPrivateCommand(cmdRefreshDatePanel);
}

void changeTestedNumber(AnalyzerApp& app, AnalyzerWindow& window, int command) {
    int& n = app.shared().testedNumber;
    if (command == cmdNumberDown) {
        n = n <= lowestNumber ? highestNumber : n - 1;
    } else if (command == cmdNumberUp) {
        n = n >= highestNumber ? lowestNumber : n + 1;
    } else {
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
    app.requestRepaint(window);
    drawRandomSet(app.shared().randomNumbers);
}

}  // namespace

void runSharedCommand(AnalyzerApp& app, AnalyzerWindow& window, int command) {
    if (inRange(command, cmdLaunchFrequencyAnalyzer, cmdLaunchRandomGenerator)) {
        launchScreen(app, command);
    } else if (command == cmdExitProgram) {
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
        newRandomSet(app, window);
    } else if (const std::string_view dialog = dialogOfCommand(command); !dialog.empty()) {
        app.windowSystem().runDialog(window, dialog);
    }
}

}  // namespace duzor
