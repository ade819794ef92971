// The three date selection screens: their buttons, menus, initial selections and the
// date panel they show.
#include "archive/date_selection.h"

#include <stdexcept>

#include "archive/date_panel.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// The buttons of a date screen in creation order. The state-7 screen has no "First
// Entered Draw"; its "Last Entered Draw", created last, is twice as wide in its place.
std::vector<ButtonDefinition> dateScreenButtons(std::string_view openText, bool firstDrawButton) {
    std::vector<ButtonDefinition> buttons{{cmdOpenSecondLevel, openText, 318, 310, 310, 60},
                                          {cmdExit, "Exit", 318, 370, 310, 60},
                                          {cmdDrawBack, "1 Draw Back", 10, 310, 150, 40},
                                          {cmdEightDrawsBack, "8 Draws Back", 10, 350, 150, 40}};
    if (firstDrawButton) {
        buttons.push_back({cmdFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40});
    }
    buttons.push_back({cmdDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
    buttons.push_back({cmdEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
    if (firstDrawButton) {
        buttons.push_back({cmdLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40});
    } else {
        buttons.push_back({cmdLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40});
    }
    return buttons;
}

WindowAttributes attributesOf(ScreenState state) {
    switch (state) {
        case ScreenState::frequencyChartDate:
            return {"Frequency Chart - Select Date", state, "menu5",
                    dateScreenButtons("View Chart", true), WindowFrame::screen};
        case ScreenState::entryDate:
            return {"Enter New or Change Old Data - Select Date", state, "menu7",
                    dateScreenButtons("Enter/Change Data", false), WindowFrame::screen};
        case ScreenState::trendGraphDate:
            return {"Archives - Trend Graph Select Date", state, "menu8",
                    dateScreenButtons("View Graph", true), WindowFrame::screen};
        default:
            throw std::invalid_argument("DateSelectionWindow: not a date selection state");
    }
}

}  // namespace

DateSelectionWindow::DateSelectionWindow(ScreenServices& services, ScreenState state)
    : ScreenWindow(services, attributesOf(state)) {
    SharedState& s = shared();
    s.screenState = state;
    const int drawCount = history().drawCount();
    if (state == ScreenState::entryDate) {
        s.selectedDraw = drawCount - 1;
        s.entryRow = tableRows;
        s.entryEnd = drawCount;
    } else {
        s.selectedDraw = state == ScreenState::frequencyChartDate ? drawCount - 1 : 0;
        s.selectionEnd = drawCount;
    }
}

void DateSelectionWindow::paint(DrawingSurface& surface) {
    paintDatePanel(surface, shared(), history());
}

void DateSelectionWindow::privateCommand(int command, DrawingSurface& surface) {
    if (command == cmdRefreshDatePanel) {
        refreshDatePanel(surface, shared(), history());
    }
}

}  // namespace duzor
