// The menus and the dialog resources: every Help item of every window opens its own
// dialog over the window in front, the resources are found whatever the case of the
// name, and the shared popups carry the commands their handlers expect.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "../support/table_walks.h"
#include "shell/command_ids.h"
#include "shell/screen_resources.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

struct HelpEntry {
    std::string_view resource;
    std::string_view caption;
};

// The built-in help and About commands with their dialogs and captions.
const std::map<int, HelpEntry> helpTable{
    {12, {"About", "About "}},
    {109, {"DIALOG_1", "Frequency Analyses Help"}},
    {110, {"DIALOG_2", "Regression Analyses Help"}},
    {111, {"DIALOG_3", "Conjunction Analyses Help"}},
    {112, {"DIALOG_4", "'OVERDUE' Chart Analyses Help"}},
    {113, {"DIALOG_5", "Frequency Chart Help"}},
    {1131, {"DIALOG_5a", "Frequency Chart - Select Date Help"}},
    {1132, {"DIALOG_5b", "Frequency Chart Help"}},
    {114, {"DIALOG_6", "'PATTERNS' Analyses Help"}},
    {115, {"DIALOG_7", "Enter New or Change Old Data Help"}},
    {1151, {"DIALOG_7a", "Enter New or Change Old Data - Select Date Help"}},
    {1152, {"DIALOG_7b", "Enter New or Change Old Data Help"}},
    {116, {"DIALOG_8", "Archives and Trend Graph Help"}},
    {1161, {"DIALOG_8a", "Archives and Trend Graph - Select Date Help"}},
    {1162, {"DIALOG_8b", "Trend Graph Help"}},
    {117, {"DIALOG_9", "Skipping Habit Table Help"}},
    {118, {"DIALOG_0", "Random Number Generator Help"}},
    {119, {"DIALOG_chance", "What Chance Alone Gives Help"}},
};

void forEachItem(std::span<const MenuItem> items, const std::function<void(const MenuItem&)>& f) {
    for (const MenuItem& item : items) {
        if (item.popup.empty()) {
            f(item);
        } else {
            forEachItem(item.popup, f);
        }
    }
}

// The Help popup and the About popup of each window's menu, pressed in front: every
// item opens the dialog it names with the window in front as parent, and changes
// nothing; the built-in dialogs are those of the table above.
TEST(HelpDialogs, EveryHelpItemOpensItsOwnDialogOverTheWindowInFront) {
    std::map<int, int> opened;  // command -> times opened
    for (const ScreenDefinition& row : screenTable()) {
        TestApp t;
        openScreen(t, row.identity.state);
        AnalyzerWindow& front = t.app->topWindow();
        SCOPED_TRACE(std::string(front.title()));
        const MenuDefinition* menu = findMenu(front.menuName());
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->popups.back().text, "Help");
        std::vector<const MenuItem*> items;
        forEachItem(menu->popups.back().popup,
                    [&](const MenuItem& item) { items.push_back(&item); });
        if (row.identity.state == ScreenState::main) {
            forEachItem(menu->popups.front().popup,
                        [&](const MenuItem& item) { items.push_back(&item); });
        }
        for (const MenuItem* item : items) {
            ASSERT_NE(item->dialog, nullptr) << item->command;
            const std::size_t before = t.windows.dialogs.size();
            std::string state = observe(t);
            t.press(item->command);
            ASSERT_EQ(t.windows.dialogs.size(), before + 1) << item->command;
            EXPECT_EQ(t.windows.dialogs.back().parent, &front);
            EXPECT_EQ(t.windows.dialogs.back().resource, item->dialog->name);
            EXPECT_EQ(findDialog(t.windows.dialogs.back().resource), item->dialog);
            if (const auto entry = helpTable.find(item->command); entry != helpTable.end()) {
                EXPECT_EQ(item->dialog->name, entry->second.resource);
                EXPECT_EQ(item->dialog->caption, entry->second.caption);
            }
            t.windows.dialogs.pop_back();
            EXPECT_EQ(observe(t), state);
            ++opened[item->command];
        }
    }
    // Every built-in help command is reachable; the main menu's and a screen's
    // items are shared only where both menus list them.
    for (const auto& [command, entry] : helpTable) {
        EXPECT_TRUE(opened.contains(command)) << entry.resource;
    }
    EXPECT_EQ(opened[cmdHelpFrequencyChartMain], 1);
    EXPECT_EQ(opened[cmdHelpSkippingHabit], 2);
}

