// The screen table, the main window's menu composed from it, and the lookups that the
// launch paths, exits, snapshots and the window system's menus and dialogs use.
#include "app/screen_table.h"

#include <algorithm>
#include <stdexcept>

#include "analyses/chance_resources.h"
#include "analyses/chance_screen.h"
#include "analyses/conjunction_analyzer.h"
#include "analyses/conjunction_analyzer_resources.h"
#include "analyses/frequency_analyzer.h"
#include "analyses/frequency_analyzer_resources.h"
#include "analyses/overdue_chart.h"
#include "analyses/overdue_chart_resources.h"
#include "analyses/patterns.h"
#include "analyses/patterns_resources.h"
#include "analyses/random_generator_resources.h"
#include "analyses/random_generator_screen.h"
#include "analyses/regression_analyzer.h"
#include "analyses/regression_analyzer_resources.h"
#include "analyses/skipping_habit.h"
#include "analyses/skipping_habit_resources.h"
#include "app/main_window.h"
#include "app/main_window_resources.h"
#include "archive/date_selection.h"
#include "archive/draw_entry.h"
#include "archive/draw_entry_resources.h"
#include "archive/frequency_chart.h"
#include "archive/frequency_chart_resources.h"
#include "archive/trend_graph.h"
#include "archive/trend_graph_resources.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Keeps one row of data for each screen and answers from these rows how a screen is titled,
// opened, given a menu and constructed. The rows are built on first use into a single shared
// table, and the main window's menu is composed from them at the same moment. A row's position
// equals its state number, which lookups by state depend on. Adding a screen checks the new row
// against the table, appends it and composes the main menu again. Menus and dialogs are found by
// walking the rows, so an added screen takes part without further registration.
template <typename Window>
std::unique_ptr<AnalyzerWindow> make(ScreenServices& services, const ScreenIdentity& identity) {
    return std::make_unique<Window>(services, identity);
}

using S = ScreenState;

// Where the row stands among the main window's buttons: its launcher's place, or that of
// the screen below it; after every launcher when neither has one.
int buttonOrder(std::span<const ScreenDefinition> rows, const ScreenDefinition& row) {
    const ScreenDefinition* r = &row;
    while (!r->opener.launcher && r->parent && *r->parent != ScreenState::main) {
        r = &rows[static_cast<std::size_t>(stateNumber(*r->parent))];
    }
    return r->opener.launcher ? r->opener.launcher->creationOrder : 1 << 20;
}

std::vector<const ScreenDefinition*> inButtonOrder(std::span<const ScreenDefinition> rows) {
    std::vector<const ScreenDefinition*> ordered;
    for (const ScreenDefinition& row : rows) {
        ordered.push_back(&row);
    }
    std::stable_sort(ordered.begin(), ordered.end(), [rows](const auto* a, const auto* b) {
        return buttonOrder(rows, *a) < buttonOrder(rows, *b);
    });
    return ordered;
}

// The main window with a launcher for each row that asks for one, in their creation order.
std::unique_ptr<AnalyzerWindow> makeMainWindow(ScreenServices& services,
                                               const ScreenIdentity& identity) {
    std::vector<ButtonDefinition> launchers;
    for (const ScreenDefinition* row : inButtonOrder(screenTable())) {
        if (const auto& b = row->opener.launcher) {
            launchers.push_back({row->opener.command, b->text, b->x, b->y, b->width, b->height});
        }
    }
    return std::make_unique<MainWindow>(services, identity, std::move(launchers));
}

// Leaves the menu entry empty, so MainMenu::compose makes no item for the screen; the button's
// creation order also decides where its help item stands.
ScreenOpener launcher(int command, LauncherButton button) {
    return {command, button, std::nullopt};
}

// A screen opened by an item of the main window's menu.
ScreenOpener menuItemOpener(int command, MainMenuEntry entry) {
    return {command, std::nullopt, entry};
}

// A screen opened by a button that its parent makes itself.
ScreenOpener ownButton(int command) {
    return {command, std::nullopt, std::nullopt};
}

// The item keeps a pointer to the dialog, so the dialog must outlive the table. findDialogIn later
// reaches the dialog by its name through this pointer.
MenuItem mainHelpItem(std::string_view text, int command, const DialogDefinition& dialog) {
    return {text, command, {}, &dialog};
}

