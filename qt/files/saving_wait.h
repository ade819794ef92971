#pragma once
// Waiting on the GUI thread for the save thread (or a write on a thread of its own) without
// freezing the windows: the event loop runs on for everything but the user's input and
// the program's sockets (the windows repaint, nothing new is asked of the program
// meanwhile), and when the wait lasts past 200 ms a small "Saving…" window says why the
// program has not gone on yet.

#include <functional>

namespace duzor {

/// Returns once `done` holds (checked whenever `wait` returns; `wait` blocks for at
/// most the slice it is given, in milliseconds, and tells whether `done` may hold now).
/// Off the GUI thread or without an application, only `wait` runs; so too once
/// `runNoEventsWhileWaiting` was called.
void waitWithEventsRunning(const std::function<bool(int sliceMs)>& wait);

/// From now on the waits run no events and show no notice: the display is gone, and the
/// platform, handed an event, would end the process again from within the end that
/// keeps the draws and gives the locks up.
void runNoEventsWhileWaiting();

/// Runs `task` on a thread of its own and returns when it is done, waiting as above (a
/// file written and synced outside the save thread: an export).
void runWithEventsRunning(const std::function<void()>& task);

}  // namespace duzor
