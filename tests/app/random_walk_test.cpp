// A long random walk through the whole program from the main state: random commands
// (every number of the command table and some that are in none) sent to random open
// windows, random left clicks, typed and pressed keys and close requests, screens opened
// and closed, and a paint of the window in front after every step; now and then the
// history changes by an undo, a redo or an import. After each step every selection
// variable must lie within the bounds of the current state, the open windows must match
// screenState, and the menu items must be greyed as the state says.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <deque>
#include <random>
#include <set>
#include <sstream>
#include <string_view>

#include "../support/fixtures.h"
#include "../support/table_walks.h"
#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

// One seeded generator drives a single test: each turn of the loop draws an action, applies it to
// a live TestApp, paints the front window, then asks brokenInvariant for the first rule that
// fails. That check is read-only and returns text, so the test can join it with the seed and the
// last steps into one failure message. The numbers from commandNumbers are the pool for the plain
// command steps. The order matters throughout: a seed repeats a walk only while the generator is
// asked the same questions in the same sequence.
constexpr std::uint32_t defaultSeed = 0x0633D0A5;
constexpr int stepCount = 8000;

std::vector<int> commandNumbers() {
    std::vector<int> numbers{cmdAbout,
                             cmdHelpFrequencyChartDate,
                             cmdHelpFrequencyChart,
                             cmdHelpEntryDate,
                             cmdHelpEntry,
                             cmdHelpTrendGraphDate,
                             cmdHelpTrendGraph,
                             cmdExitSecondLevel,
                             cmdExit,
                             cmdNumberDown,
                             cmdNumberUp};
    // Both ends are included, so a range passed as first and last covers the last command too.
    auto addRange = [&numbers](int first, int last) {
        for (int n = first; n <= last; ++n) {
            numbers.push_back(n);
        }
    };
    addRange(cmdPeriodMenuFirst, cmdPeriodMenuLast);
    addRange(cmdHelpFrequencyAnalyzer, cmdHelpRandomGenerator);
    addRange(cmdGoBackFirst, cmdGoBackLast);
    addRange(cmdGoForwardFirst, cmdGoForwardLast);
    addRange(cmdNumberToTestFirst, cmdNumberToTestLast);
    addRange(cmdPeriodButtonFirst, cmdPeriodButtonLast);
    addRange(cmdLaunchFrequencyAnalyzer, cmdExitProgram);
    numbers.push_back(cmdSaveEntry);
    addRange(cmdNewRandomSet, cmdLastEnteredDraw);
    addRange(cmdRefreshDatePanel, cmdToggleEntryNumber);
    // In no table.
    for (const int n :
         {-1,  0,   1,   11,  13,   100,  107,  108,  119,  300,  305,   400,   405,  600,
          634, 716, 722, 999, 1014, 1017, 1018, 1027, 1130, 1133, 11114, 11119, 32767}) {
        numbers.push_back(n);
    }
    return numbers;
}

// The rows the walk reaches: every screen but those opened from an item of the main
// window's menu, which the walk does not send.
std::size_t reachableRows() {
    return static_cast<std::size_t>(
        std::count_if(screenTable().begin(), screenTable().end(),
                      [](const ScreenDefinition& row) { return !row.opener.menuItem; }));
}

