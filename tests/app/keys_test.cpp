// The keyboard: every key does what its button does on the screens that have the button,
// through the same routing, and nothing elsewhere; Enter and Escape first end or drop a
// number being typed.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>

#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

struct KeyCase {
    Key key;
    const char* name;
    std::vector<int> buttons;     // the buttons the key stands for, where a screen has one
    std::set<int> builtInStates;  // the built-in screens that have one
};

const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases{
        {Key::up, "Up", {cmdNumberUp}, {2, 9, 12}},
        {Key::down, "Down", {cmdNumberDown}, {2, 9, 12}},
        {Key::left, "Left", {cmdDrawBack}, {5, 7, 8}},
        {Key::right, "Right", {cmdDrawAhead}, {5, 7, 8}},
        {Key::pageUp, "Page Up", {cmdEightDrawsBack}, {5, 7, 8}},
        {Key::pageDown, "Page Down", {cmdEightDrawsAhead}, {5, 7, 8}},
        {Key::home, "Home", {cmdFirstEnteredDraw}, {5, 8}},
        {Key::end, "End", {cmdLastEnteredDraw}, {5, 7, 8}},
        {Key::enter, "Enter", {cmdOpenSecondLevel}, {5, 7, 8}},
        {Key::escape,
         "Escape",
         {cmdExit, cmdExitSecondLevel},
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    return cases;
}

// The button of `window` that `c` stands for; nothing when it has none.
std::optional<int> buttonOfKey(const KeyCase& c, const AnalyzerWindow& window) {
    for (const ButtonDefinition& button : window.buttons()) {
        if (std::find(c.buttons.begin(), c.buttons.end(), button.command) != c.buttons.end()) {
            return button.command;
        }
    }
    return std::nullopt;
}

// Opens the screen of `state` with a selection away from the bounds on the date screens,
// so that every step shows.
void openAwayFromBounds(TestApp& t, ScreenState state) {
    openScreen(t, state);
    if (state == ScreenState::frequencyChartDate || state == ScreenState::entryDate) {
        t.press(cmdEightDrawsBack);
    } else if (state == ScreenState::trendGraphDate) {
        t.press(cmdEightDrawsAhead);
    }
}

TEST(Keys, EachKeyDoesWhatItsButtonDoesAndNothingWhereThereIsNone) {
    for (const KeyCase& c : keyCases()) {
        for (const ScreenDefinition& row : screenTable()) {
            const int s = stateNumber(row.identity.state);
            SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(s));
            TestApp byKey;
            TestApp byButton;
            openAwayFromBounds(byKey, row.identity.state);
            openAwayFromBounds(byButton, row.identity.state);
            const std::string before = observe(byKey);
            const std::optional<int> button = buttonOfKey(c, byKey.app->topWindow());
            const bool used = byKey.app->keyPressed(byKey.app->topWindow(), c.key);
            if (button) {
                byButton.press(*button);
                EXPECT_TRUE(used);
                EXPECT_NE(observe(byKey), before);
            }
            EXPECT_FALSE(used && !button);
            EXPECT_EQ(observe(byKey), observe(byButton));
        }
    }
}

// The built-in screens that have each key's button.
TEST(Keys, TheBuiltInScreensHaveTheKeysOfTheirButtons) {
    for (const KeyCase& c : keyCases()) {
        std::set<int> states;
        for (int s = 0; s <= stateNumber(ScreenState::chance); ++s) {
            TestApp t;
            openScreen(t, static_cast<ScreenState>(s));
            if (buttonOfKey(c, t.app->topWindow())) {
                states.insert(s);
            }
        }
        EXPECT_EQ(states, c.builtInStates) << c.name;
    }
}

// Keys reach the window they are pressed in, as its buttons would: the date screen under
// a chart ignores them as it ignores its buttons.
TEST(Keys, TheDateScreenUnderASecondLevelScreenIgnoresThem) {
    TestApp t;
    openScreen(t, ScreenState::frequencyChart);
    AnalyzerWindow& dateScreen = *t.app->openWindows()[1];
    const std::string before = observe(t);
    for (const KeyCase& c : keyCases()) {
        t.app->keyPressed(dateScreen, c.key);
        EXPECT_EQ(observe(t), before) << c.name;
    }
}

TEST(Keys, EnterAndEscapeEndOrDropATypedNumberFirst) {
    TestApp t;
    openScreen(t, ScreenState::conjunctionAnalyzer);
    t.app->keyTyped(t.app->topWindow(), '2');
    EXPECT_FALSE(t.app->keyPressed(t.app->topWindow(), Key::enter));  // no button: only the 2
    t.paintTop();  // the screen takes its chosen number when it paints
    EXPECT_EQ(t.shared().testedNumber, 2);
    t.app->keyTyped(t.app->topWindow(), '1');
    EXPECT_TRUE(t.app->keyPressed(t.app->topWindow(), Key::escape));
    t.paintTop();
    EXPECT_EQ(t.shared().screenState, ScreenState::main);
    EXPECT_EQ(t.shared().testedNumber, 2);  // the waiting 1 was dropped, not taken

    // On the entry screen Escape is "Exit without Saving": nothing is committed.
    openScreen(t, ScreenState::drawEntry);
    for (const char key : {'4', '5', '6', '7', '8', '9'}) {
        t.app->keyTyped(t.app->topWindow(), key);
    }
    EXPECT_TRUE(t.app->keyPressed(t.app->topWindow(), Key::escape));
    EXPECT_EQ(t.shared().screenState, ScreenState::entryDate);
    EXPECT_EQ(t.app->history().drawCount(), 231);
}

}  // namespace
}  // namespace duzor
