// The main window: the launcher buttons it is given, then "Exit Program"; its logo and
// its description.
#include "app/main_window.h"

#include <array>
#include <string_view>

#include "shell/command_ids.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

std::vector<ButtonDefinition> withExitProgram(std::vector<ButtonDefinition> buttons) {
    buttons.push_back({cmdExitProgram, "Exit Program", 259, 260, 120, 70});
    return buttons;
}

// "Ten" for ten launchers; figures beyond twelve.
std::string countInWords(std::size_t count) {
    // Indexed by the count itself: 10 gives "Ten", 13 gives "13".
    static constexpr std::array<std::string_view, 13> words{
        "No",    "One",   "Two",  "Three", "Four",   "Five",  "Six",
        "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
    return count < words.size() ? std::string(words[count]) : std::to_string(count);
}

}  // namespace

MainWindow::MainWindow(ScreenServices& services, const ScreenIdentity& identity,
                       std::vector<ButtonDefinition> launchers)
    : AnalyzerWindow(services, identity, withExitProgram(std::move(launchers)), WindowFrame::main) {
}

void MainWindow::paint(DrawingSurface& surface) const {
    surface.copyBitmap(logoPosition, Bitmap::logo);
}

std::string MainWindow::description() const {
    const int count = history().drawCount();
    // One button, Exit Program, opens no screen and is subtracted.
    return std::string(title()) + ": " + std::to_string(count) + " draws recorded, the last on " +
           dateInWords(count - 1) + ". " + countInWords(buttons().size() - 1) +
           " buttons open the screens; Exit Program ends the program.";
}

}  // namespace duzor
