// The history session without any window: its journal of the draws not in the data file
// follows an undo, so what was undone never comes back when the file is read again.
#include <gtest/gtest.h>

#include <deque>

#include "../support/fixtures.h"
#include "app/history_session.h"

namespace duzor {
namespace {

// A data file that another program keeps changing: every save is refused as changed by
// another program, and a reload reads `file`.
class ChangedFileKeeper final : public HistoryKeeper {
  public:
    explicit ChangedFileKeeper(DrawHistory file) : file_(std::move(file)) {}
    void setListener(SaveListener* listener) override { listener_ = listener; }
    void save(std::uint64_t generation, DrawHistory) override { pending_ = generation; }
    void finishSaves() override {
        if (!pending_ || listener_ == nullptr) {
            return;
        }
        SaveFailure changed;
        changed.why =
            "The draw history could not be saved to /data/draws.csv: another "
            "program changed the file.";
        changed.changedByOther = true;
        const SaveResult refused{*pending_, Unexpected(changed)};
        pending_.reset();
        listener_->historySaved(refused);
    }
    Expected<void, std::string> saveCopy(const std::string&, const DrawHistory&) override {
        return {};
    }
    Expected<std::string, std::string> writeRecovery(std::uint64_t, const DrawHistory&) override {
        return std::string();
    }
    Expected<DrawHistory, std::string> reload() override { return file_; }
    std::string dataFileName() const override { return "/data/draws.csv"; }

  private:
    DrawHistory file_;
    SaveListener* listener_ = nullptr;
    std::optional<std::uint64_t> pending_;
};

// Answers every question with "Reload" (its first choice) and keeps the messages.
class ReloadingUser final : public SessionUser {
  public:
    void showMessage(std::string_view text) override { messages.emplace_back(text); }
    int askChoice(std::string_view, const std::vector<std::string>& choices, int) override {
        EXPECT_EQ(choices.front(), "Reload");
        ++asked;
        return 0;
    }
    std::string chooseSaveFile(std::string_view, std::string_view) override { return {}; }
    void tellWithoutWindow(std::string_view) override {}
    void historyChanged() override { ++followed; }
    std::vector<std::string> messages;
    int asked = 0;
    int followed = 0;
};

std::vector<Draw> archiveOf(const DrawHistory& history) {
    return {history.drawArchive().begin(), history.drawArchive().end()};
}

TEST(HistorySessionJournal, AnUndoneChangeIsNeverAppliedAgainByAReload) {
    struct Row {
        const char* name;
        int row;  // the table row committed and then undone
    };
    const std::vector<Row> rows{{"a new draw", spareRow}, {"a corrected draw", tableRows}};
    const Draw mine = drawOf({2, 9, 14, 20, 27, 33});
    const Draw kept = drawOf({1, 5, 11, 17, 23, 29});
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const DrawHistory start = plainHistory(300);
        // Meanwhile another program corrected draw 10 in the file.
        const DrawHistory file = plainHistory(300, {{10, drawOf({3, 4, 5, 6, 7, 8})}});
        ChangedFileKeeper keeper(file);
        ReloadingUser user;
        HistorySession session(start, user);
        session.setHistoryKeeper(&keeper);

        session.commit(1, kept);  // a change that stays, so that the reload applies it
        session.commit(row.row, mine);
        ASSERT_TRUE(session.undoChange());
        keeper.finishSaves();  // refused: the file changed; the user reloads

        EXPECT_EQ(user.asked, 1);
        std::vector<Draw> expected = archiveOf(file);
        expected[static_cast<std::size_t>(start.drawIndexOfRow(1))] = kept;
        EXPECT_EQ(archiveOf(session.history()), expected);
        EXPECT_TRUE(session.hasUnsavedDraws());  // the kept change, now to be saved
        ASSERT_EQ(user.messages.size(), 1u);
        EXPECT_NE(user.messages[0].find("1 draw of yours applied"), std::string::npos)
            << user.messages[0];
        EXPECT_EQ(user.messages[0].find("differently"), std::string::npos) << user.messages[0];
    }
}

}  // namespace
}  // namespace duzor
