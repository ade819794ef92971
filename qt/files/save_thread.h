#pragma once
// The thread that writes one of the user's files (the draws' data file, the ticket
// register), so that a slow disk never holds up the window: the GUI thread only hands
// over a save (a copy of what to write, bound to its store); a save queued while another
// is written waits, and a newer one replaces it (it holds every earlier change); each
// result comes back to the GUI thread through the event loop. Save As, recovery files
// and reloading run on the thread too, behind the saves queued before them, while the GUI
// thread waits for them with its events served.

#include <QObject>
#include <QString>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "app/file_keeper.h"

namespace duzor {

class SaveThread {
  public:
    /// A save: writes the file and says how it went (off the GUI thread).
    using Write = std::function<Expected<Saved, SaveFailure>()>;

    SaveThread();
    /// Writes what is queued, then stops the thread.
    ~SaveThread();
    SaveThread(const SaveThread&) = delete;
    SaveThread& operator=(const SaveThread&) = delete;

    /// Where the results go (on the GUI thread).
    void setListener(SaveListener* listener) { listener_ = listener; }
    /// Queues `write`, a save that holds every change up to `generation`, and returns at
    /// once; it replaces a save that waits and has not begun.
    void save(std::uint64_t generation, Write write);
    /// Waits until every queued save is written and its result handed to the listener,
    /// serving the GUI thread's events meanwhile.
    void finishSaves();
    /// Runs `task` on the thread once every save queued before it is written, serving the
    /// GUI thread's events meanwhile; then hands the results that came in to the listener.
    void runOnThread(std::function<void()> task);
    /// The recovery file `path` holds every change up to `generation`: a later save that
    /// holds them removes it.
    void noteRecovery(std::uint64_t generation, QString path);

  private:
    void run();
    /// Nothing queued, nothing under way (called with the mutex held).
    bool idle() const { return !waiting_ && tasks_.empty() && !writing_; }
    /// Hands the results that have come in to the listener (GUI thread).
    void deliver();
    /// Removes the recovery files of this run that a save up to `generation` covers.
    void dropCoveredRecoveries(std::uint64_t generation);

    SaveListener* listener_ = nullptr;
    QObject context_;  // lives on the GUI thread; results are posted to it

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::pair<std::uint64_t, Write>> waiting_;
    std::deque<std::function<void()>> tasks_;  // Save As, recovery files, reloads
    std::uint64_t tasksQueued_ = 0;
    std::uint64_t tasksDone_ = 0;
    bool writing_ = false;  // a save or a task under way
    bool stopping_ = false;
    std::deque<SaveResult> results_;
    std::vector<std::pair<std::uint64_t, QString>> recoveries_;  // written in this run
    // An eventfd that the thread counts each result into; a notifier on the GUI thread
    // wakes for it (a plain descriptor: the hand-over is one that every tool can follow).
    int resultsReady_ = -1;

    std::thread thread_;
};

}  // namespace duzor
