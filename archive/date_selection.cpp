// The three date selection screens: their buttons, menus, initial selections and the
// date panel they show.
#include "archive/date_selection.h"

#include <stdexcept>

#include "app/command_ids.h"
#include "history/date_panel.h"

namespace duzor {
namespace {

WindowAttributes attributesOf(ScreenState state) {
    switch (state) {
        case ScreenState::frequencyChartDate:
            return {"Frequency Chart - Select Date",
                    state,
                    "menu5",
                    {{cmdOpenSecondLevel, "View Chart", 318, 310, 310, 60},
                     {cmdExit, "Exit", 318, 370, 310, 60},
                     {cmdDrawBack, "1 Draw Back", 10, 310, 150, 40},
                     {cmdEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
                     {cmdFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
                     {cmdDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
                     {cmdEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
                     {cmdLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40}},
                    WindowFrame::screen};
        case ScreenState::entryDate:
            return {"Enter New or Change Old Data - Select Date",
                    state,
                    "menu7",
                    {{cmdOpenSecondLevel, "Enter/Change Data", 318, 310, 310, 60},
                     {cmdExit, "Exit", 318, 370, 310, 60},
                     {cmdDrawBack, "1 Draw Back", 10, 310, 150, 40},
                     {cmdEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
                     {cmdDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
                     {cmdEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
                     {cmdLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40}},
                    WindowFrame::screen};
        case ScreenState::trendGraphDate:
            return {"Archives - Trend Graph Select Date",
                    state,
                    "menu8",
                    {{cmdOpenSecondLevel, "View Graph", 318, 310, 310, 60},
                     {cmdExit, "Exit", 318, 370, 310, 60},
                     {cmdDrawBack, "1 Draw Back", 10, 310, 150, 40},
                     {cmdEightDrawsBack, "8 Draws Back", 10, 350, 150, 40},
                     {cmdFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40},
                     {cmdDrawAhead, "1 Draw Ahead", 160, 310, 150, 40},
                     {cmdEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40},
                     {cmdLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40}},
                    WindowFrame::screen};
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
