#pragma once
// The draw history store: every draw by index (drawArchive), the ring of the last 208
// draws with its counters, the two-year table derived from the ring, the running number
// counts of the archive, the fixed analysis periods, and the commit of an entered draw
// that keeps all of them in agreement.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace duzor {

inline constexpr int lowestNumber = 1;
inline constexpr int highestNumber = 33;
inline constexpr int numbersPerDraw = 6;

// The six numbers of one draw in stored order (not necessarily ascending). Position j
// (1..6) of the record layout is numbers[j - 1]; 0 means "no number" (spare row only).
struct Draw {
    std::array<std::uint8_t, numbersPerDraw> numbers{};

    /// Number j, 1-based as in the record layout.
    int number(int j) const { return numbers[static_cast<std::size_t>(j - 1)]; }
    bool contains(int n) const;
    friend bool operator==(const Draw&, const Draw&) = default;
};

/// True when the draw holds six distinct numbers, each 1..33.
bool isCompleteDraw(const Draw& draw);

inline constexpr int ringSlots = 208;  // recentRing slots 1..208
inline constexpr int tableRows = 208;  // twoYearTable rows 1..208 hold the last 208 draws
inline constexpr int spareRow = 209;   // twoYearTable row of the next, not yet entered draw
// The last draw the calendar can date (Wednesday December 30, 2099) is index 10947.
inline constexpr int maxDrawCount = 10948;

// One six-byte record of the initial data: record 0 is the header (byte 1 ringHead,
// byte 2 ringWraps), records 1..208 the ring slots, records 209 + i draw index i.
using DrawRecord = std::array<std::uint8_t, numbersPerDraw>;

using TwoYearTable = std::array<Draw, spareRow + 1>;  // rows 1..209; [0] unused
using RecentRing = std::array<Draw, ringSlots + 1>;   // slots 1..208; [0] unused

enum class CommitKind { changedOldDraw, newDraw };

class DrawHistory {
  public:
    /// Every draw, by draw index 0..drawCount - 1.
    std::span<const Draw> drawArchive() const { return drawArchive_; }
    /// Rows 1..208: the last 208 draws oldest first; row 209: the spare row.
    const TwoYearTable& twoYearTable() const { return twoYearTable_; }
    const RecentRing& recentRing() const { return recentRing_; }
    int ringHead() const { return ringHead_; }
    int ringWraps() const { return ringWraps_; }
    int drawCount() const { return drawCount_; }

    /// The draw index of two-year-table row r (1..209).
    int drawIndexOfRow(int row) const { return drawCount_ - spareRow + row; }

    /// How often each number 1..33 ([0] unused) was drawn in draws 0..lastDraw: none below
    /// 0, every draw past the last. Kept with the history, so it takes the same time
    /// however long the archive is.
    std::array<int, highestNumber + 1> countsUpTo(int lastDraw) const;

    /// Empties row 209, the slot of the next draw, so the entry screen starts blank.
    void clearSpareRow() { twoYearTable_[spareRow] = Draw{}; }

    /// Makes `draw` the numbers of two-year-table row `row`: rows 1..208 change an old
    /// draw, row 209 appends a new one. Throws std::invalid_argument for a row outside
    /// 1..209, an incomplete draw, or a new draw past the last datable one.
    CommitKind commit(int row, const Draw& draw);

    friend DrawHistory loadDrawHistory(std::span<const DrawRecord> records);

  private:
    void fillTwoYearTable();
    void recountFrom(int index);

    std::vector<Draw> drawArchive_;
    RecentRing recentRing_{};
    int ringHead_ = 0;
    int ringWraps_ = 0;
    int drawCount_ = 0;
    TwoYearTable twoYearTable_{};
    // runningCounts_[i]: the counts of draws 0..i - 1, for i = 0..drawCount.
    std::vector<std::array<std::uint16_t, highestNumber + 1>> runningCounts_;
};

/// Reads the header, sets drawCount and fills two-year-table rows 1..208 from the ring,
/// oldest draw first. The archive is taken from records 209 on. Throws
/// std::invalid_argument when the records do not form a history of 208 draws or more.
DrawHistory loadDrawHistory(std::span<const DrawRecord> records);

/// The records of a history given by its archive alone (ring and counters derived).
std::vector<DrawRecord> recordsOfArchive(std::span<const Draw> archive);

/// The built-in history: the 231 draws from February 4, 1995 to April 19, 1997.
DrawHistory loadInitialDrawHistory();

// The analysis periods. TimePeriod p: 1..5 the last 208, 104, 52, 26 and 12 draws;
// 6 every draw since the first (Skipping Habit Table only).
using TimePeriod = int;
inline constexpr int periodCount = 5;
inline constexpr std::array<int, 7> periodFirstRow{0, 1, 105, 157, 183, 197, 209};
inline constexpr std::array<int, 6> periodLength{0, 208, 104, 52, 26, 12};
inline constexpr std::array<int, 6> periodHalfLength{0, 104, 52, 26, 13, 6};

}  // namespace duzor