// clang-format off
std::vector<ScreenDefinition> builtInRows() {
    return {
    // identity: state, title, menu name; menu; item in the main Help popup; parent; opener;
    // make; figures
    {{S::main, "Zentrova 'Duzor 6/33' Analyzer", "menum"}, &mainMenuOwnPopups,
        std::nullopt, std::nullopt, ownButton(0), makeMainWindow},
    {{S::frequencyAnalyzer, "Frequency Analyzer", "menu1"}, &frequencyAnalyzerMenu,
        mainHelpItem("Frequency Analyzer Help", cmdHelpFrequencyAnalyzer, frequencyAnalyzerHelp),
        S::main, launcher(cmdLaunchFrequencyAnalyzer, {"Frequency Analyses", 10, 260, 229, 35, 0}),
        make<FrequencyAnalyzerWindow>, frequencyAnalyzerFigures},
    {{S::regressionAnalyzer, "Regression Analyzer", "menu2"}, &regressionAnalyzerMenu,
        mainHelpItem("Regression Analyzer Help", cmdHelpRegressionAnalyzer, regressionAnalyzerHelp),
        S::main, launcher(cmdLaunchRegressionAnalyzer, {"Regression Analyses", 30, 295, 229, 35, 1}),
        make<RegressionAnalyzerWindow>, regressionAnalyzerFigures},
    {{S::conjunctionAnalyzer, "Conjunction Analyzer", "menu3"}, &conjunctionAnalyzerMenu,
        mainHelpItem("Conjunction Analyzer Help", cmdHelpConjunctionAnalyzer, conjunctionAnalyzerHelp),
        S::main, launcher(cmdLaunchConjunctionAnalyzer, {"Conjunction Analyses", 50, 330, 229, 35, 2}),
        make<ConjunctionAnalyzerWindow>, conjunctionAnalyzerFigures},
    {{S::overdueChart, "'OVERDUE' Chart", "menu4"}, &overdueChartMenu,
        mainHelpItem("'OVERDUE' Chart Help", cmdHelpOverdueChart, overdueChartHelp),
        S::main, launcher(cmdLaunchOverdueChart, {"'OVERDUE' Chart", 70, 365, 229, 35, 3}),
        make<OverdueChartWindow>, overdueChartFigures},
    {{S::frequencyChartDate, "Frequency Chart - Select Date", "menu5"}, &frequencyChartDateMenu,
        mainHelpItem("Frequency Chart Help", cmdHelpFrequencyChartMain, frequencyChartMainHelp),
        S::main, launcher(cmdLaunchFrequencyChartDate, {"Frequency Chart", 90, 400, 229, 35, 4}),
        make<DateSelectionWindow>},
    {{S::patterns, "Patterns", "menu6"}, &patternsMenu,
        mainHelpItem("'Patterns' Help", cmdHelpPatterns, patternsHelp),
        S::main, launcher(cmdLaunchPatterns, {"Patterns", 399, 260, 229, 35, 5}),
        make<PatternsWindow>, patternsFigures},
    {{S::entryDate, "Enter New or Change Old Data - Select Date", "menu7"}, &entryDateMenu,
        mainHelpItem("Enter New or Change Old Data Help", cmdHelpEntryMain, entryMainHelp),
        S::main, launcher(cmdLaunchEntryDate, {"Enter New or Change Old Data", 339, 365, 229, 35, 8}),
        make<DateSelectionWindow>},
    {{S::trendGraphDate, "Archives - Trend Graph Select Date", "menu8"}, &trendGraphDateMenu,
        mainHelpItem("Archives and Trend Graph Help", cmdHelpTrendGraphMain, trendGraphMainHelp),
        S::main, launcher(cmdLaunchTrendGraphDate, {"Archives and Trend Analyses", 359, 330, 229, 35, 7}),
        make<DateSelectionWindow>},
    {{S::skippingHabit, "Skipping Habit Table", "menu9"}, &skippingHabitMenu,
        mainHelpItem("Skipping Habit Table Help", cmdHelpSkippingHabit, skippingHabitHelp),
        S::main, launcher(cmdLaunchSkippingHabit, {"Skipping Habit Table", 379, 295, 229, 35, 6}),
        make<SkippingHabitWindow>, skippingHabitFigures},
    {{S::randomGenerator, "Random Numbers Generator", "menu0"}, &randomGeneratorMenu,
        mainHelpItem("Random Generator Help", cmdHelpRandomGenerator, randomGeneratorHelp),
        S::main, launcher(cmdLaunchRandomGenerator, {"Random Generator", 319, 400, 229, 35, 9}),
        make<RandomGeneratorWindow>},
    {{S::frequencyChart, "Frequency Chart", "menu_1"}, &frequencyChartMenu,
        std::nullopt, S::frequencyChartDate, ownButton(cmdOpenSecondLevel), make<FrequencyChartWindow>,
        frequencyChartFigures},
    {{S::trendGraph, "Trend Graph", "menu_2"}, &trendGraphMenu,
        std::nullopt, S::trendGraphDate, ownButton(cmdOpenSecondLevel), make<TrendGraphWindow>,
        trendGraphFigures},
    {{S::drawEntry, "Enter New Data", "menu_3"}, &drawEntryMenu,
        std::nullopt, S::entryDate, ownButton(cmdOpenSecondLevel), make<DrawEntryWindow>},
    {{S::chance, "What Chance Alone Gives", "menu_chance"}, &chanceMenu,
        std::nullopt, S::main, menuItemOpener(cmdLaunchChance, {"Tools", "What Chance Alone Gives"}),
        make<ChanceWindow>, chanceFigures},
    };
}
// clang-format on

