#pragma once
// The QAction of a menu item in a window's menu bar, for the Qt tests: found as a user
// finds it, by the texts of its popups and its own in the menu resource the bar was built
// from.

#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <span>

#include "qt/window/qt_text.h"
#include "shell/screen_resources.h"

namespace duzor {

/// The action among `actions` (a bar's or a popup's) of the item `command` of `items`,
/// each item found by its text and searched through the popups; null when there is none.
/// Actions the program adds beside the resource (the File menu, "My Tickets") are passed.
inline QAction* actionOfItem(const QList<QAction*>& actions, std::span<const MenuItem> items,
                             int command) {
    for (const MenuItem& item : items) {
        const QString text = qtText(item.text);
        const auto found = std::find_if(actions.begin(), actions.end(), [&](QAction* action) {
            return !action->isSeparator() && action->text() == text;
        });
        if (found == actions.end()) {
            continue;
        }
        if (item.popup.empty()) {
            if (item.command == command) {
                return *found;
            }
        } else if ((*found)->menu() != nullptr) {
            if (QAction* inside = actionOfItem((*found)->menu()->actions(), item.popup, command)) {
                return inside;
            }
        }
    }
    return nullptr;
}

/// The action of the item `command` of `menu` in `bar`, the menu bar built from it.
inline QAction* menuItemAction(const QMenuBar& bar, const MenuDefinition& menu, int command) {
    return actionOfItem(bar.actions(), menu.popups, command);
}

}  // namespace duzor
