#pragma once
// The menu resources of the built-in screens: "menu0".."menu9", "menu_1".."menu_3" and the
// main window's own popups, each help item bound to the dialog it opens. The screen table
// points each row at its menu and composes the main window's from the rows.

#include <span>
#include <string_view>
#include <vector>

#include "shell/screen_resources.h"

namespace duzor {

extern const MenuDefinition frequencyAnalyzerMenu;    // menu1
extern const MenuDefinition regressionAnalyzerMenu;   // menu2
extern const MenuDefinition conjunctionAnalyzerMenu;  // menu3
extern const MenuDefinition overdueChartMenu;         // menu4
extern const MenuDefinition frequencyChartDateMenu;   // menu5
extern const MenuDefinition patternsMenu;             // menu6
extern const MenuDefinition entryDateMenu;            // menu7
extern const MenuDefinition trendGraphDateMenu;       // menu8
extern const MenuDefinition skippingHabitMenu;        // menu9
extern const MenuDefinition randomGeneratorMenu;      // menu0
extern const MenuDefinition frequencyChartMenu;       // menu_1
extern const MenuDefinition trendGraphMenu;           // menu_2
extern const MenuDefinition drawEntryMenu;            // menu_3
/// "menum" before the rows add to it: the "About" popup.
extern const MenuDefinition mainMenuOwnPopups;

/// The command of every item of `menu`, popups left to right, items top to bottom.
std::vector<int> menuCommands(const MenuDefinition& menu);

/// The item of `menu` with `command`; nullptr when it has none.
const MenuItem* findItem(const MenuDefinition& menu, int command);

/// True when two resource names (menus, dialogs) are the same without regard to case.
bool sameResourceName(std::string_view a, std::string_view b);

}  // namespace duzor
