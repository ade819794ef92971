#pragma once
// Every menu and dialog that the screen table's rows reach, for the tests that go
// through them all.

#include <algorithm>
#include <span>
#include <vector>

#include "app/screen_table.h"

namespace duzor {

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
