// The Skipping Habit Table screen: how many draws a number skips between appearances.
#include "analyses/skipping_habit.h"

#include "app/command_ids.h"

namespace duzor {

SkippingHabitWindow::SkippingHabitWindow(ScreenServices& services)
    : ScreenWindow(services, {"Skipping Habit Table",
                              ScreenState::skippingHabit,
                              "menu9",
                              {{cmdNumberDown, "Number DN", 7, 395, 208, 40},
                               {cmdNumberUp, "Number UP", 215, 395, 208, 40},
                               {cmdExit, "Exit", 423, 395, 209, 40}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::skippingHabit;
    shared().selectedPeriod = 1;
}

}  // namespace duzor
