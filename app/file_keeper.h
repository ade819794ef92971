#pragma once
// The seam between the application and the place that keeps one of the user's files
// beyond the run (the data file of the draws, the ticket register): saves queued in the
// background and their results, the copy saved elsewhere, the recovery file, a reload,
// and how the program comes to end. One seam for every file the user keeps, whatever it
// holds (`Content`: the draw history, the tickets).

#include <cstdint>
#include <string>

#include "history/expected.h"

namespace duzor {

// A save that wrote the file.
struct Saved {
    std::string notice;  // news besides the save (a bad file moved aside); empty for none
};

// Why a save did not write the file.
struct SaveFailure {
    std::string why;              // a sentence that names the file and why
    bool changedByOther = false;  // not written: another program changed the file
    bool retryable = true;        // false when no later save there can succeed
    std::string notice;           // news of this save all the same (a bad file moved aside)
};

// What one save came to.
struct SaveResult {
    std::uint64_t generation = 0;  // the content saved holds every change up to this one
    Expected<Saved, SaveFailure> saved = Saved{};
};

// Receives the results of the saves, on the thread that queued them.
class SaveListener {
  public:
    virtual ~SaveListener() = default;
    virtual void historySaved(const SaveResult& result) = 0;
};

// Keeps `Content` beyond the run in a file. Saves are written in the background: the app
// queues one after every change and hears of the result later.
template <typename Content>
class FileKeeper {
  public:
    virtual ~FileKeeper() = default;
    /// Where the results go.
    virtual void setListener(SaveListener* listener) = 0;
    /// Queues a save of `content`, which holds every change up to `generation`, and
    /// returns at once. A save queued while another still waits replaces it (the newer
    /// content holds every earlier change); saves are written in the order queued.
    virtual void save(std::uint64_t generation, Content content) = 0;
    /// Waits until every queued save is written and its result handed to the listener.
    virtual void finishSaves() = 0;
    /// Writes `content` to the file `path` in the file's form (Save As); the reason when
    /// that failed.
    virtual Expected<void, std::string> saveCopy(const std::string& path,
                                                 const Content& content) = 0;
    /// Writes `content` (every change up to `generation`) to a new recovery file beside
    /// the file, which the next start offers to take back; a later save in this run that
    /// holds those changes removes it again. The file written, or why none could be.
    virtual Expected<std::string, std::string> writeRecovery(std::uint64_t generation,
                                                             const Content& content) = 0;
    /// Reads the file again, after another program changed it; later saves take the file
    /// as read now. What it holds, or why it cannot be used.
    virtual Expected<Content, std::string> reload() = 0;
    /// The file's name as shown to the user.
    virtual std::string dataFileName() const = 0;
};

// How the program comes to end.
enum class EndReason {
    user,         // "Exit Program" or the main window's close: asks when changes cannot be saved
    signal,       // SIGTERM, SIGHUP or SIGINT
    session,      // the session manager quits the program
    lostDisplay,  // the connection to the display is gone
};

}  // namespace duzor
