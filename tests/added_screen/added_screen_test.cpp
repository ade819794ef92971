// A screen that only this test adds, as a contributor would add one: a row and the
// screen's own files (here: this file), nothing else. It opens from its launcher on the
// main window, another from an item of the main window's menu; both close with their
// Exit button, have their help, and are snapshotted; the first exports a file of figures.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <algorithm>
#include <string>

#include "../support/fixtures.h"
#include "../support/table_walks.h"
#include "app/analyzer_app.h"
#include "app/screen_table.h"
#include "app/stats_export.h"
#include "qt/startup/snapshot.h"
#include "shell/command_ids.h"
#include "shell/screen_resources.h"

namespace duzor {
namespace {

// The screen's own command numbers, free in the program's table.
constexpr int cmdLaunchAdded = 1090;
constexpr int cmdToolsItem = 1091;
constexpr int cmdHelpAdded = 1092;

constexpr std::array<DialogControl, 2> addedHelpControls{{
    {ControlKind::text, {6, 3, 120, 9}, "Shows a blue box."},
    {ControlKind::okButton, {40, 16, 40, 18}, "OK"},
}};
constexpr DialogDefinition addedHelp{
    "DIALOG_ADDED", "Added Screen Help", {70, 14, 130, 40}, addedHelpControls};
// The item holds the address of addedHelp, which is a constant expression only because addedHelp
// has static storage.
constexpr std::array<MenuItem, 1> addedHelpItems{
    {{"Added Screen Help", cmdHelpAdded, {}, &addedHelp}}};
// Both menus below share this one Help popup and differ only in name, so either screen offers the
// same help command.
constexpr std::array<MenuItem, 1> addedPopups{{{"Help", 0, addedHelpItems, nullptr}}};
constexpr MenuDefinition addedMenu{"menu_added", addedPopups};
constexpr MenuDefinition toolsMenu{"menu_tools", addedPopups};

// The snapshot test reads this very pixel back. It is a corner of the box and so lies on the blue
// outline.
constexpr Point boxTopLeft{100, 100};

std::string addedCsv(const DrawHistory& history) {
    CsvText csv;
    csv.field("draws").endRow();
    csv.field(history.drawCount()).endRow();
    return csv.take();
}
constexpr std::array<FigureFile, 1> addedFigures{{{"added-screen.csv", addedCsv}}};

// Both added screens use this class. It supplies a single Exit button and a picture, and inherits
// all other behaviour from ScreenWindow and AnalyzerWindow.
class AddedWindow final : public ScreenWindow {
  public:
    AddedWindow(ScreenServices& services, const ScreenIdentity& identity)
        : ScreenWindow(services, identity, {{cmdExit, "Exit", 423, 395, 209, 40}}) {}
    void paint(DrawingSurface& surface) const override {
        // This replaces the red frame of ScreenWindow::paint, which is not called here.
        surface.drawBox(boxTopLeft, {200, 200}, 3, colour::blue);
    }
};

// The factory given in both table rows. Which screen the window stands for comes from `identity`
// alone, and constructing it already makes that state the current one.
std::unique_ptr<AnalyzerWindow> makeAdded(ScreenServices& services,
                                          const ScreenIdentity& identity) {
    return std::make_unique<AddedWindow>(services, identity);
}

// The states after the built-in ones, whatever their number.
const ScreenState addedState = static_cast<ScreenState>(screenTable().size());
// Both constants are set before main adds the rows, so size() still counts the built-in screens
// only. With N of them, addedState is N and toolsState is N + 1.
const ScreenState toolsState = static_cast<ScreenState>(screenTable().size() + 1);

void addTheScreens() {
    addScreen(
        {{addedState, "Added Screen", "menu_added"},
         &addedMenu,
         MenuItem{"Added Screen Help", cmdHelpAdded, {}, &addedHelp},
         ScreenState::main,
         {cmdLaunchAdded, LauncherButton{"Added Screen", 259, 340, 120, 40, 10}, std::nullopt},
         makeAdded,
         addedFigures});
    addScreen({{toolsState, "Tools Screen", "menu_tools"},
               &toolsMenu,
               std::nullopt,
               ScreenState::main,
               {cmdToolsItem, std::nullopt, MainMenuEntry{"Tools", "Tools Screen"}},
               makeAdded});
}

// The count of the main window's launchers as its description writes it: in words up to
// twelve, in figures beyond.
std::string launcherCountText(std::size_t count) {
    static constexpr std::array<std::string_view, 13> words{
        "No",    "One",   "Two",  "Three", "Four",   "Five",  "Six",
        "Seven", "Eight", "Nine", "Ten",   "Eleven", "Twelve"};
    return count < words.size() ? std::string(words[count]) : std::to_string(count);
}

// Wraps the one matching popup in a span of length 1, so that menuCommands walks that popup and
// not the whole menu. The result is empty when no popup has this text.
std::vector<int> itemsOfPopup(const MenuDefinition& menu, std::string_view popup) {
    for (const MenuItem& p : menu.popups) {
        if (p.text == popup) {
            return menuCommands({menu.name, std::span(&p, 1)});
        }
    }
    return {};
}

TEST(AddedScreen, OpensFromItsLauncherClosesAndHasItsHelp) {
    TestApp t;
    const auto launchers = t.app->mainWindow().buttons();
    const auto launcher =
        std::find_if(launchers.begin(), launchers.end(),
                     [](const ButtonDefinition& b) { return b.command == cmdLaunchAdded; });
    ASSERT_NE(launcher, launchers.end());
    EXPECT_EQ(launcher->text, "Added Screen");
    EXPECT_EQ(launchers.back().command, cmdExitProgram);
    const std::string count = launcherCountText(launchers.size() - 1);
    EXPECT_NE(t.app->description(t.app->mainWindow()).find(count + " buttons open the screens"),
              std::string::npos)
        << count;

    // The main window's Help lists it after the built-in screens, in the order of their
    // launchers (the Random Generator's last).
    const MenuDefinition& mainMenu = screenMenu(ScreenState::main);
    EXPECT_EQ(mainMenu.popups.back().text, "Help");
    const std::vector<int> help = itemsOfPopup(mainMenu, "Help");
    const auto added = std::find(help.begin(), help.end(), cmdHelpAdded);
    ASSERT_NE(added, help.end());
    EXPECT_LT(std::find(help.begin(), help.end(), cmdHelpRandomGenerator), added);
    t.press(cmdHelpAdded);
    ASSERT_EQ(t.windows.dialogs.size(), 1U);
    EXPECT_EQ(t.windows.dialogs.back().resource, "DIALOG_ADDED");

    t.press(cmdLaunchAdded);
    EXPECT_EQ(t.shared().screenState, addedState);
    EXPECT_EQ(t.app->topWindow().title(), "Added Screen");
    EXPECT_EQ(screenLevel(addedState), 1);
    EXPECT_FALSE(t.app->isMenuItemEnabled(t.app->mainWindow(), cmdHelpAdded));
    EXPECT_FALSE(t.app->isMenuItemEnabled(t.app->mainWindow(), cmdToolsItem));

    t.press(cmdHelpAdded);  // its own menu's Help item
    ASSERT_EQ(t.windows.dialogs.size(), 2U);
    EXPECT_EQ(t.windows.dialogs.back().parent, &t.app->topWindow());
    const DialogDefinition* dialog = findDialog(t.windows.dialogs.back().resource);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->caption, "Added Screen Help");

