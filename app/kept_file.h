#pragma once
// One file of the user's kept through its keeper, whatever the file holds (the draw
// history, the tickets): the changes counted by generation, each save queued after a
// change and its result taken in, a failed save tried again at the next change and at
// the end, a file changed by another program resolved (read again, or saved elsewhere)
// once the event being handled is done, and every end of the program with each change
// saved, kept in a recovery file or knowingly let go. What the file holds and how its
// changes are applied again after a reload are its holder's (HistorySession, TicketBook);
// the flow and its words are one for every file.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/file_keeper.h"

namespace duzor {

// Whom a kept file asks and tells: the windows of the program, or a command line that
// has none (it asks nothing and shows nothing).
class FileUser {
  public:
    virtual ~FileUser() = default;
    /// A modal message; nothing where no window can show it.
    virtual void showMessage(std::string_view text) = 0;
    /// A question with one button per choice; the one pressed, -1 when closed or when
    /// nobody can be asked.
    virtual int askChoice(std::string_view text, const std::vector<std::string>& choices,
                          int defaultChoice) = 0;
    /// A file to save to, starting at `suggested`; empty when cancelled or not asked.
    virtual std::string chooseSaveFile(std::string_view title, std::string_view suggested) = 0;
    /// One line where no window can tell it (standard error).
    virtual void tellWithoutWindow(std::string_view text) = 0;
};

// The words of a kept file's questions and messages.
struct KeptWords {
    std::string one;             // "draw": what is counted, one of it
    std::string many;            // "draws"
    std::string oneTitle;        // "Draw", for a button
    std::string manyTitle;       // "Draws"
    std::string whole;           // "the whole history": what Save As writes
    std::string unknownFailure;  // "The draw history could not be saved."
    std::string saveAsTitle;     // "Save the Draw History As"
    std::string reloadNote;      // said of the reload after "apply your N draws not saved to it
                                 // again", or empty
    std::string stayRetry;       // after a failed save that a later one may mend
    std::string stayNoRetry;     // after a failed save that no later one mends

    /// "1 draw", "3 draws".
    std::string count(int n) const;
};

class KeptFile final : public SaveListener {
  public:
    // What only the holder of the content knows: its keeper, what is not saved yet, and
    // how it is read again.
    class Holder {
      public:
        virtual ~Holder() = default;
        /// True when a keeper saves the content (none: nothing is saved, nothing asked).
        virtual bool hasKeeper() const = 0;
        /// Hands the content, which holds every change up to `generation`, to the keeper.
        virtual void queueSave(std::uint64_t generation) = 0;
        /// Waits for the keeper's saves (their results come in meanwhile).
        virtual void finishKeeperSaves() = 0;
        virtual Expected<void, std::string> saveCopy(const std::string& path) = 0;
        virtual Expected<std::string, std::string> writeRecovery(std::uint64_t generation) = 0;
        virtual std::string fileName() const = 0;
        /// How many of the things counted (draws, tickets) are not in the file: what a
        /// discard would lose.
        virtual int unsavedCount() const = 0;
        /// The content of every change up to `generation` is in the file now.
        virtual void markSaved(std::uint64_t generation) = 0;
        /// Reads the file again after another program changed it and applies what is not
        /// saved to it again (startAfresh, then a change or fileIsCurrent).
        virtual void reloadChangedFile() = 0;
        /// A save's result is taken in (lastFailure says how it went), before anything is
        /// said of it.
        virtual void resultTaken() {}
    };

    KeptFile(Holder& holder, FileUser& user, KeptWords words);

    // The changes.
    /// A change of the content begins: its generation (every result of a save up to it
    /// holds it). The holder records what changed, then calls queueSave.
    std::uint64_t beginChange() { return ++generation_; }
    /// Queues a save of the content as it is now.
    void queueSave();
    std::uint64_t generation() const { return generation_; }
    /// The file was read again: results of older saves are stale from now on. Then either
    /// a change (beginChange, queueSave) or fileIsCurrent follows.
    void startAfresh();
    /// After startAfresh: the file holds the content as it is, nothing to save.
    void fileIsCurrent() { ++generation_; }
    /// The last save, when it failed.
    const std::optional<SaveFailure>& lastFailure() const { return lastFailure_; }
    bool unsaved() const { return holder_.unsavedCount() > 0; }
    /// Waits for the saves under way; the sentence of the failure when the content is
    /// still not in the file (the command line's save).
    Expected<void, std::string> finishSaves();
    /// Asks for a file and saves a copy there; true when saved.
    bool saveElsewhere();

    // The events of the windows.
    /// The windows' events run inside enterEvent/leaveEvent: a save result that needs the
    /// whole program (another program changed the file) waits until no event is handled.
    void enterEvent() { ++eventDepth_; }
    void leaveEvent();
    bool handlingEvent() const { return eventDepth_ > 0; }

    // The end.
    /// The end begins (every kept file's, before any is settled): `reason` says whether
    /// anybody can be asked.
    void beginEnd(EndReason reason);
    /// The end goes on for this file: waits for the saves under way and tries once more if
    /// the last one failed. When changes still cannot be saved, the user is asked ("Retry",
    /// "Save As…" or "Discard N …"; false when they closed the question and the program
    /// runs on) or, when no one can be asked, they go to a recovery file.
    bool settleForEnd();
    /// The user closed a question of the end: the program runs on.
    void cancelEnd() { ending_ = false; }
    /// True from the start of the end on (it failed only when the user kept the program).
    bool isEnding() const { return ending_; }
    /// A signal during the end's question: nobody is asked any more. True when this
    /// turned the end unattended (the modal loops are to end).
    bool endUnattended();
    /// The display went while a question of the end was open: the process ends from within
    /// the platform and the question never returns, so the changes not saved go to a
    /// recovery file now.
    void keepForLostDisplay();
    /// The session manager asks for the data to be saved: the saves under way are
    /// finished, a failed one tried again, and changes that still cannot be saved are
    /// written to a recovery file.
    void saveForSession();

    // SaveListener
    void historySaved(const SaveResult& result) override;

  private:
    /// Another program changed the file: reload, save elsewhere, or not now.
    void resolveChangedFile();
    /// The exit question until the changes are saved or let go; false when the user
    /// closed it.
    bool askBeforeEnding();
    /// Where nobody can be asked: the changes to a recovery file, the user told without a
    /// window.
    void keepInRecoveryFile();
    /// Shows a message about saving, one at a time.
    void showSaveMessage(const std::string& text);
    std::string why() const;

    Holder& holder_;
    FileUser& user_;
    KeptWords words_;
    std::uint64_t generation_ = 0;              // changes so far
    std::uint64_t firstCurrentGeneration_ = 0;  // results of older saves are stale (a reload)
    std::optional<SaveFailure> lastFailure_;    // the last save, when it failed
    int eventDepth_ = 0;                        // events being handled (nested in modal loops)
    bool changedFilePending_ = false;           // a conflict waits for the end of the event
    bool resolvingConflict_ = false;
    bool showingSaveMessage_ = false;
    bool quiet_ = false;  // saving for the session: nothing is shown
    std::uint64_t copiedGeneration_ = ~std::uint64_t{0};  // the content saved elsewhere
    bool ending_ = false;
    bool unattended_ = false;  // ending where nobody can be asked
};

/// One line for standard error: the sentences of a message without its line breaks.
std::string oneLine(std::string text);

}  // namespace duzor
