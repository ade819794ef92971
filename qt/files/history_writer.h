#pragma once
// The history keeper of the program: saves to the data file on a thread of their own, so
// that a slow disk never holds up the window (store_keeper.h, the keeper of every file the
// user keeps, over the data file's store).

#include "app/history_keeper.h"
#include "qt/files/qt_history_store.h"
#include "qt/files/store_keeper.h"

namespace duzor {

using HistoryWriter = StoreKeeper<DrawHistory, QtHistoryStore>;

}  // namespace duzor
