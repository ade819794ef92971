// The screen-state machine: which screen each launcher opens, the menu items greyed and
// enabled on every transition, the commands that covered windows ignore, and the
// selection that carries from screen to screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "../support/table_walks.h"
#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

const std::set<int> jumpItems{301, 302, 303, 304, 401, 402, 403, 404};

/// Every item of the menu of the window of `state`.
std::set<int> itemsOfMenu(ScreenState state) {
    const std::vector<int> commands = menuCommands(screenMenu(state));
    return {commands.begin(), commands.end()};
}

/// The items greyed on `window`, as the window system was last told.
std::set<int> greyedItems(const TestApp& t, const AnalyzerWindow* window) {
    std::set<int> greyed;
    const auto it = t.windows.menuItems.find(window);
    if (it != t.windows.menuItems.end()) {
        for (const auto& [command, enabled] : it->second) {
            if (!enabled) {
                greyed.insert(command);
            }
        }
    }
    for (const int command : greyed) {
        EXPECT_FALSE(t.app->isMenuItemEnabled(*window, command)) << command;
    }
    return greyed;
}

// What the built-in screens are called and which buttons they make.
struct Opening {
    ScreenState state;
    std::string_view title;
    std::string_view menu;
    std::vector<int> buttons;  // commands in creation order
};

const std::vector<int> periodRow{717, 718, 719, 720, 721, 1013};
const std::vector<int> dateRow{1020, 1013, 1021, 1023, 1025, 1022, 1024, 1026};

const std::vector<Opening> openings{
    {ScreenState::frequencyAnalyzer, "Frequency Analyzer", "menu1", periodRow},
    {ScreenState::regressionAnalyzer, "Regression Analyzer", "menu2", {1015, 1016, 1013}},
    {ScreenState::conjunctionAnalyzer, "Conjunction Analyzer", "menu3", periodRow},
    {ScreenState::overdueChart, "'OVERDUE' Chart", "menu4", {1013}},
    {ScreenState::frequencyChartDate, "Frequency Chart - Select Date", "menu5", dateRow},
    {ScreenState::patterns, "Patterns", "menu6", {1013}},
    {ScreenState::entryDate,
     "Enter New or Change Old Data - Select Date",
     "menu7",
     {1020, 1013, 1021, 1023, 1022, 1024, 1026}},
    {ScreenState::trendGraphDate, "Archives - Trend Graph Select Date", "menu8", dateRow},
    {ScreenState::skippingHabit, "Skipping Habit Table", "menu9", {1015, 1016, 1013}},
    {ScreenState::randomGenerator, "Random Numbers Generator", "menu0", {1019, 1013}},
    {ScreenState::frequencyChart, "Frequency Chart", "menu_1", {1012}},
    {ScreenState::trendGraph, "Trend Graph", "menu_2", {1015, 1016, 1012}},
    {ScreenState::drawEntry, "Enter New Data", "menu_3", {1011, 1012}},
    {ScreenState::chance, "What Chance Alone Gives", "menu_chance", periodRow},
};

std::vector<int> buttonCommands(const AnalyzerWindow& window) {
    std::vector<int> commands;
    for (const ButtonDefinition& button : window.buttons()) {
        commands.push_back(button.command);
    }
    return commands;
}

// Each row of the screen table: the screen opened over the window of its parent, whose
// menu is greyed, as is the main window's; then its Exit, which enables them again and
// uncovers that window.
TEST(ScreenStates, EachScreenOpensAndClosesAsItsRowSays) {
    const std::set<int> mainMenuItems = itemsOfMenu(ScreenState::main);
    for (const ScreenDefinition& row : screenTable().subspan(1)) {
        SCOPED_TRACE(std::string(row.identity.title));
        TestApp t;
        openScreen(t, row.identity.state);
        const auto windows = t.app->openWindows();
        const bool second = screenLevel(row.identity.state) == 2;
        ASSERT_EQ(windows.size(), second ? 3U : 2U);
        AnalyzerWindow* screen = windows.back();
        AnalyzerWindow* below = windows[windows.size() - 2];
        EXPECT_EQ(t.shared().screenState, row.identity.state);
        EXPECT_EQ(screen->screenState(), row.identity.state);
        EXPECT_EQ(below->screenState(), *row.parent);
        EXPECT_EQ(screen->title(), row.identity.title);
        EXPECT_EQ(t.windows.openedTitles.back(), row.identity.title);
        EXPECT_EQ(screen->menuName(), row.identity.menu);
        EXPECT_EQ(screen->frame(), WindowFrame::screen);
        EXPECT_EQ(t.windows.owners.at(screen), below);
        EXPECT_EQ(t.windows.open, windows);

        EXPECT_EQ(greyedItems(t, below), itemsOfMenu(*row.parent));
        EXPECT_EQ(greyedItems(t, screen), std::set<int>{});
        EXPECT_EQ(greyedItems(t, windows.front()), mainMenuItems);  // for second level too

        t.windows.repaints.clear();
        t.press(second ? cmdExitSecondLevel : cmdExit);
        ASSERT_EQ(t.app->openWindows().size(), windows.size() - 1);
        EXPECT_EQ(&t.app->topWindow(), below);
        EXPECT_EQ(t.shared().screenState, below->screenState());
        EXPECT_EQ(greyedItems(t, below), std::set<int>{});
        EXPECT_EQ(greyedItems(t, windows.front()), second ? mainMenuItems : std::set<int>{});
        ASSERT_FALSE(t.windows.repaints.empty());
        EXPECT_EQ(t.windows.repaints.back().window, below);
        EXPECT_EQ(t.windows.repaints.back().area, wholeClientArea);
    }
}

