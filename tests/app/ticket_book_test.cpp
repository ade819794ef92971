// The ticket book without any window, over a keeper whose saves the test settles: edits
// with undo and redo each saved, an edited ticket counted once, the end's question for
// tickets that cannot be saved (after the draws' own), the recovery file where nobody
// can be asked, a register changed by another program read again with the edits applied
// to it, a recovery file taken back, and the prizes and payouts kept.
#include "app/ticket_book.h"

#include <gtest/gtest.h>

#include <deque>

#include "../support/fixtures.h"
#include "app/analyzer_app.h"
#include "shell/command_ids.h"

namespace duzor {
namespace {

using Tickets = std::vector<Ticket>;

Ticket ticket(std::string label, std::vector<int> numbers = {1, 2, 3, 4, 5, 6}) {
    Ticket t;
    t.label = std::move(label);
    t.numbers = std::move(numbers);
    return t;
}

// Saves are held until the test settles them: each with the next outcome of `outcomes`
// (success when none is left). `file` is what a reload reads.
class HeldTicketKeeper final : public TicketKeeper {
  public:
    void setListener(SaveListener* listener) override { listener_ = listener; }
    void save(std::uint64_t generation, Tickets tickets) override {
        held_.emplace_back(generation, std::move(tickets));
    }
    void finishSaves() override {
        while (!held_.empty()) {
            auto [generation, tickets] = std::move(held_.front());
            held_.pop_front();
            SaveResult result{generation, Saved{}};
            if (!outcomes.empty()) {
                result.saved = outcomes.front();
                outcomes.pop_front();
            }
            if (result.saved) {
                file = std::move(tickets);
            }
            if (listener_ != nullptr) {
                listener_->historySaved(result);
            }
        }
    }
    Expected<void, std::string> saveCopy(const std::string& path, const Tickets&) override {
        copies.push_back(path);
        return {};
    }
    Expected<std::string, std::string> writeRecovery(std::uint64_t,
                                                     const Tickets& tickets) override {
        recovered = tickets;
        return std::string("/data/tickets.csv.recovered-1");
    }
    Expected<Tickets, std::string> reload() override { return file; }
    std::string dataFileName() const override { return "/data/tickets.csv"; }

    std::deque<Expected<Saved, SaveFailure>> outcomes;
    Tickets file;
    std::optional<Tickets> recovered;
    std::vector<std::string> copies;