// The main window's menu: its own popups, then a popup for each name that the rows'
// menu entries give (in the order first named), then "Help" with the rows' help items,
// those of the launched screens in the order of their buttons, the others after.
class MainMenu {
  public:
    void compose(std::span<const ScreenDefinition> rows) {
        popupItems_.clear();
        popupNames_.clear();
        for (const ScreenDefinition& row : rows) {
            if (row.parent == ScreenState::main && row.opener.menuItem) {
                const MainMenuEntry& entry = *row.opener.menuItem;
                itemsOf(entry.popup).push_back({entry.text, row.opener.command, {}, nullptr});
            }
        }
        std::vector<MenuItem>& help = itemsOf("Help");
        for (const ScreenDefinition* row : inButtonOrder(rows)) {
            if (row->mainHelp) {
                help.push_back(*row->mainHelp);
            }
        }
        popups_.assign(mainMenuOwnPopups.popups.begin(), mainMenuOwnPopups.popups.end());
        for (std::size_t i = 0; i < popupNames_.size(); ++i) {
            popups_.push_back({popupNames_[i], 0, popupItems_[i], nullptr});
        }
        menu_ = {mainMenuOwnPopups.name, popups_};
    }
    const MenuDefinition& menu() const { return menu_; }

  private:
    // "Help" is asked for last, so it stands at the end.
    std::vector<MenuItem>& itemsOf(std::string_view popup) {
        const auto it = std::find(popupNames_.begin(), popupNames_.end(), popup);
        if (it != popupNames_.end()) {
            return popupItems_[static_cast<std::size_t>(it - popupNames_.begin())];
        }
        popupNames_.push_back(popup);
        return popupItems_.emplace_back();
    }

    // These are views of the names in the rows' menu entries, so the characters must outlive the
    // menu; the built-in rows use string literals.
    std::vector<std::string_view> popupNames_;
    std::vector<std::vector<MenuItem>> popupItems_;
    std::vector<MenuItem> popups_;
    // Views popups_, whose entries in turn view popupItems_. A copied MainMenu would still point
    // into the lists of its source.
    MenuDefinition menu_;
};

// The rows are initialised before the constructor body runs, so compose already sees the full
// table.
struct Table {
    std::vector<ScreenDefinition> rows = builtInRows();
    MainMenu mainMenu;
    Table() { mainMenu.compose(rows); }
};

// The table is built at the first call, and every later call gets the same instance, including the
// rows that addScreen has appended.
Table& table() {
    static Table instance;
    return instance;
}

// Searches depth first, an item's own dialog before those in its popup, and returns the first
// match. An item without a popup has an empty span, which ends the recursion.
const DialogDefinition* findDialogIn(std::span<const MenuItem> items, std::string_view name) {
    for (const MenuItem& item : items) {
        if (item.dialog != nullptr && sameResourceName(item.dialog->name, name)) {
            return item.dialog;
        }
        if (const DialogDefinition* found = findDialogIn(item.popup, name)) {
            return found;
        }
    }
    return nullptr;
}

// True when no control of the window of `parent` that the table knows has `command`: not
// its menu's items, nor the buttons that end the program or leave a screen.
bool commandIsFree(ScreenState parent, int command) {
    // The three leaving commands are named here because they belong to buttons, which a search of
    // the menu would not find. Commands that open screens from the parent are checked separately
    // by addScreen.
    return command != cmdExitProgram && command != cmdExit && command != cmdExitSecondLevel &&
           findItem(screenMenu(parent), command) == nullptr;
}

}  // namespace

// The span views the live rows; a later addScreen may move them, so fetch it again after adding a
// screen.
std::span<const ScreenDefinition> screenTable() {
    return table().rows;
}

