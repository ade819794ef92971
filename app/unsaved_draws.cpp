// The unsaved draws of a run and their re-application to a history read again.
#include "app/unsaved_draws.h"

#include <algorithm>

namespace duzor {

void UnsavedDraws::record(std::uint64_t generation, int drawIndex,
                          const std::optional<Draw>& before, const Draw& after) {
    const auto at =
        std::lower_bound(changes_.begin(), changes_.end(), drawIndex,
                         [](const Change& change, int index) { return change.drawIndex < index; });
    if (at != changes_.end() && at->drawIndex == drawIndex) {
        // The draw changed again: it still replaces what the file holds.
        at->after = after;
        at->generation = generation;
        return;
    }
    changes_.insert(at, Change{drawIndex, before, after, generation});
}

void UnsavedDraws::markSaved(std::uint64_t generation) {
    std::erase_if(changes_,
                  [generation](const Change& change) { return change.generation <= generation; });
}

UnsavedDraws::Reapplied UnsavedDraws::reapply(const DrawHistory& file) const {
    std::vector<Draw> archive(file.drawArchive().begin(), file.drawArchive().end());
    Reapplied result;
    for (const Change& change : changes_) {
        const auto index = static_cast<std::size_t>(change.drawIndex);
        if (index < archive.size()) {
            if (archive[index] == change.after) {
                continue;  // the file has it already
            }
            if (change.before && archive[index] == *change.before) {
                archive[index] = change.after;
                result.applied.push_back(change);
                continue;
            }
        } else if (index == archive.size() && archive.size() < maxDrawCount) {
            archive.push_back(change.after);
            result.applied.push_back(change);
            continue;
        }
        result.clashes.push_back(change);
    }
    const std::vector<DrawRecord> records = recordsOfArchive(archive);
    result.history = loadDrawHistory(records);
    result.history.clearSpareRow();
    return result;
}

}  // namespace duzor
