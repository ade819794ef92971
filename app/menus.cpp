// The menu resources of the program: "menum", "menu0".."menu9", "menu_1".."menu_3" and
// "menu_chance".
#include "app/menus.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "app/chance_resources.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Holds the menus as constant tables and finds them by name. The tables build on one another from
// the bottom up: items with a command, then entries with command 0 that carry a popup of such
// items, then the named menus, so each table must stand above those that use it. findMenu gives a
// menu by name, and menuCommands flattens its tree into a list of commands. The tables last for
// the whole run, so pointers and spans to them stay valid.
constexpr std::array<MenuItem, 7> numbers1to7{{{"1", cmdNumberToTest(1)},
                                               {"2", cmdNumberToTest(2)},
                                               {"3", cmdNumberToTest(3)},
                                               {"4", cmdNumberToTest(4)},
                                               {"5", cmdNumberToTest(5)},
                                               {"6", cmdNumberToTest(6)},
                                               {"7", cmdNumberToTest(7)}}};
// The two spaces before 8 and 9 are part of the text and widen the one-digit numbers toward the
// two-digit ones below them.
constexpr std::array<MenuItem, 7> numbers8to14{{{"  8", cmdNumberToTest(8)},
                                                {"  9", cmdNumberToTest(9)},
                                                {"10", cmdNumberToTest(10)},
                                                {"11", cmdNumberToTest(11)},
                                                {"12", cmdNumberToTest(12)},
                                                {"13", cmdNumberToTest(13)},
                                                {"14", cmdNumberToTest(14)}}};
constexpr std::array<MenuItem, 7> numbers15to21{{{"15", cmdNumberToTest(15)},
                                                 {"16", cmdNumberToTest(16)},
                                                 {"17", cmdNumberToTest(17)},
                                                 {"18", cmdNumberToTest(18)},
                                                 {"19", cmdNumberToTest(19)},
                                                 {"20", cmdNumberToTest(20)},
                                                 {"21", cmdNumberToTest(21)}}};
constexpr std::array<MenuItem, 7> numbers22to28{{{"22", cmdNumberToTest(22)},
                                                 {"23", cmdNumberToTest(23)},
                                                 {"24", cmdNumberToTest(24)},
                                                 {"25", cmdNumberToTest(25)},
                                                 {"26", cmdNumberToTest(26)},
                                                 {"27", cmdNumberToTest(27)},
                                                 {"28", cmdNumberToTest(28)}}};
// Four groups of seven reach 28, which leaves five numbers for the last group.
constexpr std::array<MenuItem, 5> numbers29to33{{{"29", cmdNumberToTest(29)},
                                                 {"30", cmdNumberToTest(30)},
                                                 {"31", cmdNumberToTest(31)},
                                                 {"32", cmdNumberToTest(32)},
                                                 {"33", cmdNumberToTest(33)}}};
// Command 0 marks an entry that only opens its popup; appendCommands relies on it. Each label
// spells out the numbers of its popup, so a change to a group has to be made in its label too.
constexpr std::array<MenuItem, 5> numberToTest{{
    {"   1    2    3    4    5    6    7", 0, numbers1to7},
    {"   8    9  10  11  12  13  14", 0, numbers8to14},
    {" 15  16  17  18  19  20  21", 0, numbers15to21},
    {" 22  23  24  25  26  27  28", 0, numbers22to28},
    {" 29  30  31  32  33", 0, numbers29to33},
}};

// The argument is the position in the list, counted from 0, not the number of draws: "500 Draws"
// sends cmdGoBack(2). goForward keeps the same steps at the same positions.
constexpr std::array<MenuItem, 4> goBack{{{"  100 Draws", cmdGoBack(0)},
                                          {"  200 Draws", cmdGoBack(1)},
                                          {"  500 Draws", cmdGoBack(2)},
                                          {"1000 Draws", cmdGoBack(3)}}};
constexpr std::array<MenuItem, 4> goForward{{{"  100 Draws", cmdGoForward(0)},
                                             {"  200 Draws", cmdGoForward(1)},
                                             {"  500 Draws", cmdGoForward(2)},
                                             {"1000 Draws", cmdGoForward(3)}}};