  private:
    SaveListener* listener_ = nullptr;
    std::deque<std::pair<std::uint64_t, Tickets>> held_;
};

Expected<Saved, SaveFailure> failed(bool changedByOther = false) {
    SaveFailure failure;
    failure.why = "The tickets could not be saved to /data/tickets.csv: no room.";
    failure.changedByOther = changedByOther;
    return Unexpected(failure);
}

struct TicketBookTest : ::testing::Test {
    void SetUp() override {
        book().setKeeper(&keeper);
        book().open({ticket("a"), ticket("b", {7, 8, 9, 10, 11, 12})});
        keeper.file = book().tickets();
    }
    TicketBook& book() { return t.app->tickets(); }
    HeldTicketKeeper keeper;  // outlives the app, which lets go of it as it ends
    TestApp t;
};

TEST_F(TicketBookTest, EachEditIsSavedAndUndoneAndAnEditedTicketCountsOnce) {
    int shown = 0;
    book().setObserver([&shown] { ++shown; });
    Tickets edited = book().tickets();
    edited[0].label = "a, edited";
    book().change(edited, "Edit Ticket");
    EXPECT_EQ(book().undoText(), "Edit Ticket");
    EXPECT_TRUE(book().hasUnsavedTickets());
    keeper.finishSaves();
    EXPECT_FALSE(book().hasUnsavedTickets());
    EXPECT_EQ(keeper.file, edited);

    keeper.outcomes = {failed()};
    ASSERT_TRUE(book().undo());
    EXPECT_TRUE(book().canRedo());
    const int before = shown;
    keeper.finishSaves();
    EXPECT_EQ(shown, before + 1);              // the window shows the failure's notice
    EXPECT_EQ(t.windows.messages.size(), 1u);  // the failure, with what becomes of them
    EXPECT_NE(t.windows.messages[0].find("saving is tried again at the next change"),
              std::string::npos);
    EXPECT_EQ(book().notice(), failed().error().why);
    ASSERT_TRUE(book().redo());  // back to what the file holds: nothing to lose
    EXPECT_FALSE(book().hasUnsavedTickets());
    keeper.finishSaves();
    EXPECT_EQ(book().notice(), "");
    EXPECT_FALSE(book().redo());
}

TEST_F(TicketBookTest, UnsavedTicketsAreAskedForAndClosingTheQuestionKeepsTheProgram) {
    keeper.outcomes = {failed(), failed(), failed()};  // the edit's save, the end's, Retry's
    Tickets more = book().tickets();
    more.push_back(ticket("c"));
    more.erase(more.begin());
    book().change(more, "Add Ticket");
    keeper.finishSaves();
    t.windows.answers = {0, -1};  // Retry, which fails; then the question closed
    t.press(cmdExitProgram);
    ASSERT_EQ(t.windows.questions.size(), 2u);
    EXPECT_EQ(t.windows.questions[0].choices,
              (std::vector<std::string>{"Retry", "Save As\u2026", "Discard 1 Ticket"}));
    EXPECT_NE(t.windows.questions[0].text.find("1 ticket entered or changed in this session is "
                                               "not saved"),
              std::string::npos)
        << t.windows.questions[0].text;
    EXPECT_FALSE(t.windows.ended);  // closed: the program runs on
    EXPECT_FALSE(t.app->tickets().kept().isEnding());

    // Asked again at the next Exit: Save As keeps them, and the program ends.
    t.windows.answers = {1};
    t.windows.savedFiles = {"/elsewhere/tickets.csv"};
    keeper.outcomes = {failed()};
    t.press(cmdExitProgram);
    EXPECT_EQ(keeper.copies, std::vector<std::string>{"/elsewhere/tickets.csv"});
    EXPECT_EQ(t.windows.suggestedFiles.back(), "/data/tickets.csv");
    EXPECT_TRUE(t.windows.ended);
    EXPECT_FALSE(keeper.recovered);
}

TEST_F(TicketBookTest, WhereNobodyCanBeAskedTheTicketsGoToARecoveryFile) {
    for (const EndReason reason : {EndReason::signal, EndReason::session, EndReason::lostDisplay}) {
        SCOPED_TRACE(static_cast<int>(reason));
        HeldTicketKeeper held;
        TestApp app;
        app.app->tickets().setKeeper(&held);
        app.app->tickets().open({});
        held.outcomes = {failed(), failed()};
        app.app->tickets().change({ticket("new")}, "Add Ticket");
        app.app->endProgram(reason);
        EXPECT_TRUE(app.windows.questions.empty());
        ASSERT_TRUE(held.recovered);
        EXPECT_EQ(*held.recovered, Tickets{ticket("new")});
        ASSERT_EQ(app.windows.told.size(), 1u);
        EXPECT_NE(app.windows.told[0].find("The 1 ticket not saved are kept in "
                                           "/data/tickets.csv.recovered-1"),
                  std::string::npos)
            << app.windows.told[0];
    }
}

// A signal while the draws' question is open: the draws and the tickets both go to their
// recovery files, nobody asked about the tickets.
TEST_F(TicketBookTest, ASignalDuringTheDrawsQuestionKeepsTheTicketsToo) {
    struct FailingHistoryKeeper final : HistoryKeeper {
        void setListener(SaveListener* to) override { listener = to; }
        void save(std::uint64_t generation, DrawHistory) override { held.push_back(generation); }
        void finishSaves() override {
            for (const std::uint64_t generation : held) {
                SaveFailure failure;
                failure.why = "The draw history could not be saved to /data/draws.csv: no room.";
                listener->historySaved(SaveResult{generation, Unexpected(failure)});
            }
            held.clear();
        }
        Expected<void, std::string> saveCopy(const std::string&, const DrawHistory&) override {
            return {};
        }
        Expected<std::string, std::string> writeRecovery(std::uint64_t,
                                                         const DrawHistory&) override {
            ++recoveries;
            return std::string("/data/draws.csv.recovered-1");
        }
        Expected<DrawHistory, std::string> reload() override { return Unexpected(std::string()); }
        std::string dataFileName() const override { return "/data/draws.csv"; }
        SaveListener* listener = nullptr;
        std::vector<std::uint64_t> held;
        int recoveries = 0;
    } draws;
    t.app->session().setHistoryKeeper(&draws);
    t.app->commitEntry(spareRow, drawOf({1, 2, 3, 4, 5, 7}));
    keeper.outcomes = {failed(), failed()};
    book().change({ticket("new")}, "Add Ticket");
    draws.finishSaves();
    keeper.finishSaves();
    t.windows.duringModal = [this] { t.app->endProgram(EndReason::signal); };
    t.windows.answers = {-1};
    t.press(cmdExitProgram);
    EXPECT_TRUE(t.windows.ended);
    ASSERT_EQ(t.windows.questions.size(), 1u);  // the draws' only
    EXPECT_EQ(draws.recoveries, 1);
    ASSERT_TRUE(keeper.recovered);
    EXPECT_EQ(t.windows.told.size(), 2u);
    t.app->session().setHistoryKeeper(nullptr);
}

TEST_F(TicketBookTest, AChangedRegisterIsReadAgainWithTheEditsAppliedToIt) {
    // This run removes "a" and adds "c"; meanwhile another program added "x".
    Tickets mine = {ticket("b", {7, 8, 9, 10, 11, 12}), ticket("c")};
    keeper.file.push_back(ticket("x"));
    keeper.outcomes = {failed(true)};
    t.windows.answers = {0};  // Reload
    book().change(mine, "Edit");
    keeper.finishSaves();
    ASSERT_EQ(t.windows.questions.size(), 1u);
    EXPECT_EQ(t.windows.questions[0].choices,
              (std::vector<std::string>{"Reload", "Save As\u2026", "Not Now"}));
    const Tickets merged = {ticket("b", {7, 8, 9, 10, 11, 12}), ticket("x"), ticket("c")};
    EXPECT_EQ(book().tickets(), merged);
    EXPECT_FALSE(book().canUndo());
    ASSERT_EQ(t.windows.messages.size(), 1u);
    EXPECT_NE(t.windows.messages[0].find("it holds 3 tickets. 2 changes of yours applied"),
              std::string::npos)
        << t.windows.messages[0];
    // The next save goes through: the window does not refuse saves until a restart.
    keeper.finishSaves();
    EXPECT_EQ(keeper.file, merged);
    EXPECT_FALSE(book().hasUnsavedTickets());
}

TEST_F(TicketBookTest, TakingBackAddsWhatTheRegisterLacksAndThePrizesAreKept) {
    EXPECT_EQ(book().takeBack({ticket("a"), ticket("a"), ticket("z")}), 2);
    EXPECT_EQ(book().tickets().size(), 4u);
    EXPECT_EQ(book().undoText(), "Take Back Tickets");
    EXPECT_EQ(book().takeBack(book().tickets()), 0);

    struct Kept final : PrizeKeeper {
        void keepPrize(int k, Micros amount) override { prizes.emplace_back(k, amount); }
        void keepPayout(const std::string& key, int draw, std::optional<Micros> payout) override {
            payouts.push_back(key + "@" + std::to_string(draw) + "=" +
                              (payout ? std::to_string(static_cast<long long>(*payout)) : "none"));
        }
        std::vector<std::pair<int, Micros>> prizes;
        std::vector<std::string> payouts;
    } kept;
    book().setPrizeKeeper(&kept);
    EXPECT_TRUE(book().setPrize(5, 1000 * microsPerUnit));
    EXPECT_FALSE(book().setPrize(2, 1));
    EXPECT_FALSE(book().setPrize(4, -1));
    EXPECT_EQ(book().prizes().prize(5), 1000 * microsPerUnit);
    const Ticket& first = book().tickets()[0];
    book().setRealPayout(first, 7, 12 * microsPerUnit);
    EXPECT_EQ(book().payoutsOf(first), (RealPayouts{{7, 12 * microsPerUnit}}));
    book().setRealPayout(first, 7, std::nullopt);
    EXPECT_TRUE(book().payoutsOf(first).empty());
    EXPECT_EQ(kept.prizes, (std::vector<std::pair<int, Micros>>{{5, 1000 * microsPerUnit}}));
    EXPECT_EQ(kept.payouts, (std::vector<std::string>{"1-2-3-4-5-6-1995-02-04@7=12000000",
                                                      "1-2-3-4-5-6-1995-02-04@7=none"}));
}

}  // namespace
}  // namespace duzor
