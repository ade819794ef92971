// The draw history store: loading from records and committing an entered draw.
#include "history/draw_history.h"

#include <algorithm>
#include <stdexcept>
#include <type_traits>

#include "history/initial_draws.h"

namespace duzor {

// One sequence of draws is kept in four forms that must agree: the archive, the ring of the latest
// 208, the two-year table and the running counts. Loading checks the size and counters of the
// records, copies ring and archive from them, then derives the table and the counts. A commit
// writes the draw into the first three forms and recounts from its index on. recordsOfArchive goes
// the other way, building header, ring and archive records from the draws alone.
bool Draw::contains(int n) const {
    return std::any_of(numbers.begin(), numbers.end(), [n](std::uint8_t v) { return v == n; });
}

bool isCompleteDraw(const Draw& draw) {
    std::array<bool, highestNumber + 1> seen{};
    for (const std::uint8_t v : draw.numbers) {
        // The range tests come first, so seen[v] is not read outside the array.
        if (v < lowestNumber || v > highestNumber || seen[v]) {
            return false;
        }
        seen[v] = true;
    }
    return true;
}

namespace {

Draw drawOfRecord(const DrawRecord& record) {
    return Draw{record};
}

}  // namespace

void DrawHistory::fillTwoYearTable() {
    // The slot after the head holds the oldest draw. With head 23 the rows take slots 24 to 208,
    // then 1 to 23.
    int cursor = ringHead_;
    for (int row = 1; row <= tableRows; ++row) {
        ++cursor;
        if (cursor > ringSlots) {
            cursor = 1;
        }
        twoYearTable_[static_cast<std::size_t>(row)] =
            recentRing_[static_cast<std::size_t>(cursor)];
    }
}

// The running counts from draw `index` on, after that draw or any later one changed.
void DrawHistory::recountFrom(int index) {
    // Entry 0 stays all zero as the base for draw 0. drawCount_ and the archive must be up to date
    // before the call, and the entries up to `index` must already be right.
    runningCounts_.resize(static_cast<std::size_t>(drawCount_) + 1);
    for (auto i = static_cast<std::size_t>(index); i < drawArchive_.size(); ++i) {
        runningCounts_[i + 1] = runningCounts_[i];
        for (const std::uint8_t n : drawArchive_[i].numbers) {
            if (n <= highestNumber) {  // 0 in a record that holds no draw
                ++runningCounts_[i + 1][n];
            }
        }
    }
}

std::array<int, highestNumber + 1> DrawHistory::countsUpTo(int lastDraw) const {
    std::array<int, highestNumber + 1> counts{};
    if (runningCounts_.empty()) {
        return counts;
    }
    // Entry i leaves out draw i, hence the + 1. A lastDraw of -1 gives the zero entry.
    const auto after = static_cast<std::size_t>(std::clamp(lastDraw + 1, 0, drawCount_));
    std::copy(runningCounts_[after].begin(), runningCounts_[after].end(), counts.begin());
    return counts;
}

DrawHistory loadDrawHistory(std::span<const DrawRecord> records) {
    if (records.size() < 1 + ringSlots) {
        throw std::invalid_argument("draw records: header or ring missing");
    }
    DrawHistory history;
    history.ringHead_ = records[0][0];
    history.ringWraps_ = records[0][1];
    if (history.ringHead_ < 1 || history.ringHead_ > ringSlots) {
        throw std::invalid_argument("draw records: ringHead outside 1..208");
    }
    // Head 23 after 1 wrap means 208 + 23 = 231 draws.
    history.drawCount_ = history.ringWraps_ * ringSlots + history.ringHead_;
    if (history.drawCount_ < tableRows || history.drawCount_ > maxDrawCount) {
        throw std::invalid_argument("draw records: a history needs 208 to 10948 draws");
    }
    // 231 draws need 1 + 208 + 231 = 440 records. The later loops rely on this length.
    if (records.size() != static_cast<std::size_t>(1 + ringSlots + history.drawCount_)) {
        throw std::invalid_argument("draw records: archive length differs from the counters");
    }
    for (int slot = 1; slot <= ringSlots; ++slot) {
        history.recentRing_[static_cast<std::size_t>(slot)] =
            drawOfRecord(records[static_cast<std::size_t>(slot)]);
    }
    // The extra place lets the first appended draw go in without a reallocation.
    history.drawArchive_.reserve(static_cast<std::size_t>(history.drawCount_) + 1);
    for (std::size_t i = 1 + ringSlots; i < records.size(); ++i) {
        history.drawArchive_.push_back(drawOfRecord(records[i]));
    }
    history.fillTwoYearTable();
    history.recountFrom(0);
    return history;
}

std::vector<DrawRecord> recordsOfArchive(std::span<const Draw> archive) {
    const int count = static_cast<int>(archive.size());
    if (count < 1) {
        throw std::invalid_argument("draw records: empty archive");
    }
    std::vector<DrawRecord> records(1 + ringSlots + archive.size());
    // Subtracting 1 first makes a full ring end at head 208, not 0: 208 draws give head 208 and 0
    // wraps, 209 give head 1 and 1 wrap.
    records[0][0] = static_cast<std::uint8_t>((count - 1) % ringSlots + 1);
    // The cap stops the byte from wrapping round to a small count. At 255 wraps loading rejects
    // the records as too many draws.
    records[0][1] = static_cast<std::uint8_t>(std::min((count - 1) / ringSlots, 255));
    for (int i = 0; i < count; ++i) {
        const auto& numbers = archive[static_cast<std::size_t>(i)].numbers;
        records[static_cast<std::size_t>(1 + i % ringSlots)] = numbers;  // the latest i wins
        records[static_cast<std::size_t>(1 + ringSlots + i)] = numbers;
    }
    return records;
}

static_assert(std::is_same_v<decltype(initialDrawRecords)::value_type, DrawRecord>);
static_assert(initialRecordCount == 1 + ringSlots + 231);

DrawHistory loadInitialDrawHistory() {
    return loadDrawHistory(initialDrawRecords);
}

CommitKind DrawHistory::commit(int row, const Draw& draw) {
    if (row < 1 || row > spareRow) {
        throw std::invalid_argument("commit: row outside 1..209");
    }
    if (!isCompleteDraw(draw)) {
        throw std::invalid_argument("commit: not six distinct numbers 1..33");
    }
    // An old draw keeps its place in each form. Its ring slot follows from its index: 230 % 208 +
    // 1 = 23.
    if (row < spareRow) {
        const int index = drawIndexOfRow(row);
        drawArchive_[static_cast<std::size_t>(index)] = draw;
        recentRing_[static_cast<std::size_t>(index % ringSlots + 1)] = draw;
        twoYearTable_[static_cast<std::size_t>(row)] = draw;
        recountFrom(index);
        return CommitKind::changedOldDraw;
    }
    // Tested before anything is changed, so a refused draw leaves the history as it was.
    if (drawCount_ >= maxDrawCount) {
        throw std::invalid_argument("commit: the calendar ends with December 2099");
    }
    drawArchive_.push_back(draw);
    ++ringHead_;
    if (ringHead_ > ringSlots) {
        ringHead_ = 1;
        ++ringWraps_;
    }
    recentRing_[static_cast<std::size_t>(ringHead_)] = draw;
    ++drawCount_;
    // Rows 2..208 move to 1..207 and the oldest draw drops out of the table, though the archive
    // keeps it.
    std::move(twoYearTable_.begin() + 2, twoYearTable_.begin() + spareRow,
              twoYearTable_.begin() + 1);
    twoYearTable_[tableRows] = draw;
    twoYearTable_[spareRow] = Draw{};
    // The earlier entries still hold, so just the last one is computed.
    recountFrom(drawCount_ - 1);
    return CommitKind::newDraw;
}

}  // namespace duzor