// Counted from 1, unlike the steps above: "Past Year", second in the list, is cmdPeriodMenu(2).
constexpr std::array<MenuItem, 6> timePeriod{{{"Past 2 Years", cmdPeriodMenu(1)},
                                              {"Past Year", cmdPeriodMenu(2)},
                                              {"Past 6 Months", cmdPeriodMenu(3)},
                                              {"Past 3 Months", cmdPeriodMenu(4)},
                                              {"Past 6 Weeks", cmdPeriodMenu(5)},
                                              {"Since February 4, 1995", cmdPeriodMenu(6)}}};

constexpr std::array<MenuItem, 1> aboutItems{{{"About Zentrova 'Duzor 6/33' Analyzer", cmdAbout}}};
// Some entries send the same command as the help menu of the screen itself, such as the frequency
// analyzer's. The frequency chart, the trend graph and the draw entry have commands of their own
// here, different from those of their date screens and second-level screens.
constexpr std::array<MenuItem, 10> mainHelp{{
    {"Frequency Analyzer Help", cmdHelpFrequencyAnalyzer},
    {"Regression Analyzer Help", cmdHelpRegressionAnalyzer},
    {"Conjunction Analyzer Help", cmdHelpConjunctionAnalyzer},
    {"'OVERDUE' Chart Help", cmdHelpOverdueChart},
    {"Frequency Chart Help", cmdHelpFrequencyChartMain},
    {"'Patterns' Help", cmdHelpPatterns},
    {"Skipping Habit Table Help", cmdHelpSkippingHabit},
    {"Archives and Trend Graph Help", cmdHelpTrendGraphMain},
    {"Enter New or Change Old Data Help", cmdHelpEntryMain},
    {"Random Generator Help", cmdHelpRandomGenerator},
}};

// One help item for each screen's menu. help5, help7 and help8 belong to date screens; the screens
// behind those have helpChart, helpEntry and helpGraph.
constexpr std::array<MenuItem, 1> help1{{{"Frequency Analyzer Help", cmdHelpFrequencyAnalyzer}}};
constexpr std::array<MenuItem, 1> help2{{{"Regression Analyzer Help", cmdHelpRegressionAnalyzer}}};
constexpr std::array<MenuItem, 1> help3{
    {{"Conjunction Analyzer Help", cmdHelpConjunctionAnalyzer}}};
constexpr std::array<MenuItem, 1> help4{{{"'OVERDUE' Chart Help", cmdHelpOverdueChart}}};
constexpr std::array<MenuItem, 1> help5{
    {{"Frequency Chart - Select Date Help", cmdHelpFrequencyChartDate}}};
constexpr std::array<MenuItem, 1> help6{{{"Patterns Help", cmdHelpPatterns}}};
constexpr std::array<MenuItem, 1> help7{
    {{"Entering New or Changing Old Data Help", cmdHelpEntryDate}}};
constexpr std::array<MenuItem, 1> help8{
    {{"Archives and Trend Graph - Select Date Help", cmdHelpTrendGraphDate}}};
constexpr std::array<MenuItem, 1> help9{{{"Skipping Habit Table Help", cmdHelpSkippingHabit}}};
constexpr std::array<MenuItem, 1> help0{{{"Random Number Generator Help", cmdHelpRandomGenerator}}};
constexpr std::array<MenuItem, 1> helpChart{{{"Frequency Chart Help", cmdHelpFrequencyChart}}};
constexpr std::array<MenuItem, 1> helpGraph{{{"Trend Graph Help", cmdHelpTrendGraph}}};
constexpr std::array<MenuItem, 1> helpEntry{{{"Enter New or Change Old Data Help", cmdHelpEntry}}};

constexpr std::array<MenuItem, 3> menum{
    {{"About", 0, aboutItems}, {"Tools", 0, toolsItems}, {"Help", 0, mainHelp}}};
