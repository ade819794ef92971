// The Enter New Data screen: setting the six numbers of a draw with the mouse.
#include "archive/draw_entry.h"

#include "app/command_ids.h"

namespace duzor {

DrawEntryWindow::DrawEntryWindow(ScreenServices& services)
    : ScreenWindow(services, {"Enter New Data",
                              ScreenState::drawEntry,
                              "menu_3",
                              {{cmdSaveEntry, "Save New Data and Exit", 353, 67, 279, 80},
                               {cmdExitSecondLevel, "Exit without Saving", 353, 356, 279, 80}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::drawEntry;
    shared().clickX = 0;
    shared().clickY = 0;
}

}  // namespace duzor
