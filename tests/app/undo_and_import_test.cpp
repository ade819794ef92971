// Undo, redo and import through the application object: every committed change since
// start-up undoes and redoes, an import is one step, each step is saved as a commit is,
// the open date screens follow the history's length and every open window repaints.
#include <gtest/gtest.h>

#include "../support/fixtures.h"
#include "archive/date_panel.h"
#include "archive/draw_entry.h"
#include "history/draw_dates.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Saves every history handed to it at once, recording its draw count.
struct CountingKeeper final : HistoryKeeper {
    void setListener(SaveListener* to) override { listener = to; }
    void save(std::uint64_t generation, DrawHistory history) override {
        saved.push_back(history.drawCount());
        if (listener != nullptr) {
            listener->historySaved(SaveResult{generation, Saved{}});
        }
    }
    void finishSaves() override {}
    Expected<void, std::string> saveCopy(const std::string&, const DrawHistory&) override {
        return {};
    }
    Expected<std::string, std::string> writeRecovery(std::uint64_t, const DrawHistory&) override {
        return std::string();
    }
    Expected<DrawHistory, std::string> reload() override { return Unexpected(std::string()); }
    std::string dataFileName() const override { return {}; }
    std::vector<int> saved;  // the draw count of each save
    SaveListener* listener = nullptr;
};

struct App {
    explicit App(DrawHistory history) : t(std::move(history)) {
        t.app->session().setHistoryKeeper(&keeper);
    }

    /// On the entry screen (state 13): toggles each number by a click on its cell.
    void toggle(std::initializer_list<int> numbers) {
        for (const int v : numbers) {
            const EntryMark mark = entryMarkOf(v);
            t.app->leftButtonDown(t.app->topWindow(),
                                  {(mark.from.x + mark.to.x) / 2, (mark.from.y + mark.to.y) / 2});
        }
    }
    /// Every open window has a whole repaint queued since the last clear.
    bool everyWindowRepaints() const {
        for (AnalyzerWindow* window : t.windows.open) {
            bool found = false;
            for (const auto& repaint : t.windows.repaints) {
                found = found || (repaint.window == window && repaint.area == wholeClientArea);
            }
            if (!found) {
                return false;
            }
        }
        return true;
    }
    const DrawHistory& history() { return t.app->history(); }
    SharedState& s() { return t.shared(); }

    CountingKeeper keeper;
    TestApp t;
};

constexpr int fixtureCount = 300;

