#pragma once
// Reading a painted bar chart back from a RecordingSurface: the bar, the dotted guide and
// the label of a number, found where the chart's layout puts them.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "../support/drawing_print.h"
#include "surface/recording_surface.h"

namespace duzor {

// The upper edge of the horizontal axis: every bar rises from it.
inline constexpr int chartBaseline = 355;
// The label characters: the tens digit (blank below 10) above the units digit.
inline constexpr int tensLabelY = 363;
inline constexpr int unitsLabelY = 376;

// Number n's column: the x of its bar and of its two label characters.
struct NumberColumn {
    const char* name;
    int barX;
    int labelX;
};

// clang-format off
inline constexpr std::array<NumberColumn, 33> numberColumns{{
    {"number 1", 66, 62},
    {"number 2", 83, 79},
    {"number 3", 100, 96},
    {"number 4", 117, 113},
    {"number 5", 134, 130},
    {"number 6", 151, 147},
    {"number 7", 168, 164},
    {"number 8", 185, 181},
    {"number 9", 202, 198},
    {"number 10", 219, 215},
    {"number 11", 236, 232},
    {"number 12", 253, 249},
    {"number 13", 270, 266},
    {"number 14", 287, 283},
    {"number 15", 304, 300},
    {"number 16", 321, 317},
    {"number 17", 338, 334},
    {"number 18", 355, 351},
    {"number 19", 372, 368},
    {"number 20", 389, 385},
    {"number 21", 406, 402},
    {"number 22", 423, 419},
    {"number 23", 440, 436},
    {"number 24", 457, 453},
    {"number 25", 474, 470},
    {"number 26", 491, 487},
    {"number 27", 508, 504},
    {"number 28", 525, 521},
    {"number 29", 542, 538},
    {"number 30", 559, 555},
    {"number 31", 576, 572},
    {"number 32", 593, 589},
    {"number 33", 610, 606},
}};
// clang-format on

inline const NumberColumn& columnOf(int n) {
    return numberColumns.at(static_cast<std::size_t>(n - 1));
}

/// The bar of number n: the width-3 solid line rising from the baseline at its column's
/// x; nothing when the chart drew none there.
inline std::optional<DrawOp> findBar(const RecordingSurface& surface, int n) {
    const int x = columnOf(n).barX;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        if (op.from == Point{x, chartBaseline} && op.to.x == x && op.pen.style == PenStyle::solid &&
            op.pen.width == 3) {
            return op;
        }
    }
    return std::nullopt;
}

/// The bar of number n, which the chart must have drawn: a missing bar fails the test
/// naming the column, and reads as a line from (-1, -1) to (-1, -1) in black.
inline DrawOp barOf(const RecordingSurface& surface, int n) {
    if (const auto bar = findBar(surface, n)) {
        return *bar;
    }
    const NumberColumn& column = columnOf(n);
    ADD_FAILURE() << column.name << ": no bar rising from (" << column.barX << ", " << chartBaseline
                  << ")";
    return DrawOp{DrawOp::Kind::line, {-1, -1}, {-1, -1}, {}, {}, {}, Bitmap::logo};
}

/// Every dotted guide that ends at number n's bar.
inline std::vector<DrawOp> guidesOf(const RecordingSurface& surface, int n) {
    std::vector<DrawOp> guides;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen.style == PenStyle::dotted && op.to.x == columnOf(n).barX) {
            guides.push_back(op);
        }
    }
    return guides;
}

/// How many bars the chart drew in the 33 columns.
inline int barCount(const RecordingSurface& surface) {
    int count = 0;
    for (int n = 1; n <= static_cast<int>(numberColumns.size()); ++n) {
        count += findBar(surface, n).has_value() ? 1 : 0;
    }
    return count;
}

}  // namespace duzor