constexpr std::array<MenuItem, 1> menu1{{{"Help", 0, help1}}};
// numberToTest is shared with menu9 and menuGraph, so a change to it shows in all three, and the
// command alone does not tell which menu it came from.
constexpr std::array<MenuItem, 2> menu2{{{"Number to Test", 0, numberToTest}, {"Help", 0, help2}}};
constexpr std::array<MenuItem, 1> menu3{{{"Help", 0, help3}}};
constexpr std::array<MenuItem, 1> menu4{{{"Help", 0, help4}}};
constexpr std::array<MenuItem, 3> menu5{
    {{"Go Back", 0, goBack}, {"Go Forward", 0, goForward}, {"Help", 0, help5}}};
constexpr std::array<MenuItem, 1> menu6{{{"Help", 0, help6}}};
constexpr std::array<MenuItem, 1> menu7{{{"Help", 0, help7}}};
// Differs from menu5 only in its help: both send the same Go Back and Go Forward commands.
constexpr std::array<MenuItem, 3> menu8{
    {{"Go Back", 0, goBack}, {"Go Forward", 0, goForward}, {"Help", 0, help8}}};
constexpr std::array<MenuItem, 3> menu9{
    {{"Number to Test", 0, numberToTest}, {"Time Period", 0, timePeriod}, {"Help", 0, help9}}};
constexpr std::array<MenuItem, 1> menu0{{{"Help", 0, help0}}};
constexpr std::array<MenuItem, 1> menuChart{{{"Help", 0, helpChart}}};
constexpr std::array<MenuItem, 2> menuGraph{
    {{"Number to Test", 0, numberToTest}, {"Help", 0, helpGraph}}};
constexpr std::array<MenuItem, 1> menuEntry{{{"Help", 0, helpEntry}}};

// The quoted name is the key for findMenu and need not match the constant: "menu_2" is menuGraph.
// Raise the size with each menu added; a size larger than the list would leave nameless entries
// that allMenus hands out as well.
constexpr std::array<MenuDefinition, 15> menus{{
    {"menum", menum},
    {"menu0", menu0},
    {"menu1", menu1},
    {"menu2", menu2},
    {"menu3", menu3},
    {"menu4", menu4},
    {"menu5", menu5},
    {"menu6", menu6},
    {"menu7", menu7},
    {"menu8", menu8},
    {"menu9", menu9},
    {"menu_1", menuChart},
    {"menu_2", menuGraph},
    {"menu_3", menuEntry},
    {"menu_chance", chanceMenu},
}};

}  // namespace

// The first match wins, so no two names may differ only in case. "MENU_2" finds "menu_2"; an
// unknown name gives nullptr. The result points into the table and is not the caller's to free.
const MenuDefinition* findMenu(std::string_view name) {
    const auto it = std::find_if(menus.begin(), menus.end(), [name](const MenuDefinition& m) {
        return sameResourceName(m.name, name);
    });
    return it == menus.end() ? nullptr : &*it;
}

namespace {

// Walks the tree depth first, so commands come out in the order they are read on the menu. An
// entry with command 0 adds nothing itself but its popup is still entered; an item without a popup
// ends the recursion.
void appendCommands(std::span<const MenuItem> items, std::vector<int>& commands) {
    for (const MenuItem& item : items) {
        if (item.command != 0) {
            commands.push_back(item.command);
        }
        appendCommands(item.popup, commands);
    }
}

}  // namespace

// For "menu2" this gives 34 commands: the numbers 1 to 33 from the five groups, then the
// regression help. A command that occurs twice in a menu would be listed twice.
std::vector<int> menuCommands(const MenuDefinition& menu) {
    std::vector<int> commands;
    appendCommands(menu.popups, commands);
    return commands;
}

std::span<const MenuDefinition> allMenus() {
    return menus;
}

// The sizes are compared first because this form of std::equal takes its length from `a` alone and
// would read past the end of a shorter `b`.
bool sameResourceName(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // std::tolower is defined only for EOF and values an unsigned char can hold; where
               // char is signed, a character above 127 would reach it as a negative number without
               // the cast.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace duzor
