#pragma once
// The data file's lock settled at start-up, before a draw can be typed: a stale lock of
// the user's taken over with one line; a lock another run holds ends this start; a lock
// another user owns is reported, naming that user, with the choice to keep the history in
// another file from now on or to go on read-only.

namespace duzor {

class AnalyzerApp;
class QtHistoryStore;

/// Settles the lock that `store.lock()` took or tried, over `app`'s main window (open
/// already; the event loop not yet running). False when this start must end (another run
/// writes the file; it has been said).
bool settleDataFileLock(AnalyzerApp& app, QtHistoryStore& store);

}  // namespace duzor