// The greyed items are the whole menu of the window below: on the main window every item
// (About, Tools and Help), on a date screen its jump menus and its help.
TEST(ScreenStates, TheItemsGreyedBelowTheBuiltInScreensAreTheirWholeMenus) {
    EXPECT_TRUE(std::ranges::includes(
        itemsOfMenu(ScreenState::main),
        std::set<int>{12, 109, 110, 111, 112, 113, 114, 115, 116, 117, 118, 1030}));
    EXPECT_EQ(itemsOfMenu(ScreenState::frequencyChartDate),
              (std::set<int>{1131, 301, 302, 303, 304, 401, 402, 403, 404}));
    EXPECT_EQ(itemsOfMenu(ScreenState::trendGraphDate),
              (std::set<int>{1161, 301, 302, 303, 304, 401, 402, 403, 404}));
    EXPECT_EQ(itemsOfMenu(ScreenState::entryDate), std::set<int>{1151});
}

TEST(ScreenStates, TheBuiltInScreensHaveTheirTitlesMenusAndButtons) {
    for (const Opening& o : openings) {
        SCOPED_TRACE(std::string(o.title));
        TestApp t;
        openScreen(t, o.state);
        const AnalyzerWindow& screen = t.app->topWindow();
        EXPECT_EQ(screen.screenState(), o.state);
        EXPECT_EQ(screen.title(), o.title);
        EXPECT_EQ(screen.menuName(), o.menu);
        EXPECT_EQ(buttonCommands(screen), o.buttons);
    }
}

// The items a second-level screen greyed are enabled again on its Exit, and the date
// screen's buttons and menus act again.
TEST(ScreenStates, ADateScreenActsAgainAfterItsSecondLevelScreenCloses) {
    for (const ScreenState state :
         {ScreenState::frequencyChart, ScreenState::trendGraph, ScreenState::drawEntry}) {
        TestApp t;
        openScreen(t, state);
        t.press(cmdExitSecondLevel);
        AnalyzerWindow& dateScreen = t.app->topWindow();
        SCOPED_TRACE(std::string(dateScreen.title()));
        EXPECT_EQ(greyedItems(t, &dateScreen), std::set<int>{});
        const int last = t.app->history().drawCount() - 1;
        t.press(cmdLastEnteredDraw);
        t.press(cmdDrawBack);
        EXPECT_EQ(t.shared().selectedDraw, last - 1);
        if (state != ScreenState::drawEntry) {
            t.press(cmdGoBackFirst);
            EXPECT_EQ(t.shared().selectedDraw, last - 101);
        }
        t.press(cmdOpenSecondLevel);
        EXPECT_EQ(t.shared().screenState, state);
        t.press(cmdExitSecondLevel);
        t.press(cmdExit);
        EXPECT_EQ(t.shared().screenState, ScreenState::main);
        EXPECT_EQ(greyedItems(t, &t.app->mainWindow()), std::set<int>{});
    }
}

// While a second-level screen is open, the date screen underneath keeps its selection:
// its buttons do nothing, its jump menus and help item are greyed, and the handlers
// ignore the jump commands even if one arrived.
TEST(ScreenStates, TheDateScreenUnderASecondLevelScreenIgnoresEverything) {
    for (const ScreenState state :
         {ScreenState::frequencyChart, ScreenState::trendGraph, ScreenState::drawEntry}) {
        TestApp t;
        openScreen(t, state);
        AnalyzerWindow& dateScreen = *t.app->openWindows()[1];
        SCOPED_TRACE(std::string(dateScreen.title()));
        const std::string before = observe(t);
        for (const ButtonDefinition& button : dateScreen.buttons()) {
            t.app->command(dateScreen, button.command);
            EXPECT_EQ(observe(t), before) << "button " << button.command;
        }
        for (const int item : {1131, 1151, 1161, 301, 302, 303, 304, 401, 402, 403, 404}) {
            t.app->command(dateScreen, item);
            EXPECT_EQ(observe(t), before) << "menu item " << item;
        }
        for (const int jump : jumpItems) {
            t.app->sendCommand(dateScreen, jump);
            EXPECT_EQ(observe(t), before) << "jump " << jump;
        }
    }
}

