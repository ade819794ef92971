#pragma once
// The keeper of the draw history beyond the run (the data file, in the Qt backend): the
// seam of every file the user keeps (file_keeper.h), for the draws.

#include "app/file_keeper.h"
#include "history/draw_history.h"

namespace duzor {

using HistoryKeeper = FileKeeper<DrawHistory>;

}  // namespace duzor
