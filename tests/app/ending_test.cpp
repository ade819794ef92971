// The one end of the program, headless over a keeper whose saves the test settles: the
// question when draws cannot be saved and closing it, a signal that comes while it is
// asked, the ends where nobody can be asked, a changed data file that waits for the
// event being handled, and the unsaved draws applied again to a file read anew.
#include <gtest/gtest.h>

#include <deque>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "app/unsaved_draws.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

// Saves are held until the test settles them: each with the next outcome of `outcomes`
// (success when none is left).
class HeldKeeper final : public HistoryKeeper {
  public:
    void setListener(SaveListener* listener) override { listener_ = listener; }
    void save(std::uint64_t generation, DrawHistory history) override {
        held_.emplace_back(generation, std::move(history));
    }
    void finishSaves() override {
        while (!held_.empty()) {
            const std::uint64_t generation = held_.front().first;
            held_.pop_front();
            SaveResult result;
            result.generation = generation;
            if (!outcomes.empty()) {
                result.saved = outcomes.front();
                outcomes.pop_front();
            }
            saves += result.saved ? 1 : 0;
            if (listener_ != nullptr) {
                listener_->historySaved(result);
            }
        }
    }
    Expected<void, std::string> saveCopy(const std::string& path, const DrawHistory&) override {
        copies.push_back(path);
        return {};
    }
    Expected<std::string, std::string> writeRecovery(std::uint64_t,
                                                     const DrawHistory& history) override {
        recovered = history.drawCount();
        return std::string("/data/draws.csv.recovered-1");
    }
    Expected<DrawHistory, std::string> reload() override {
        return Unexpected(std::string("not wanted here"));
    }
    std::string dataFileName() const override { return "/data/draws.csv"; }

    std::deque<Expected<Saved, SaveFailure>> outcomes;
    int saves = 0;
    int recovered = 0;  // draws in the recovery file written, 0 for none
    std::vector<std::string> copies;

  private:
    SaveListener* listener_ = nullptr;
    std::deque<std::pair<std::uint64_t, DrawHistory>> held_;
};

Expected<Saved, SaveFailure> failed(bool changedByOther = false) {
    SaveFailure failure;
    failure.why = "The draw history could not be saved to /data/draws.csv: no room.";
    failure.changedByOther = changedByOther;
    return Unexpected(failure);
}

struct Ending : ::testing::Test {
    void SetUp() override { t.app->session().setHistoryKeeper(&keeper); }
    /// Commits a draw whose save fails.
    void commitUnsaved() {
        keeper.outcomes = {failed(), failed()};  // the commit's save and the end's retry
        t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        keeper.finishSaves();
    }
    HeldKeeper keeper;  // outlives the app, which lets go of it as it ends
    TestApp t;
};

TEST_F(Ending, ClosingTheQuestionKeepsTheProgramRunning) {
    commitUnsaved();
    ASSERT_EQ(t.windows.messages.size(), 1u);
    t.press(cmdExitProgram);  // the question is closed: no answer
    ASSERT_EQ(t.windows.questions.size(), 1u);
    EXPECT_FALSE(t.windows.ended);
    EXPECT_EQ(t.windows.open.size(), 1u);
    EXPECT_TRUE(t.app->session().hasUnsavedDraws());

    // Asked again at the next Exit; the retry succeeds this time, and it ends.
    t.windows.answers = {0};
    keeper.outcomes = {failed()};
    t.press(cmdExitProgram);
    EXPECT_EQ(t.windows.questions.size(), 2u);
    EXPECT_TRUE(t.windows.ended);
    EXPECT_TRUE(t.windows.open.empty());
    EXPECT_EQ(keeper.recovered, 0);
}

TEST_F(Ending, ASignalWhileTheQuestionIsAskedKeepsTheDrawsInARecoveryFile) {
    commitUnsaved();
    t.windows.duringModal = [this] { t.app->endProgram(EndReason::signal); };
    t.windows.answers = {2};  // what the question returns once its loop is broken
    t.app->closeRequested(t.app->mainWindow());
    EXPECT_TRUE(t.windows.ended);
    EXPECT_EQ(keeper.recovered, tableRows + 24);  // 231 + 1 draws
    ASSERT_EQ(t.windows.told.size(), 1u);
    EXPECT_NE(t.windows.told[0].find("/data/draws.csv.recovered-1"), std::string::npos);
    EXPECT_TRUE(t.windows.open.empty());
}

