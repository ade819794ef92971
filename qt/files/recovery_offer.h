#pragma once
// At start-up, the recovery file that a run left when it ended without being able to
// save its draws: offered to the user to take back, or removed without a word when the
// data file holds all of it already.

#include <vector>

#include "app/analyzer_app.h"
#include "app/unsaved_draws.h"
#include "qt/files/qt_history_store.h"

namespace duzor {

/// The draws of a recovery file put on the data file as it is now.
struct TakenBack {
    DrawHistory history;
    /// Each draw where the two differ, by index: `before` the data file's (none where the
    /// file ends first), `after` the recovered one.
    std::vector<UnsavedDraws::Change> changes;
};

/// `recovered` applied to `now`: a draw where they differ takes the recovered numbers, the
/// draws past the end of `now` follow on, and the draws that `now` has past the end of
/// `recovered` stay (a draw the file gained since is never dropped).
TakenBack takeBackRecovered(const DrawHistory& now, const DrawHistory& recovered);

/// Looks for the newest recovery file beside the data file of `store`. When the history
/// in use (`app`'s) holds every draw of it, the file is removed; otherwise the user is
/// asked, with the draws the data file holds otherwise listed: "Take Back" applies its
/// draws to the history in use (takeBackRecovered) and saves it (the file is removed once
/// saved), "Keep for Later" leaves it for the next start, "Delete" removes it.
void offerRecovery(AnalyzerApp& app, HistoryKeeper& keeper, const QtHistoryStore& store);

}  // namespace duzor
