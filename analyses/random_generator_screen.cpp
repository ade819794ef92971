// The Random Numbers Generator screen: the random set as large dot-matrix digits.
#include "analyses/random_generator_screen.h"

#include "app/command_ids.h"

namespace duzor {

RandomGeneratorWindow::RandomGeneratorWindow(ScreenServices& services)
    : ScreenWindow(services, {"Random Numbers Generator",
                              ScreenState::randomGenerator,
                              "menu0",
                              {{cmdNewRandomSet, "Generate New Random Numbers", 7, 386, 410, 50},
                               {cmdExit, "Exit", 417, 386, 215, 50}},
                              WindowFrame::screen}) {
    shared().screenState = ScreenState::randomGenerator;
}

}  // namespace duzor
