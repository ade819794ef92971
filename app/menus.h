#pragma once
// The menu resources of every window: popups, item texts and command numbers. The last
// popup of every menu is "Help", which the window system places at the right end.

#include <span>
#include <string_view>
#include <vector>

namespace duzor {

// An item with a command, or (command 0) a popup with the items in `popup`.
struct MenuItem {
    std::string_view text;
    int command = 0;
    std::span<const MenuItem> popup{};
};

struct MenuDefinition {
    std::string_view name;
    std::span<const MenuItem> popups;  // top-level popups, left to right; Help last
};

/// The menu resource named `name` ("menum", "menu0".."menu9", "menu_1".."menu_3",
/// "menu_chance"),
/// matched without regard to case; nullptr when there is none.
const MenuDefinition* findMenu(std::string_view name);

/// Every menu resource, in the order of the resource names above.
std::span<const MenuDefinition> allMenus();

/// The command of every item of `menu`, popups left to right, items top to bottom.
std::vector<int> menuCommands(const MenuDefinition& menu);

/// True when two resource names (menus, dialogs) are the same without regard to case.
bool sameResourceName(std::string_view a, std::string_view b);

}  // namespace duzor
