// The Regression Analyzer screen: the trend of one number's drawing frequency in every period.
#include "analyses/regression_analyzer.h"

#include "app/command_ids.h"

namespace duzor {

RegressionAnalyzerWindow::RegressionAnalyzerWindow(ScreenServices& services)
    : ScreenWindow(services, {"Regression Analyzer",
                              ScreenState::regressionAnalyzer,
                              "menu2",
                              {{cmdNumberDown, "Number DOWN", 7, 395, 208, 40},
                               {cmdNumberUp, "Number UP", 215, 395, 208, 40},
                               {cmdExit, "Exit", 423, 395, 209, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::regressionAnalyzer;
    shared().selectedPeriod = 1;
}

}  // namespace duzor
