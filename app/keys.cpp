// The keyboard's table.
#include "app/keys.h"

#include <array>

#include "app/screen_table.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

struct KeyBinding {
    Key key;
    std::span<const int> commands;
};

constexpr std::array<int, 1> numberUp{cmdNumberUp};
constexpr std::array<int, 1> numberDown{cmdNumberDown};
constexpr std::array<int, 1> drawBack{cmdDrawBack};
constexpr std::array<int, 1> drawAhead{cmdDrawAhead};
constexpr std::array<int, 1> eightBack{cmdEightDrawsBack};
constexpr std::array<int, 1> eightAhead{cmdEightDrawsAhead};
constexpr std::array<int, 1> firstDraw{cmdFirstEnteredDraw};
constexpr std::array<int, 1> lastDraw{cmdLastEnteredDraw};
// A top-level screen has "Exit" (1013), a second-level one "Exit" or "Exit without
// Saving" (1012); none has both.
constexpr std::array<int, 2> exits{cmdExit, cmdExitSecondLevel};

constexpr std::array keyBindings{
    KeyBinding{Key::up, numberUp},      KeyBinding{Key::down, numberDown},
    KeyBinding{Key::left, drawBack},    KeyBinding{Key::right, drawAhead},
    KeyBinding{Key::pageUp, eightBack}, KeyBinding{Key::pageDown, eightAhead},
    KeyBinding{Key::home, firstDraw},   KeyBinding{Key::end, lastDraw},
    KeyBinding{Key::escape, exits},
};

}  // namespace

std::vector<int> commandsOfKey(Key key, ScreenState window) {
    std::vector<int> commands;
    if (key == Key::enter) {
        // The buttons of the window's own that open a screen on it (a date screen's 1020).
        for (const ScreenDefinition& row : screenTable()) {
            if (row.parent == window && !row.opener.launcher && !row.opener.menuItem) {
                commands.push_back(row.opener.command);
            }
        }
    }
    for (const KeyBinding& binding : keyBindings) {
        if (binding.key == key) {
            commands.insert(commands.end(), binding.commands.begin(), binding.commands.end());
        }
    }
    return commands;
}

std::span<const int> exitCommands() {
    return exits;
}

}  // namespace duzor
