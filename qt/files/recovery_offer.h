#pragma once
// At start-up, the recovery file that a run left when it ended without being able to
// save its draws: offered to the user to take back, or removed without a word when the
// data file holds all of it already.

#include "app/analyzer_app.h"
#include "qt/files/qt_history_store.h"

namespace duzor {

/// Looks for the newest recovery file beside the data file of `store`. When the history
/// in use (`app`'s) holds every draw of it, the file is removed; otherwise the user is
/// asked: "Take Back" makes its history the one in use and saves it (the file is removed
/// once saved), "Keep for Later" leaves it for the next start, "Delete" removes it.
void offerRecovery(AnalyzerApp& app, HistoryKeeper& keeper, const QtHistoryStore& store);

}  // namespace duzor