TEST(DialogResources, AreFoundWithoutRegardToCase) {
    ASSERT_NE(findDialog("DIALOG_5a"), nullptr);
    EXPECT_EQ(findDialog("dialog_5A"), findDialog("DIALOG_5a"));
    EXPECT_NE(findDialog("DIALOG_5A"), findDialog("DIALOG_5"));
    EXPECT_EQ(findDialog("ABOUT"), findDialog("About"));
    for (const std::string_view unknown : {"DIALOG_10", "DIALOG_5c", "DIALOG_", "About ", ""}) {
        EXPECT_EQ(findDialog(unknown), nullptr) << unknown;
    }
    // Each dialog a menu opens is found by its own name, which no other dialog has.
    for (const DialogDefinition* dialog : allDialogs()) {
        EXPECT_EQ(findDialog(dialog->name), dialog) << dialog->name;
    }
    EXPECT_EQ(findMenu("MENU_2"), findMenu("menu_2"));
    EXPECT_EQ(findMenu("menu10"), nullptr);
}

TEST(DialogResources, KeepTheirControlsInTheirOrder) {
    auto kinds = [](std::string_view name) {
        std::vector<ControlKind> result;
        for (const DialogControl& control : findDialog(name)->controls) {
            result.push_back(control.kind);
        }
        return result;
    };
    using enum ControlKind;
    EXPECT_EQ(kinds("About"),
              (std::vector{centredText, centredText, centredText, icon, okButton, blackFrame}));
    // DIALOG_7b lists one text after its button.
    EXPECT_EQ(kinds("DIALOG_7b"), (std::vector{text, text, text, text, okButton, text}));
    EXPECT_EQ(findDialog("DIALOG_7b")->controls.back().text,
              "Select New Number by Clicking Left Mouse Button over Desired Number. Selected "
              "Number will be in Red Rectangle.");
    for (const DialogDefinition* dialog : allDialogs()) {
        const auto ok = std::count_if(dialog->controls.begin(), dialog->controls.end(),
                                      [](const DialogControl& c) { return c.kind == okButton; });
        EXPECT_EQ(ok, 1) << dialog->name;
    }
}

// The shared popups: "Number to Test" is the same in menu2, menu9 and menu_2 with the
// commands 601..633 in order; "Go Back" and "Go Forward" the same in menu5 and menu8.
TEST(Menus, SharedPopupsCarryTheirCommandsInOrder) {
    for (const std::string_view name : {"menu2", "menu9", "menu_2"}) {
        SCOPED_TRACE(std::string(name));
        const MenuDefinition* menu = findMenu(name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->popups.front().text, "Number to Test");
        std::vector<int> commands;
        std::vector<std::string_view> texts;
        forEachItem(menu->popups.front().popup, [&](const MenuItem& item) {
            commands.push_back(item.command);
            texts.push_back(item.text);
        });
        ASSERT_EQ(commands.size(), 33U);
        for (int n = 1; n <= 33; ++n) {
            EXPECT_EQ(commands[static_cast<std::size_t>(n - 1)], 600 + n);
            const std::string expected =
                n == 8 || n == 9 ? "  " + std::to_string(n) : std::to_string(n);
            EXPECT_EQ(texts[static_cast<std::size_t>(n - 1)], expected);
        }
    }
    for (const std::string_view name : {"menu5", "menu8"}) {
        const MenuDefinition* menu = findMenu(name);
        ASSERT_NE(menu, nullptr);
        ASSERT_EQ(menu->popups.size(), 3U);
        EXPECT_EQ(menu->popups[0].text, "Go Back");
        EXPECT_EQ(menu->popups[1].text, "Go Forward");
        for (int i = 0; i < 4; ++i) {
            const auto k = static_cast<std::size_t>(i);
            EXPECT_EQ(menu->popups[0].popup[k].command, cmdGoBackFirst + i);
            EXPECT_EQ(menu->popups[1].popup[k].command, cmdGoForwardFirst + i);
            EXPECT_EQ(menu->popups[0].popup[k].text, menu->popups[1].popup[k].text);
        }
    }
    // Help stands last in every menu, with items that open dialogs only.
    for (const MenuDefinition* menu : allMenus()) {
        EXPECT_EQ(menu->popups.back().text, "Help") << menu->name;
        forEachItem(menu->popups.back().popup, [&](const MenuItem& item) {
            EXPECT_NE(item.dialog, nullptr) << menu->name << item.command;
            EXPECT_NE(item.command, cmdAbout);
        });
    }
}

}  // namespace
}  // namespace duzor