TEST_F(Ending, WhereNobodyCanBeAskedTheDrawsGoToARecoveryFile) {
    for (const EndReason reason : {EndReason::signal, EndReason::session, EndReason::lostDisplay}) {
        SCOPED_TRACE(static_cast<int>(reason));
        HeldKeeper held;
        TestApp app;
        app.app->session().setHistoryKeeper(&held);
        held.outcomes = {failed(), failed()};
        app.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
        app.app->endProgram(reason);
        EXPECT_TRUE(app.windows.questions.empty());
        EXPECT_EQ(app.windows.messages.size(), 0u);  // the result came during the end
        EXPECT_EQ(held.recovered, tableRows + 24);
        EXPECT_EQ(app.windows.told.size(), 1u);
        // Without its display the process ends from within the platform: no window is
        // touched and the loop is not told to end.
        const bool lost = reason == EndReason::lostDisplay;
        EXPECT_EQ(app.windows.ended, !lost);
        EXPECT_EQ(app.windows.open.size(), lost ? 1u : 0u);
        app.app->endProgram(EndReason::session);  // aboutToQuit after the end: nothing more
        EXPECT_EQ(app.windows.told.size(), 1u);
    }
}

TEST_F(Ending, SavedDrawsEndWithoutAQuestionOrARecoveryFile) {
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));  // still being written
    t.app->endProgram(EndReason::signal);
    EXPECT_EQ(keeper.saves, 1);
    EXPECT_TRUE(t.windows.ended);
    EXPECT_TRUE(t.windows.told.empty());
    EXPECT_EQ(keeper.recovered, 0);
}

TEST_F(Ending, AChangedFileIsResolvedOnceTheEventBeingHandledIsDone) {
    keeper.outcomes = {failed(true)};
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    // The result comes in a modal loop of a handler (the About box): no question there.
    t.windows.duringModal = [this] {
        keeper.finishSaves();
        EXPECT_TRUE(t.windows.questions.empty());
    };
    t.windows.answers = {1};  // Save As
    t.windows.savedFiles = {"/elsewhere/copy.csv"};
    t.press(cmdAbout);
    ASSERT_EQ(t.windows.dialogs.size(), 1u);
    ASSERT_EQ(t.windows.questions.size(), 1u);
    EXPECT_EQ(t.windows.questions[0].choices,
              (std::vector<std::string>{"Reload", "Save As\u2026", "Not Now"}));
    EXPECT_EQ(keeper.copies, std::vector<std::string>{"/elsewhere/copy.csv"});
    EXPECT_EQ(t.windows.suggestedFiles, std::vector<std::string>{"/data/draws.csv"});
    EXPECT_TRUE(t.windows.messages.empty());  // a conflict is asked, not reported

    // Saved elsewhere: the end does not ask again, though the file still refuses.
    keeper.outcomes = {failed(true)};
    t.press(cmdExitProgram);
    EXPECT_EQ(t.windows.questions.size(), 1u);
    EXPECT_TRUE(t.windows.ended);
}

