// The Trend Graph screen: the frequency walk of one number from a chosen draw.
#include "archive/trend_graph.h"

#include "app/command_ids.h"

namespace duzor {

TrendGraphWindow::TrendGraphWindow(ScreenServices& services)
    : ScreenWindow(services, {"Trend Graph",
                              ScreenState::trendGraph,
                              "menu_2",
                              {{cmdNumberDown, "Number DN", 7, 395, 208, 40},
                               {cmdNumberUp, "Number UP", 215, 395, 208, 40},
                               {cmdExitSecondLevel, "Exit", 423, 395, 209, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::trendGraph;
}

}  // namespace duzor
