// The keyboard's table.
#include "app/keys.h"

#include <array>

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
constexpr std::array<int, 1> openSecondLevel{cmdOpenSecondLevel};
// A top-level screen has "Exit" (1013), a second-level one "Exit" or "Exit without
// Saving" (1012); none has both.
constexpr std::array<int, 2> exits{cmdExit, cmdExitSecondLevel};

constexpr std::array keyBindings{
    KeyBinding{Key::up, numberUp},           KeyBinding{Key::down, numberDown},
    KeyBinding{Key::left, drawBack},         KeyBinding{Key::right, drawAhead},
    KeyBinding{Key::pageUp, eightBack},      KeyBinding{Key::pageDown, eightAhead},
    KeyBinding{Key::home, firstDraw},        KeyBinding{Key::end, lastDraw},
    KeyBinding{Key::enter, openSecondLevel}, KeyBinding{Key::escape, exits},
};

}  // namespace

std::span<const int> commandsOfKey(Key key) {
    for (const KeyBinding& binding : keyBindings) {
        if (binding.key == key) {
            return binding.commands;
        }
    }
    return {};
}

std::span<const int> exitCommands() {
    return exits;
}

}  // namespace duzor