// While any screen is open the main window's buttons and menu items do nothing.
TEST(ScreenStates, MainWindowButtonsAndItemsDoNothingWhileAScreenIsOpen) {
    for (const ScreenDefinition& row : screenTable().subspan(1)) {
        TestApp t;
        openScreen(t, row.identity.state);
        SCOPED_TRACE(std::string(t.app->topWindow().title()));
        const std::string before = observe(t);
        for (const ButtonDefinition& button : t.app->mainWindow().buttons()) {
            t.app->command(t.app->mainWindow(), button.command);
            EXPECT_EQ(observe(t), before) << "button " << button.command;
        }
        for (const int item : itemsOfMenu(ScreenState::main)) {
            t.app->command(t.app->mainWindow(), item);
            EXPECT_EQ(observe(t), before) << "menu item " << item;
        }
        EXPECT_FALSE(t.windows.ended);
    }
}

// A window reacts only to its own buttons and enabled menu items: commands from other
// screens, private command numbers and unknown numbers change nothing.
TEST(ScreenStates, CommandsAWindowDoesNotOfferAreIgnored) {
    struct Case {
        ScreenState state;
        std::vector<int> foreign;
    };
    const std::vector<Case> cases{
        {ScreenState::main, {1013, 1012, 1015, 601, 101, 717, 1021, 1131, 11115, 0, 99999}},
        {ScreenState::frequencyAnalyzer, {601, 1015, 101, 106, 1021, 1131, 110, 11117}},
        {ScreenState::entryDate, {1025, 301, 404, 1131, 11115, 1015}},
        {ScreenState::randomGenerator, {717, 1014, 1012, 1020, 11116}},
        {ScreenState::frequencyChart, {1013, 1020, 1021, 1015, 1131, 11118}},
    };
    for (const Case& c : cases) {
        TestApp t;
        openScreen(t, c.state);
        SCOPED_TRACE(std::string(t.app->topWindow().title()));
        const std::string before = observe(t);
        for (const int command : c.foreign) {
            t.press(command);
            EXPECT_EQ(observe(t), before) << command;
        }
    }
}

// testedNumber keeps the last value chosen on any screen; selectedPeriod starts at 1 on
// every opening of the screens of states 1, 2, 3, 4, 6 and 9.
TEST(ScreenStates, TestedNumberCarriesOverWhilePeriodStartsAt1) {
    TestApp t;
    EXPECT_EQ(t.shared().testedNumber, 1);
    openScreen(t, ScreenState::skippingHabit);
    EXPECT_EQ(t.shared().testedNumber, 1);
    t.press(cmdPeriodMenuLast);
    t.press(cmdNumberToTestFirst + 19);
    ASSERT_EQ(t.shared().selectedPeriod, 6);
    t.press(cmdExit);

    for (const ScreenState state : {ScreenState::frequencyAnalyzer, ScreenState::regressionAnalyzer,
                                    ScreenState::conjunctionAnalyzer, ScreenState::overdueChart,
                                    ScreenState::patterns, ScreenState::skippingHabit}) {
        t.shared().selectedPeriod = 5;
        openScreen(t, state);
        EXPECT_EQ(t.shared().selectedPeriod, 1) << stateNumber(state);
        EXPECT_EQ(t.shared().testedNumber, 20) << stateNumber(state);
        t.press(cmdExit);
    }

    // Through a second-level screen and back: the Trend Graph's choice stays.
    openScreen(t, ScreenState::trendGraph);
    EXPECT_EQ(t.shared().testedNumber, 20);
    t.press(cmdNumberUp);
    t.press(cmdExitSecondLevel);
    t.press(cmdExit);
    openScreen(t, ScreenState::regressionAnalyzer);
    EXPECT_EQ(t.shared().testedNumber, 21);
}

// A screen's close box is its Exit button: it does nothing on a date screen while the
// screen opened from it is open; the main window's ends the program whatever is open.
TEST(ScreenStates, ACloseRequestIsTheScreensExitAndTheMainWindowsEndsTheProgram) {
    TestApp t;
    openScreen(t, ScreenState::drawEntry);
    AnalyzerWindow& dateScreen = *t.app->openWindows()[1];
    const std::string before = observe(t);
    t.app->closeRequested(dateScreen);
    EXPECT_EQ(observe(t), before);

    TestApp byButton;
    openScreen(byButton, ScreenState::drawEntry);
    t.app->closeRequested(t.app->topWindow());
    byButton.press(cmdExitSecondLevel);
    EXPECT_EQ(observe(t), observe(byButton));
    ASSERT_EQ(t.shared().screenState, ScreenState::entryDate);
    t.app->closeRequested(t.app->topWindow());
    byButton.press(cmdExit);
    EXPECT_EQ(observe(t), observe(byButton));
    ASSERT_EQ(t.shared().screenState, ScreenState::main);

    openScreen(t, ScreenState::patterns);
    t.app->closeRequested(t.app->mainWindow());
    EXPECT_TRUE(t.windows.ended);
    EXPECT_TRUE(t.windows.open.empty());
    EXPECT_TRUE(t.app->openWindows().empty());

    TestApp exitProgram;
    exitProgram.press(cmdExitProgram);
    EXPECT_TRUE(exitProgram.windows.ended);
    EXPECT_TRUE(exitProgram.windows.open.empty());
}

}  // namespace
}  // namespace duzor