// What is wrong after a step; empty when nothing is.
std::string brokenInvariant(const TestApp& t) {
    std::ostringstream out;
    const SharedState& s = t.app->shared();
    const int state = stateNumber(s.screenState);
    const auto windows = t.app->openWindows();
    if (state < 0 || state >= static_cast<int>(screenTable().size())) {
        return "screenState out of range";
    }
    const std::size_t expectedWindows = static_cast<std::size_t>(screenLevel(s.screenState)) + 1;
    if (windows.size() != expectedWindows) {
        out << windows.size() << " windows open in state " << state;
        return out.str();
    }
    if (t.windows.open != windows) {
        return "the window system's windows differ from the program's";
    }
    if (windows.front()->screenState() != ScreenState::main ||
        windows.back()->screenState() != s.screenState ||
        (windows.size() == 3 &&
         windows[1]->screenState() != screenDefinition(s.screenState).parent)) {
        return "the open windows do not match screenState";
    }
    for (std::size_t i = 0; i < windows.size(); ++i) {
        const auto owner = t.windows.owners.find(windows[i]);
        if (owner == t.windows.owners.end() ||
            owner->second != (i == 0 ? nullptr : windows[i - 1])) {
            return "a window is not owned by the one it was opened from";
        }
    }

    for (const int item : menuCommands(screenMenu(ScreenState::main))) {
        if (t.app->isMenuItemEnabled(*windows.front(), item) != (state == 0) ||
            t.windows.itemEnabled(windows.front(), item) != (state == 0)) {
            out << "main menu item " << item << " in state " << state;
            return out.str();
        }
    }
    // The menu of a screen over the main window is greyed while a screen covers it.
    if (windows.size() >= 2) {
        const bool covered = windows.size() == 3;
        for (const int item : menuCommands(screenMenu(windows[1]->screenState()))) {
            if (t.app->isMenuItemEnabled(*windows[1], item) == covered ||
                t.windows.itemEnabled(windows[1], item) == covered) {
                out << "screen item " << item << " in state " << state;
                return out.str();
            }
        }
    }

    if (s.testedNumber < 1 || s.testedNumber > 33) {
        out << "testedNumber " << s.testedNumber;
        return out.str();
    }
    const std::set<int> periodFive{1, 2, 3, 4, 6};
    const int maxPeriod = periodFive.contains(state) ? 5 : 6;
    const int minPeriod = periodFive.contains(state) || state == 9 ? 1 : 0;
    if (s.selectedPeriod < minPeriod || s.selectedPeriod > maxPeriod) {
        out << "selectedPeriod " << s.selectedPeriod << " in state " << state;
        return out.str();
    }
    const int drawCount = t.app->history().drawCount();
    if (state == 5 || state == 8 || state == 11 || state == 12) {
        if (s.selectionEnd != drawCount || s.selectedDraw < 0 || s.selectedDraw >= s.selectionEnd) {
            out << "selectedDraw " << s.selectedDraw << " selectionEnd " << s.selectionEnd
                << " in state " << state;
            return out.str();
        }
    }
    if (state == 7 || state == 13) {
        if (s.entryRow < 1 || s.entryRow > spareRow || s.entryEnd != drawCount ||
            s.selectedDraw != s.entryEnd - spareRow + s.entryRow || s.selectedDraw < 0) {
            out << "entryRow " << s.entryRow << " selectedDraw " << s.selectedDraw << " entryEnd "
                << s.entryEnd << " in state " << state;
            return out.str();
        }
    }
    RandomNumbers numbers = s.randomNumbers;
    std::sort(numbers.begin(), numbers.end());
    if (numbers.front() < 1 || numbers.back() > 33 ||
        std::adjacent_find(numbers.begin(), numbers.end()) != numbers.end()) {
        return "the random set is not six distinct numbers 1..33";
    }
    return {};
}

// Base 0 accepts decimal, 0x for hexadecimal and a leading 0 for octal; text that is no number
// gives seed 0. The failure message prints the seed in decimal, which reads back unchanged.
std::uint32_t walkSeed() {
    const char* text = std::getenv("DUZOR_WALK_SEED");
    return text != nullptr ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0))
                           : defaultSeed;
}

