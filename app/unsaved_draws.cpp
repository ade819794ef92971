// The unsaved draws of a run and their re-application to a history read again.
#include "app/unsaved_draws.h"

#include <algorithm>

namespace duzor {

void UnsavedDraws::record(std::uint64_t generation, int drawIndex,
                          const std::optional<Draw>& before, const std::optional<Draw>& after) {
    const auto at =
        std::lower_bound(changes_.begin(), changes_.end(), drawIndex,
                         [](const Change& change, int index) { return change.drawIndex < index; });
    if (at != changes_.end() && at->drawIndex == drawIndex) {
        // The draw changed again: it still replaces what the file holds, unless it is
        // back to that.
        if (at->before == after) {
            changes_.erase(at);
        } else {
            at->after = after;
            at->generation = generation;
        }
        return;
    }
    if (before != after) {
        changes_.insert(at, Change{drawIndex, before, after, generation});
    }
}

void UnsavedDraws::markSaved(std::uint64_t generation) {
    std::erase_if(changes_,
                  [generation](const Change& change) { return change.generation <= generation; });
}

UnsavedDraws::Reapplied UnsavedDraws::reapply(const DrawHistory& file) const {
    std::vector<Draw> archive(file.drawArchive().begin(), file.drawArchive().end());
    Reapplied result;
    std::vector<Change> takenAway;
    for (const Change& change : changes_) {
        const auto index = static_cast<std::size_t>(change.drawIndex);
        if (!change.after) {
            if (index >= archive.size()) {
                continue;  // not in the file either
            }
            if (change.before && archive[index] == *change.before) {
                takenAway.push_back(change);
                continue;
            }
        } else if (index < archive.size()) {
            if (archive[index] == *change.after) {
                continue;  // the file has it already
            }
            if (change.before && archive[index] == *change.before) {
                archive[index] = *change.after;
                result.applied.push_back(change);
                continue;
            }
        } else if (index == archive.size() && archive.size() < maxDrawCount) {
            archive.push_back(*change.after);
            result.applied.push_back(change);
            continue;
        }
        result.clashes.push_back(change);
    }
    // Draws taken away go only from the end of the file, all of them at once, and never
    // below the draws a history needs.
    if (!takenAway.empty()) {
        const auto first = static_cast<std::size_t>(takenAway.front().drawIndex);
        if (first + takenAway.size() == archive.size() && first >= tableRows) {
            archive.resize(first);
            result.applied.insert(result.applied.end(), takenAway.begin(), takenAway.end());
        } else {
            result.clashes.insert(result.clashes.end(), takenAway.begin(), takenAway.end());
        }
    }
    const std::vector<DrawRecord> records = recordsOfArchive(archive);
    result.history = loadDrawHistory(records);
    result.history.clearSpareRow();
    return result;
}

}  // namespace duzor