void addScreen(const ScreenDefinition& row) {
    Table& t = table();
    // The new state must be the next free number: with the 15 built-in rows, 0 to 14, only state
    // 15 is accepted. This keeps position and state number equal.
    const bool nextState = stateNumber(row.identity.state) == static_cast<int>(t.rows.size());
    // A parent must have a lower number than its child, so chains of parents cannot form a loop
    // and launchPath comes to an end.
    const bool parentKnown = row.parent && stateNumber(*row.parent) >= 0 &&
                             stateNumber(*row.parent) < stateNumber(row.identity.state);
    // The main window makes launchers and menu items; other screens make their buttons.
    const bool openerFits =
        row.opener.command != 0 &&
        ((!row.opener.launcher && !row.opener.menuItem) || row.parent == ScreenState::main) &&
        screenOpenedBy(*row.parent, row.opener.command) == nullptr &&
        commandIsFree(*row.parent, row.opener.command);
    // The null test of the menu comes before its name is read. The menu must carry the name given
    // in the identity, and no row may use that name yet, as findMenu would return only the first.
    // Everything is checked before the table changes, so a refused row leaves it as it was.
    if (!nextState || !parentKnown || !openerFits || row.menu == nullptr || row.make == nullptr ||
        !sameResourceName(row.menu->name, row.identity.menu) ||
        findMenu(row.identity.menu) != nullptr) {
        throw std::invalid_argument("addScreen: the row does not fit the table");
    }
    t.rows.push_back(row);
    // The new row's menu entry and help item show up in the main menu only through this second
    // composing.
    t.mainMenu.compose(t.rows);
}

std::vector<const ScreenDefinition*> rowsInButtonOrder() {
    return inButtonOrder(table().rows);
}

const ScreenDefinition& screenDefinition(ScreenState state) {
    const std::vector<ScreenDefinition>& rows = table().rows;
    const auto index = static_cast<std::size_t>(stateNumber(state));
    // A negative state number becomes a huge index and fails the size test. The second test
    // catches a row standing at the wrong position.
    if (index >= rows.size() || rows[index].identity.state != state) {
        throw std::out_of_range("screenDefinition: no such screen state");
    }
    return rows[index];
}

// Parent and command are needed together, since the three date screens all use cmdOpenSecondLevel.
// The main row has no parent and so never matches.
const ScreenDefinition* screenOpenedBy(ScreenState parent, int command) {
    const std::vector<ScreenDefinition>& rows = table().rows;
    const auto it = std::find_if(rows.begin(), rows.end(), [&](const ScreenDefinition& row) {
        return row.parent == parent && row.opener.command == command;
    });
    return it == rows.end() ? nullptr : &*it;
}

// The main row's own menu holds only its fixed popups; the composed one, with the added items and
// "Help", must be used in its place.
const MenuDefinition& screenMenu(ScreenState state) {
    return state == ScreenState::main ? table().mainMenu.menu() : *screenDefinition(state).menu;
}

const MenuDefinition* findMenu(std::string_view name) {
    for (const ScreenDefinition& row : table().rows) {
        if (sameResourceName(row.identity.menu, name)) {
            // Goes through screenMenu so that "menum" gives the composed main menu and not the
            // shorter one in its row.
            return &screenMenu(row.identity.state);
        }
    }
    return nullptr;
}

// The main window is the first row, so its composed Help popup is searched before the menus of the
// other screens; the first dialog with the name wins.
const DialogDefinition* findDialog(std::string_view name) {
    for (const ScreenDefinition& row : table().rows) {
        if (const DialogDefinition* found =
                findDialogIn(screenMenu(row.identity.state).popups, name)) {
            return found;
        }
    }
    return nullptr;
}

// An unknown state throws in screenDefinition before anything is constructed. The identity from
// the row lets one class serve several screens, as DateSelectionWindow does for three of them.
std::unique_ptr<AnalyzerWindow> makeScreen(ScreenState state, ScreenServices& services) {
    const ScreenDefinition& row = screenDefinition(state);
    return row.make(services, row.identity);
}

// Climbs from the screen to the main window and puts each command in front, so the result reads
// from the top down. The trend graph gives cmdLaunchTrendGraphDate, then cmdOpenSecondLevel; the
// main state has no parent and gives an empty path.
std::vector<int> launchPath(ScreenState state) {
    std::vector<int> path;
    for (const ScreenDefinition* row = &screenDefinition(state); row->parent;
         row = &screenDefinition(*row->parent)) {
        path.insert(path.begin(), row->opener.command);
    }
    return path;
}

}  // namespace duzor
