#pragma once
// The draws changed in this run that the data file does not hold yet: which ones (by
// draw index, with the numbers before and after; a draw added or taken away by an undo),
// how many a discard would lose, and how they are applied again to a history that
// another program has written meanwhile.

#include <cstdint>
#include <optional>
#include <vector>

#include "history/draw_history.h"

namespace duzor {

class UnsavedDraws {
  public:
    struct Change {
        int drawIndex = 0;
        std::optional<Draw> before;    // none for a new draw
        std::optional<Draw> after;     // none for a draw taken away
        std::uint64_t generation = 0;  // the change that made it last
    };

    /// Change number `generation` made `after` the draw at `drawIndex` (`before` its
    /// numbers until then). A draw changed back to what the file holds is saved again.
    void record(std::uint64_t generation, int drawIndex, const std::optional<Draw>& before,
                const std::optional<Draw>& after);
    /// The history of every commit up to `generation` is in the file now.
    void markSaved(std::uint64_t generation);
    /// The changes not yet in the file, one per draw index, lowest index first.
    const std::vector<Change>& changes() const { return changes_; }
    /// How many draws would be lost: the draws entered or changed since the last save.
    int count() const { return static_cast<int>(changes_.size()); }
    bool empty() const { return changes_.empty(); }
    void clear() { changes_.clear(); }

    /// `file` with the changes applied where they do not clash with it: a changed draw
    /// whose numbers in `file` are still the ones it replaced (or already the new ones);
    /// a new draw that continues `file` (or stands in it already); draws taken away from
    /// the end of `file` that are still as they were. The others clash: another program
    /// wrote that draw differently, or left a gap before it.
    struct Reapplied {
        DrawHistory history;
        std::vector<Change> applied;  // what `history` holds beyond `file`
        std::vector<Change> clashes;  // what could not be applied; `file` keeps its own
    };
    Reapplied reapply(const DrawHistory& file) const;

  private:
    std::vector<Change> changes_;
};

}  // namespace duzor
