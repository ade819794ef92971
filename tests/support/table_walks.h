#pragma once
// Walks over the screen table for the tests: the level of a screen, and every menu and
// dialog that the rows reach.

#include <algorithm>
#include <span>
#include <vector>

#include "app/screen_table.h"

namespace duzor {

/// How many screens lie below that of `state`, by the parents of the rows: 0 for the main
/// window, 1 for a screen opened from it, 2 for one opened from such a screen.
inline int screenLevel(ScreenState state) {
    int level = 0;
    for (const ScreenDefinition* row = &screenDefinition(state); row->parent;
         row = &screenDefinition(*row->parent)) {
        ++level;
    }
    return level;
}

/// The menu of every row, in state order.
inline std::vector<const MenuDefinition*> allMenus() {
    std::vector<const MenuDefinition*> menus;
    for (const ScreenDefinition& row : screenTable()) {
        menus.push_back(&screenMenu(row.identity.state));
    }
    return menus;
}

inline void collectDialogs(std::span<const MenuItem> items,
                           std::vector<const DialogDefinition*>& dialogs) {
    for (const MenuItem& item : items) {
        if (item.dialog != nullptr &&
            std::find(dialogs.begin(), dialogs.end(), item.dialog) == dialogs.end()) {
            dialogs.push_back(item.dialog);
        }
        collectDialogs(item.popup, dialogs);
    }
}

/// Every dialog that an item of a row's menu opens, each once.
inline std::vector<const DialogDefinition*> allDialogs() {
    std::vector<const DialogDefinition*> dialogs;
    for (const MenuDefinition* menu : allMenus()) {
        collectDialogs(menu->popups, dialogs);
    }
    return dialogs;
}

}  // namespace duzor
