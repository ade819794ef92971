#pragma once
// The screen table: one row for each screen state, saying everything that is the screen's:
// who it is (state, title), its menu (whose help items open its help dialogs) and its item
// in the main window's Help popup, where it sits (parent) and what opens it there (a
// launcher button of the main window, an item of the main window's menu, or a button of
// the parent screen), how it is made, and the files of figures it exports. Launching,
// exits, snapshots, greyed items, keys, the main window's buttons, menu and description
// and the figures export all read the rows; adding a screen is a row here plus its own
// files.

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "shell/figure_files.h"
#include "shell/screen_resources.h"
#include "shell/window_types.h"

namespace duzor {

// The main window's button that launches a top-level screen; the buttons are created in
// `creationOrder` (which is also the keyboard's Tab order), "Exit Program" last.
struct LauncherButton {
    std::string_view text;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int creationOrder = 0;
};

// An item of the main window's menu that opens a screen: the popup it stands in (made
// before "Help", where the first row names it) and its text.
struct MainMenuEntry {
    std::string_view popup;
    std::string_view text;
};

// What opens a screen on its parent: `command` is the number of the control. With a
// launcher or a menu entry the main window makes the control from the row; with neither
// it is a button that the parent screen makes itself (a date screen's button 1020).
struct ScreenOpener {
    int command = 0;
    std::optional<LauncherButton> launcher;
    std::optional<MainMenuEntry> menuItem;
};

using ScreenFactory = std::unique_ptr<AnalyzerWindow> (*)(ScreenServices&, const ScreenIdentity&);

struct ScreenDefinition {
    /// State, title and the name of its menu.
    ScreenIdentity identity;
    /// Its menu, Help last, named `identity.menu`; the main window's grows from the rows.
    const MenuDefinition* menu = nullptr;
    /// Its item in the main window's Help popup, with the dialog that item opens.
    std::optional<MenuItem> mainHelp;
    /// The window it opens on top of; the main window has none.
    std::optional<ScreenState> parent;
    ScreenOpener opener;
    ScreenFactory make = nullptr;
    /// The files of its figures that --export-stats writes, in this order; none for most.
    std::span<const FigureFile> figures{};
};

/// Every row, in the order of the screen states 0, 1, 2, ...
std::span<const ScreenDefinition> screenTable();

/// Adds the row of a screen beyond the built-in ones: its state is the next number, its
/// parent has a row, its menu is named as its identity says. Throws std::invalid_argument
/// otherwise. Rows are added before any window opens.
void addScreen(const ScreenDefinition& row);

/// Every row in the order of the main window's buttons: a screen opened from another
/// goes with the launcher of the screen below it, and the rows without a launcher come
/// after those with one, in the order of their states.
std::vector<const ScreenDefinition*> rowsInButtonOrder();

/// The row of `state`.
const ScreenDefinition& screenDefinition(ScreenState state);

/// The row of the screen that `command` opens from a window in `parent`; nullptr when
/// `command` opens nothing there.
const ScreenDefinition* screenOpenedBy(ScreenState parent, int command);

/// The menu of the window of `state`: its row's, or for the main window its own popups,
/// the items of the screens opened from its menu and the Help items of the rows.
const MenuDefinition& screenMenu(ScreenState state);

/// The menu named `name` among the rows', matched without regard to case; nullptr when
/// there is none.
const MenuDefinition* findMenu(std::string_view name);

/// The dialog named `name` that an item of a row's menu opens, matched without regard to
/// case; nullptr when there is none.
const DialogDefinition* findDialog(std::string_view name);

/// Constructs the window of `state` (which makes `state` the current screenState).
std::unique_ptr<AnalyzerWindow> makeScreen(ScreenState state, ScreenServices& services);

/// The commands that open the screen of `state` from the main state, in order (the
/// second-level screens through their date screen).
std::vector<int> launchPath(ScreenState state);

}  // namespace duzor