TEST(UnsavedDraws, AreAppliedAgainWhereTheFileAllowsIt) {
    const Draw mine = drawOf({20, 21, 22, 23, 24, 25});
    const Draw theirs = drawOf({7, 8, 9, 10, 11, 12});
    const Draw plain = drawOf({1, 2, 3, 4, 5, 6});
    struct Row {
        const char* name;
        int index;
        std::optional<Draw> before;
        int fileDraws;
        std::vector<std::pair<int, Draw>> fileChanges;
        bool applied;
        bool clash;
        bool takenAway = false;  // an undo took the draw away
    };
    const std::vector<Row> rows{
        {"a draw the file left alone", 100, plain, 220, {}, true, false},
        {"a draw the file changed", 100, plain, 220, {{100, theirs}}, false, true},
        {"a draw the file already holds", 100, plain, 220, {{100, mine}}, false, false},
        {"a new draw that continues the file", 220, std::nullopt, 220, {}, true, false},
        {"a new draw the file has another", 220, std::nullopt, 221, {}, false, true},
        {"a new draw after a gap", 225, std::nullopt, 220, {}, false, true},
        {"a draw taken away from the end", 219, plain, 220, {}, true, false, true},
        {"a draw taken away that the file changed",
         219,
         plain,
         220,
         {{219, theirs}},
         false,
         true,
         true},
        {"a draw taken away that the file lacks", 225, plain, 220, {}, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        UnsavedDraws unsaved;
        unsaved.record(1, row.index, row.before,
                       row.takenAway ? std::nullopt : std::optional<Draw>(mine));
        const DrawHistory file = plainHistory(row.fileDraws, row.fileChanges);
        const UnsavedDraws::Reapplied result = unsaved.reapply(file);
        EXPECT_EQ(result.applied.size(), row.applied ? 1u : 0u);
        EXPECT_EQ(result.clashes.size(), row.clash ? 1u : 0u);
        const auto draws = result.history.drawArchive();
        if (row.applied && row.takenAway) {
            EXPECT_EQ(draws.size(), static_cast<std::size_t>(row.index));
        } else if (row.applied) {
            EXPECT_EQ(draws[static_cast<std::size_t>(row.index)], mine);
        } else {
            EXPECT_TRUE(std::equal(draws.begin(), draws.end(), file.drawArchive().begin(),
                                   file.drawArchive().end()));
        }
    }
}

TEST(UnsavedDraws, CountEachDrawOnceAndForgetWhatASaveHolds) {
    UnsavedDraws unsaved;
    unsaved.record(1, 230, drawOf({1, 2, 3, 4, 5, 6}), drawOf({1, 2, 3, 4, 5, 7}));
    unsaved.record(2, 231, std::nullopt, drawOf({8, 9, 10, 11, 12, 13}));
    unsaved.record(3, 230, drawOf({1, 2, 3, 4, 5, 7}), drawOf({1, 2, 3, 4, 5, 8}));
    EXPECT_EQ(unsaved.count(), 2);
    EXPECT_EQ(unsaved.changes()[0].before, drawOf({1, 2, 3, 4, 5, 6}));  // what the file holds
    unsaved.markSaved(2);  // draw 230 changed again after that save
    ASSERT_EQ(unsaved.count(), 1);
    EXPECT_EQ(unsaved.changes()[0].drawIndex, 230);
    unsaved.markSaved(3);
    EXPECT_TRUE(unsaved.empty());

    // Changed and changed back (an undo): nothing is left to save.
    unsaved.record(4, 100, drawOf({1, 2, 3, 4, 5, 6}), drawOf({1, 2, 3, 4, 5, 9}));
    unsaved.record(5, 100, drawOf({1, 2, 3, 4, 5, 9}), drawOf({1, 2, 3, 4, 5, 6}));
    unsaved.record(6, 232, std::nullopt, drawOf({1, 2, 3, 4, 5, 9}));
    unsaved.record(7, 232, drawOf({1, 2, 3, 4, 5, 9}), std::nullopt);
    EXPECT_TRUE(unsaved.empty());
}

TEST_F(Ending, AnUndoneCommitIsAChangeToSaveLikeAnyOther) {
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    keeper.finishSaves();
    EXPECT_FALSE(t.app->session().hasUnsavedDraws());
    keeper.outcomes = {failed()};
    ASSERT_TRUE(t.app->session().undoChange());  // the appended draw goes: not saved yet
    keeper.finishSaves();
    EXPECT_TRUE(t.app->session().hasUnsavedDraws());
    keeper.outcomes = {failed()};
    t.windows.answers = {2};
    t.press(cmdExitProgram);
    ASSERT_EQ(t.windows.questions.size(), 1u);
    EXPECT_EQ(t.windows.questions[0].choices.back(), "Discard 1 Draw");
}

}  // namespace
}  // namespace duzor
