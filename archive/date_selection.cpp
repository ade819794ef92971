// The three date selection screens: their buttons, menus, initial selections and the
// date panel they show.
#include "archive/date_selection.h"

#include <stdexcept>

#include "archive/date_panel.h"
#include "shell/command_ids.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

// Whether a date screen has the "First Entered Draw" button.
enum class FirstDrawButton { shown, left };

// The buttons of a date screen in creation order. The state-7 screen has no "First
// Entered Draw"; its "Last Entered Draw", created last, is twice as wide in its place.
std::vector<ButtonDefinition> dateScreenButtons(std::string_view openText,
                                                FirstDrawButton firstDraw) {
    std::vector<ButtonDefinition> buttons{{cmdOpenSecondLevel, openText, 318, 310, 310, 60},
                                          {cmdExit, "Exit", 318, 370, 310, 60},
                                          {cmdDrawBack, "1 Draw Back", 10, 310, 150, 40},
                                          {cmdEightDrawsBack, "8 Draws Back", 10, 350, 150, 40}};
    // Creation order matters here, so the optional button is inserted at its place and not
    // appended at the end.
    if (firstDraw == FirstDrawButton::shown) {
        buttons.push_back({cmdFirstEnteredDraw, "First Entered Draw", 10, 390, 150, 40});
    }
    buttons.push_back({cmdDrawAhead, "1 Draw Ahead", 160, 310, 150, 40});
    buttons.push_back({cmdEightDrawsAhead, "8 Draws Ahead", 160, 350, 150, 40});
    if (firstDraw == FirstDrawButton::shown) {
        buttons.push_back({cmdLastEnteredDraw, "Last Entered Draw", 160, 390, 150, 40});
    } else {
        // Starting at x 10 with width 300, it fills the bottom row of both 150-wide columns,
        // including the place of the button left out.
        buttons.push_back({cmdLastEnteredDraw, "Last Entered Draw", 10, 390, 300, 40});
    }
    return buttons;
}

std::vector<ButtonDefinition> buttonsOf(ScreenState state) {
    switch (state) {
        case ScreenState::frequencyChartDate:
            return dateScreenButtons("View Chart", FirstDrawButton::shown);
        case ScreenState::entryDate:
            return dateScreenButtons("Enter/Change Data", FirstDrawButton::left);
        case ScreenState::trendGraphDate:
            return dateScreenButtons("View Graph", FirstDrawButton::shown);
        default:
            // This runs while the arguments of the base class are evaluated, so a wrong state
            // throws before a window is constructed.
            throw std::invalid_argument("DateSelectionWindow: not a date selection state");
    }
}

}  // namespace

DateSelectionWindow::DateSelectionWindow(ScreenServices& services, const ScreenIdentity& identity)
    : ScreenWindow(services, identity, buttonsOf(identity.state)) {
    SharedState& s = shared();
    const int drawCount = history().drawCount();
    // Each opening starts from a fresh selection and not from the one left by an earlier screen.
    // With 1000 draws, the entry and chart screens start at draw 999 and the graph screen at draw
    // 0. On the entry screen selectedDraw and entryRow name the same draw, one by archive index
    // and one by table row, so they have to be set together.
    if (identity.state == ScreenState::entryDate) {
        s.selectedDraw = drawCount - 1;
        s.entryRow = tableRows;
        s.entryEnd = drawCount;
    } else {
        s.selectedDraw = identity.state == ScreenState::frequencyChartDate ? drawCount - 1 : 0;
        s.selectionEnd = drawCount;
    }
    // Must come after selectedDraw is set, since both texts are derived from it.
    setDrawDateTexts(s);
}

void DateSelectionWindow::paint(DrawingSurface& surface) const {
    paintDatePanel(surface, shared(), history());
}

void DateSelectionWindow::privateCommand(int command, DrawingSurface& surface) const {
    // The selection has to be changed in the shared state before this command is sent, because the
    // redraw only reads it. The frame and grid are left as paint drew them; other commands draw
    // nothing.
    if (command == cmdRefreshDatePanel) {
        refreshDatePanel(surface, shared(), history());
    }
}

std::string DateSelectionWindow::description() const {
    const SharedState& s = shared();
    const Draw numbers = panelDraw(s, history());
    const std::string drawn = " Numbers drawn: " + drawInWords(numbers.numbers) + ".";
    if (screenState() == ScreenState::entryDate) {
        // For spareRow the sentence about drawn numbers is left out, as that draw has not been
        // entered. The brackets matter: without them the title and date would become part of the
        // condition.
        return std::string(title()) + ": " + dateInWords(s.selectedDraw) +
               (s.entryRow == spareRow ? " is selected, the next draw, not yet entered."
                                       : " is selected." + drawn);
    }
    // No separator is needed here because the text in drawn begins with its own blank.
    return std::string(title()) + ": " + selectionInWords(s, s.selectionEnd) + drawn;
}

}  // namespace duzor
