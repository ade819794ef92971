// The keyboard: every key does what its button does on the screens that have the button,
// through the same routing, and nothing elsewhere; Enter and Escape first end or drop a
// number being typed.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "shell/command_ids.h"
#include "shell_fixtures.h"

namespace duzor {
namespace {

struct KeyCase {
    Key key;
    const char* name;
    std::map<int, int> buttonOfState;  // screen state -> the button the key stands for
};

std::map<int, int> inStates(std::set<int> states, int button) {
    std::map<int, int> result;
    for (const int state : states) {
        result[state] = button;
    }
    return result;
}

const std::vector<KeyCase>& keyCases() {
    static const std::vector<KeyCase> cases{
        {Key::up, "Up", inStates({2, 9, 12}, cmdNumberUp)},
        {Key::down, "Down", inStates({2, 9, 12}, cmdNumberDown)},
        {Key::left, "Left", inStates({5, 7, 8}, cmdDrawBack)},
        {Key::right, "Right", inStates({5, 7, 8}, cmdDrawAhead)},
        {Key::pageUp, "Page Up", inStates({5, 7, 8}, cmdEightDrawsBack)},
        {Key::pageDown, "Page Down", inStates({5, 7, 8}, cmdEightDrawsAhead)},
        {Key::home, "Home", inStates({5, 8}, cmdFirstEnteredDraw)},
        {Key::end, "End", inStates({5, 7, 8}, cmdLastEnteredDraw)},
        {Key::enter, "Enter", inStates({5, 7, 8}, cmdOpenSecondLevel)},
        {Key::escape, "Escape",
         [] {
             auto exits = inStates({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, cmdExit);
             exits.merge(inStates({11, 12, 13}, cmdExitSecondLevel));
             return exits;
         }()},
    };
    return cases;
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
        for (int s = stateNumber(ScreenState::main); s <= stateNumber(ScreenState::drawEntry);
             ++s) {
            SCOPED_TRACE(std::string(c.name) + " in state " + std::to_string(s));
            const auto state = static_cast<ScreenState>(s);
            TestApp byKey;
            TestApp byButton;
            openAwayFromBounds(byKey, state);
            openAwayFromBounds(byButton, state);
            const std::string before = observe(byKey);
            const bool used = byKey.app->keyPressed(byKey.app->topWindow(), c.key);
            const auto button = c.buttonOfState.find(s);
            if (button != c.buttonOfState.end()) {
                byButton.press(button->second);
                EXPECT_TRUE(used);
                EXPECT_NE(observe(byKey), before);
            }
            EXPECT_FALSE(used && button == c.buttonOfState.end());
            EXPECT_EQ(observe(byKey), observe(byButton));
        }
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
