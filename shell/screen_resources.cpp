// The walks over a menu resource: its commands, the item of a command, and the names of
// resources compared as the original compares them, without regard to case.
#include "shell/screen_resources.h"

#include <algorithm>
#include <cctype>

namespace duzor {
namespace {

void appendCommands(std::span<const MenuItem> items, std::vector<int>& commands) {
    for (const MenuItem& item : items) {
        if (item.command != 0) {
            commands.push_back(item.command);
        }
        appendCommands(item.popup, commands);
    }
}

const MenuItem* findItemIn(std::span<const MenuItem> items, int command) {
    for (const MenuItem& item : items) {
        if (item.command != 0 && item.command == command) {
            return &item;
        }
        if (const MenuItem* found = findItemIn(item.popup, command)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<int> menuCommands(const MenuDefinition& menu) {
    std::vector<int> commands;
    appendCommands(menu.popups, commands);
    return commands;
}

const MenuItem* findItem(const MenuDefinition& menu, int command) {
    return findItemIn(menu.popups, command);
}

bool sameResourceName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace duzor