TEST(UndoRedo, EveryCommitOfTheEntryScreenUndoesAndRedoes) {
    App a(plainHistory(fixtureCount));
    a.t.press(cmdLaunchEntryDate);
    a.t.press(cmdDrawAhead);  // the new-draw slot
    a.t.press(cmdOpenSecondLevel);
    a.toggle({7, 8, 9, 10, 11, 12});
    a.t.press(cmdSaveEntry);  // draw 300 appended
    a.t.press(cmdOpenSecondLevel);
    a.toggle({12, 13});
    a.t.press(cmdSaveEntry);  // draw 300 corrected
    ASSERT_EQ(a.history().drawCount(), fixtureCount + 1);
    ASSERT_EQ(a.history().drawArchive().back(), drawOf({7, 8, 9, 10, 11, 13}));
    ASSERT_EQ(a.keeper.saved, (std::vector<int>{301, 301}));

    a.t.windows.repaints.clear();
    ASSERT_TRUE(a.t.app->session().canUndo());
    EXPECT_TRUE(a.t.app->session().undoChange());
    EXPECT_EQ(a.history().drawArchive().back(), drawOf({7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(a.history().twoYearTable()[tableRows], drawOf({7, 8, 9, 10, 11, 12}));
    EXPECT_TRUE(a.everyWindowRepaints());

    // The appended draw goes; the date screen, on it, moves to the slot of the next draw.
    EXPECT_TRUE(a.t.app->session().undoChange());
    EXPECT_EQ(a.history().drawCount(), fixtureCount);
    EXPECT_EQ(a.history().twoYearTable()[tableRows], drawOf({1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(a.s().entryEnd, fixtureCount);
    EXPECT_EQ(a.s().entryRow, spareRow);
    EXPECT_EQ(a.s().selectedDraw, fixtureCount);
    EXPECT_EQ(a.s().drawDateText, drawDateText(fixtureCount));
    EXPECT_FALSE(a.t.app->session().undoChange());
    EXPECT_EQ(a.keeper.saved, (std::vector<int>{301, 301, 301, 300}));

    EXPECT_TRUE(a.t.app->session().redoChange());
    EXPECT_TRUE(a.t.app->session().redoChange());
    EXPECT_FALSE(a.t.app->session().redoChange());
    EXPECT_EQ(a.history().drawArchive().back(), drawOf({7, 8, 9, 10, 11, 13}));
    EXPECT_EQ(a.s().entryRow, spareRow);  // still the next draw's slot
    EXPECT_EQ(a.s().selectedDraw, fixtureCount + 1);
    EXPECT_EQ(a.keeper.saved.size(), 6u);
}

TEST(UndoRedo, OnTheEntryScreenTheDrawBeingEditedStaysChosen) {
    App a(plainHistory(fixtureCount));
    a.t.press(cmdLaunchEntryDate);
    a.t.press(cmdDrawAhead);
    a.t.press(cmdOpenSecondLevel);
    a.toggle({7, 8, 9, 10, 11, 12});
    a.t.press(cmdSaveEntry);  // draw 300
    a.t.press(cmdDrawBack);   // draw 299, row 207
    a.t.press(cmdOpenSecondLevel);
    ASSERT_EQ(a.s().screenState, ScreenState::drawEntry);

    EXPECT_TRUE(a.t.app->session().undoChange());  // draw 300 goes
    EXPECT_EQ(a.s().screenState, ScreenState::drawEntry);
    EXPECT_EQ(a.s().selectedDraw, fixtureCount - 1);
    EXPECT_EQ(a.s().entryRow, tableRows);
    EXPECT_EQ(a.s().entryEnd, fixtureCount);
    // The screen's save goes to the draw it was opened for.
    a.toggle({6, 33});
    a.t.press(cmdSaveEntry);
    EXPECT_EQ(a.history().drawCount(), fixtureCount);
    EXPECT_EQ(a.history().drawArchive()[fixtureCount - 1], drawOf({1, 2, 3, 4, 5, 33}));
    // A new change drops what was undone.
    EXPECT_FALSE(a.t.app->session().canRedo());
}

TEST(UndoRedo, ACommitThatChangesNothingIsNoStep) {
    App a(plainHistory(fixtureCount));
    a.t.press(cmdLaunchEntryDate);
    a.t.press(cmdOpenSecondLevel);  // the last draw, 1..6
    a.t.press(cmdSaveEntry);
    EXPECT_EQ(a.keeper.saved.size(), 1u);
    EXPECT_FALSE(a.t.app->session().canUndo());
}

TEST(Import, IsOneStepAndTheOpenScreensFollow) {
    App a(loadInitialDrawHistory());
    a.t.press(cmdLaunchTrendGraphDate);
    a.t.press(cmdLastEnteredDraw);  // draw 230
    a.t.press(cmdOpenSecondLevel);  // the Trend Graph from it
    const DrawImport import = *readDrawImport(
        "date,n1,n2,n3,n4,n5,n6\n1997-04-23,1,2,3,4,5,6\n1997-04-26,1,2,3,4,5,7\n"
        "1997-04-30,1,2,3,4,5,8\n",
        a.history());
    a.t.windows.repaints.clear();
    ASSERT_TRUE(a.t.app->session().importDraws(import));
    EXPECT_EQ(a.history().drawCount(), 234);
    EXPECT_EQ(a.history().twoYearTable()[tableRows], drawOf({1, 2, 3, 4, 5, 8}));
    EXPECT_EQ(a.s().selectionEnd, 234);
    EXPECT_EQ(a.s().selectedDraw, 230);
    EXPECT_TRUE(a.everyWindowRepaints());
    EXPECT_EQ(a.keeper.saved, std::vector<int>{234});

    a.t.press(cmdExitSecondLevel);
    a.t.press(cmdLastEnteredDraw);  // draw 233
    EXPECT_TRUE(a.t.app->session().undoChange());
    EXPECT_EQ(a.history().drawCount(), 231);
    EXPECT_EQ(a.s().selectionEnd, 231);
    EXPECT_EQ(a.s().selectedDraw, 230);  // the last draw left
    EXPECT_EQ(a.s().drawDateText, drawDateText(230));
    EXPECT_TRUE(a.t.app->session().redoChange());
    EXPECT_EQ(a.history().drawCount(), 234);

    // Nothing new to add changes nothing and saves nothing.
    EXPECT_FALSE(a.t.app->session().importDraws(DrawImport{{}, 3}));
    EXPECT_EQ(a.keeper.saved.size(), 3u);
}

// An undo while the entry screen is open shows the row as it now stands: a correction
// undone brings the old numbers back into the slots, ready to be saved or changed again.
TEST(UndoRedo, TheOpenEntryScreenShowsTheUndoneRow) {
    App a(plainHistory(fixtureCount));
    a.t.press(cmdLaunchEntryDate);
    a.t.press(cmdOpenSecondLevel);  // the last draw, row 208
    const Draw before = a.history().drawArchive().back();
    const int old = before.number(1);
    const int added = before.contains(33) ? 32 : 33;
    a.toggle({old, added});
    a.t.press(cmdSaveEntry);
    a.t.press(cmdOpenSecondLevel);
    const auto& reopened = dynamic_cast<const DrawEntryWindow&>(a.t.app->topWindow());
    ASSERT_NE(Draw{reopened.entryNumbers()}, before);

    ASSERT_TRUE(a.t.app->session().undoChange());
    EXPECT_EQ(Draw{reopened.entryNumbers()}, before);
    ASSERT_TRUE(a.t.app->session().redoChange());
    EXPECT_EQ(Draw{reopened.entryNumbers()}, a.history().drawArchive().back());
}

}  // namespace
}  // namespace duzor