TEST(RandomWalk, SelectionAndWindowsStayConsistentWhateverArrives) {
    const std::uint32_t seed = walkSeed();
    std::mt19937 random(seed);
    auto below = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    const std::vector<int> numbers = commandNumbers();
    std::deque<std::string> recent;  // the last steps, for the failure message
    std::set<int> statesSeen;

    auto t = std::make_unique<TestApp>();
    for (int step = 0; step < stepCount; ++step) {
        std::ostringstream action;
        const int kind = below(100);
        const auto windows = t->app->openWindows();
        if (kind < 45) {
            const std::size_t w = static_cast<std::size_t>(below(static_cast<int>(windows.size())));
            const int command =
                numbers[static_cast<std::size_t>(below(static_cast<int>(numbers.size())))];
            action << "command " << command << " to " << windows[w]->title();
            t->app->command(*windows[w], command);
        } else if (kind < 60) {
            const auto buttons = t->app->mainWindow().buttons();
            const int launcher =
                buttons[static_cast<std::size_t>(below(static_cast<int>(buttons.size()) - 1))]
                    .command;  // all but Exit Program, the last
            action << "launcher " << launcher;
            t->app->command(t->app->mainWindow(), launcher);
        } else if (kind < 67) {
            action << "1020 to " << t->app->topWindow().title();
            t->press(cmdOpenSecondLevel);
        } else if (kind < 77) {
            const int exit = below(2) == 0 ? cmdExit : cmdExitSecondLevel;
            action << exit << " to " << t->app->topWindow().title();
            t->press(exit);
        } else if (kind < 94) {
            const Point at{below(680) - 20, below(480) - 20};
            action << "click (" << at.x << ", " << at.y << ") on " << t->app->topWindow().title();
            t->app->leftButtonDown(t->app->topWindow(), at);
        } else if (kind < 96) {
            const auto key = static_cast<Key>(below(static_cast<int>(Key::escape) + 1));
            action << "key " << static_cast<int>(key) << " pressed in "
                   << t->app->topWindow().title();
            t->app->keyPressed(t->app->topWindow(), key);
        } else if (kind < 97) {
            const std::size_t w = static_cast<std::size_t>(below(static_cast<int>(windows.size())));
            action << "close request to " << windows[w]->title();
            t->app->closeRequested(*windows[w]);
        } else if (kind < 98) {
            constexpr std::string_view keys =
                "0123456789\n\b\x1b"
                "a";
            const char key = keys[static_cast<std::size_t>(below(static_cast<int>(keys.size())))];
            action << "key " << static_cast<int>(key) << " to " << t->app->topWindow().title();
            t->app->keyTyped(t->app->topWindow(), key);
        } else {
            // The history changes beneath whatever is open: undo, redo, or an import.
            const int change = below(3);
            if (change == 0) {
                action << "undo";
                t->app->session().undoChange();
            } else if (change == 1) {
                action << "redo";
                t->app->session().redoChange();
            } else {
                action << "import of one draw";
                t->app->session().importDraws(
                    DrawImport{{drawOf({1, 2, 3, 4, 5, 6 + below(28)})}, 0});
            }
        }
        recent.push_back(action.str());
        if (recent.size() > 25) {
            recent.pop_front();
        }

        if (t->windows.ended) {
            // "Exit Program" in the main state: everything is closed; start again.
            ASSERT_TRUE(t->windows.open.empty()) << "seed " << seed << " step " << step;
            ASSERT_TRUE(t->app->openWindows().empty()) << "seed " << seed << " step " << step;
            t = std::make_unique<TestApp>();
            continue;
        }
        statesSeen.insert(stateNumber(t->shared().screenState));
        const RecordingSurface picture = t->paintTop();
        std::string broken = brokenInvariant(*t);
        if (broken.empty() &&
            picture.drawsOutsideClientArea(RecordingSurface::Lines::clippedByWindow)) {
            broken = "the paint of the window in front reaches outside the client area";
        }
        if (!broken.empty()) {
            std::ostringstream trail;
            for (const std::string& line : recent) {
                trail << "\n  " << line;
            }
            FAIL() << broken << "\nseed " << seed << " (DUZOR_WALK_SEED=" << seed
                   << " repeats it), step " << step << ", last steps:" << trail.str();
        }
    }
    // The walk must have been through every screen for its checks to mean much.
    EXPECT_EQ(statesSeen.size(), reachableRows()) << "seed " << seed;
}

}  // namespace
}  // namespace duzor
