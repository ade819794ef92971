// The Patterns screen: a map of the last 208 draws with one number highlighted.
#include "analyses/patterns.h"

#include "app/command_ids.h"

namespace duzor {

PatternsWindow::PatternsWindow(ScreenServices& services)
    : ScreenWindow(services, {"Patterns",
                              ScreenState::patterns,
                              "menu6",
                              {{cmdExit, "Exit", 7, 395, 625, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::patterns;
    shared().clickY = -1;
    shared().selectedPeriod = 1;
}

}  // namespace duzor
