// The main window: a launcher button for every top-level screen of the screen table, in
// their creation order, then "Exit Program".
#include "app/main_window.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/screen_table.h"
#include "shell/command_ids.h"
#include "shell/screen_words.h"

namespace duzor {
namespace {

// Builds the main window's buttons from the screen table and puts its contents into words. The
// constructor passes the finished list to AnalyzerWindow, and description() counts that same list,
// so a new launcher row reaches both the window and the sentence.
std::vector<ButtonDefinition> mainWindowButtons() {
    std::vector<const ScreenDefinition*> launched;
    for (const ScreenDefinition& row : screenTable()) {
        if (row.opener.launcher) {
            launched.push_back(&row);
        }
    }
    // The comparison reads each launcher unchecked, since only rows that have one were collected.
    // Creation orders must differ, as std::sort does not keep equal rows in table order.
    std::sort(launched.begin(), launched.end(), [](const auto* a, const auto* b) {
        return a->opener.launcher->creationOrder < b->opener.launcher->creationOrder;
    });
    std::vector<ButtonDefinition> buttons;
    for (const ScreenDefinition* row : launched) {
        const LauncherButton& b = *row->opener.launcher;
        buttons.push_back({row->opener.command, b.text, b.x, b.y, b.width, b.height});
    }
    // Added after the sort, so it stays last whatever the creation orders are.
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

MainWindow::MainWindow(ScreenServices& services, const ScreenIdentity& identity)
    : AnalyzerWindow(services, identity, mainWindowButtons(), WindowFrame::main) {}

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