    t.press(cmdExit);
    EXPECT_EQ(t.shared().screenState, ScreenState::main);
    EXPECT_EQ(t.app->openWindows().size(), 1U);
    EXPECT_TRUE(t.app->isMenuItemEnabled(t.app->mainWindow(), cmdHelpAdded));

    // Escape and the window manager's close button leave it as Exit does.
    t.press(cmdLaunchAdded);
    EXPECT_TRUE(t.app->keyPressed(t.app->topWindow(), Key::escape));
    EXPECT_EQ(t.app->openWindows().size(), 1U);
    t.press(cmdLaunchAdded);
    t.app->closeRequested(t.app->topWindow());
    EXPECT_EQ(t.shared().screenState, ScreenState::main);
}

TEST(AddedScreen, OpensFromAnItemOfTheMainWindowsMenu) {
    TestApp t;
    const MenuDefinition& mainMenu = screenMenu(ScreenState::main);
    EXPECT_EQ(mainMenu.popups.back().text, "Help");
    // The added row's item comes after those of the built-in rows.
    const std::vector<int> tools = itemsOfPopup(mainMenu, "Tools");
    const auto item = std::find(tools.begin(), tools.end(), cmdToolsItem);
    ASSERT_NE(item, tools.end());
    EXPECT_LT(std::find(tools.begin(), tools.end(), cmdLaunchChance), item);
    t.press(cmdToolsItem);
    EXPECT_EQ(t.shared().screenState, toolsState);
    // While it is open the item is greyed and does nothing.
    EXPECT_FALSE(t.app->isMenuItemEnabled(t.app->mainWindow(), cmdToolsItem));
    t.app->command(t.app->mainWindow(), cmdToolsItem);
    EXPECT_EQ(t.app->openWindows().size(), 2U);
    t.press(cmdExit);
    EXPECT_EQ(t.shared().screenState, ScreenState::main);
    EXPECT_TRUE(t.app->isMenuItemEnabled(t.app->mainWindow(), cmdToolsItem));
}

// Its figures are exported with the others: its launcher stands after the built-in ones,
// so its file comes before those of "What Chance Alone Gives" (from the menu).
TEST(AddedScreen, ItsFiguresAreExportedThroughItsRow) {
    const std::vector<StatsFile> files = statsExport(loadInitialDrawHistory());
    auto place = [&files](std::string_view name) {
        return std::find_if(files.begin(), files.end(),
                            [name](const StatsFile& file) { return file.name == name; });
    };
    const auto added = place("added-screen.csv");
    ASSERT_NE(added, files.end());
    EXPECT_EQ(added->csv, "draws\n231\n");
    EXPECT_LT(place("trend-graph.csv"), added);
    EXPECT_LT(added, place("chance.csv"));
}

TEST(AddedScreen, RowsThatDoNotFitAreRefused) {
    // The table already holds the two added rows, so its size is the first state number still
    // free.
    const ScreenState next = static_cast<ScreenState>(screenTable().size());
    const ScreenOpener freeLauncher{1093, LauncherButton{"X", 0, 0, 10, 10, 11}, std::nullopt};
    const ScreenDefinition fits{{next, "X", "menu_x"}, &addedMenu,   std::nullopt,
                                ScreenState::main,     freeLauncher, makeAdded};
    struct Case {
        const char* why;
        ScreenDefinition row;
    };
    std::vector<Case> cases;
    // Each case changes its own copy of `fits`, so no change carries over to the next one.
    // `change` is a generic parameter because every lambda has a type of its own.
    auto with = [&](const char* why, auto change) {
        ScreenDefinition row = fits;
        change(row);
        cases.push_back({why, row});
    };
    with("a state taken", [](ScreenDefinition& r) { r.identity.state = ScreenState::patterns; });
    with("a state beyond the next", [&](ScreenDefinition& r) {
        r.identity.state = static_cast<ScreenState>(stateNumber(next) + 1);
    });
    with("a menu named otherwise", [](ScreenDefinition& r) { r.identity.menu = "menu1"; });
    with("a launcher's number taken",
         [](ScreenDefinition& r) { r.opener.command = cmdLaunchPatterns; });
    with("the number of Exit Program",
         [](ScreenDefinition& r) { r.opener.command = cmdExitProgram; });
    with("the number of a main menu item",
         [](ScreenDefinition& r) { r.opener.command = cmdHelpPatterns; });
    with("a launcher on a screen", [](ScreenDefinition& r) { r.parent = ScreenState::patterns; });
    // The parent is optional in a row, but addScreen must not accept a row that lacks it.
    with("no parent", [](ScreenDefinition& r) { r.parent.reset(); });
    for (const Case& c : cases) {
        // The name of the case is printed on failure, as the loop would otherwise not tell which
        // row was accepted.
        EXPECT_THROW(addScreen(c.row), std::invalid_argument) << c.why;
    }
    // A refused row must leave the table as it was. The other tests in this process read the same
    // table, so a leftover row would reach them too.
    EXPECT_EQ(screenTable().size(), static_cast<std::size_t>(stateNumber(next)));
}

TEST(AddedScreen, IsSnapshottedAfterTheBuiltInScreens) {
    int argc = 1;
    char name[] = "added_screen_tests";
    char* argv[] = {name, nullptr};
    const QApplication application(argc, argv);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const Expected<void, QString> written = writeSnapshots(folder.path(), loadInitialDrawHistory());
    ASSERT_TRUE(written) << (written ? QString() : written.error()).toStdString();
    for (const ScreenState state : {addedState, toolsState}) {
        const QImage picture(
            QDir(folder.path()).filePath(QStringLiteral("screen-%1.png").arg(stateNumber(state))));
        ASSERT_FALSE(picture.isNull()) << stateNumber(state);
        EXPECT_EQ(picture.pixelColor(boxTopLeft.x, boxTopLeft.y), QColor(Qt::blue));
    }
    EXPECT_FALSE(QFileInfo::exists(
        QDir(folder.path()).filePath(QStringLiteral("screen-%1.png").arg(screenTable().size()))));
}

}  // namespace
}  // namespace duzor

// The tests need a main of their own because the rows must be in the table before any of them
// runs. Adding them inside a test would make the others depend on the order of execution, and
// adding them twice would be refused since their states would be taken.
int main(int argc, char** argv) {
    duzor::addTheScreens();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
