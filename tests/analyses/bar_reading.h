#pragma once
// Reading a painted bar chart back from a RecordingSurface: the bar and the dotted guide
// of a number, the way a user sees them.

#include <optional>
#include <vector>

#include "analyses/number_bar_chart.h"
#include "surface/recording_surface.h"

namespace duzor {

/// The bar of number n: the width-3 solid line rising from the baseline at its x.
inline std::optional<DrawOp> barOf(const RecordingSurface& surface, int n) {
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        if (op.from == Point{barX(n), baselineY} && op.to.x == barX(n) &&
            op.pen.style == PenStyle::solid && op.pen.width == 3) {
            return op;
        }
    }
    return std::nullopt;
}

/// Every dotted guide that ends at number n's bar.
inline std::vector<DrawOp> guidesOf(const RecordingSurface& surface, int n) {
    std::vector<DrawOp> guides;
    for (const DrawOp& op : surface.opsOfKind(DrawOp::Kind::line)) {
        if (op.pen.style == PenStyle::dotted && op.to.x == barX(n)) {
            guides.push_back(op);
        }
    }
    return guides;
}

/// How many bars the chart drew.
inline int barCount(const RecordingSurface& surface) {
    int count = 0;
    for (int n = lowestNumber; n <= highestNumber; ++n) {
        count += barOf(surface, n).has_value() ? 1 : 0;
    }
    return count;
}

}  // namespace duzor
