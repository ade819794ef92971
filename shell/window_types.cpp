// The default paint of a screen window and the shared button rows.
#include "shell/window_types.h"

#include "shell/command_ids.h"

namespace duzor {

// A width of 3 reaches one pixel to either side of the edges, so the frame covers x 0..637 and y
// 0..439.
void ScreenWindow::paint(DrawingSurface& surface) const {
    surface.drawBox({1, 1}, {636, 438}, 3, colour::red);
}

std::vector<ButtonDefinition> periodButtonRow() {
    // The commands rise by one in the order of the periods, and each x is the previous x plus 104.
    return {{cmdPeriodButtonFirst, "2 Years", 7, 395, 104, 40},
            {cmdPeriodButtonFirst + 1, "1 Year", 111, 395, 104, 40},
            {cmdPeriodButtonFirst + 2, "6 Months", 215, 395, 104, 40},
            {cmdPeriodButtonFirst + 3, "3 Months", 319, 395, 104, 40},
            {cmdPeriodButtonFirst + 4, "6 Weeks", 423, 395, 104, 40},
            {cmdExit, "Exit", 527, 395, 105, 40}};
}

std::vector<ButtonDefinition> numberButtonRow(std::string_view downText, int exitCommand) {
    // The buttons keep only a view of `downText`, so its characters must outlive the returned
    // vector.
    return {{cmdNumberDown, downText, 7, 395, 208, 40},
            {cmdNumberUp, "Number UP", 215, 395, 208, 40},
            {exitCommand, "Exit", 423, 395, 209, 40}};
}

}  // namespace duzor
